/*
 * Chooses and runs the check window for a field's text, owning it only for the duration of the
 * modal run.
 */
#include "ui/checks/IdentifierChecks.h"

#include "checks/WhichCheck.h"
#include "core/Text.h"
#include "ui/Context.h"
#include "ui/checks/CodFisc.h"
#include "ui/checks/PartitaIva.h"

#include <memory>

void openIdentifierCheck(Context &context, QWidget *parent, const QString &fieldText)
{
    std::unique_ptr<IdentifierCheckWindow> window;
    if (whichCheck(fieldText) == IdentifierCheck::VatNumber)
        window = std::make_unique<PartitaIva>(context, parent);
    else
        window = std::make_unique<CodFisc>(context, parent);
    // Trimmed once here. A text longer than the code is still kept whole by presetCode.
    window->presetCode(Text::trimmed(fieldText));
    context.prompter.runModal(*window);
}
