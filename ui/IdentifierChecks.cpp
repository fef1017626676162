/*
 * Opens the modal identifier check that suits a field's text. whichCheck picks PartitaIva for a
 * VAT number and CodFisc otherwise, and the window is preset with the trimmed text.
 */
#include "IdentifierChecks.h"

#include "CodFisc.h"
#include "Context.h"
#include "PartitaIva.h"
#include "Text.h"
#include "WhichCheck.h"

#include <memory>

void openIdentifierCheck(Context &context, QWidget *parent, const QString &fieldText)
{
    std::unique_ptr<IdentifierCheckWindow> window;
    if (whichCheck(fieldText) == IdentifierCheck::VatNumber)
        window = std::make_unique<PartitaIva>(context, parent);
    else
        window = std::make_unique<CodFisc>(context, parent);
    window->presetCode(Text::trimmed(fieldText));
    context.prompter.runModal(*window);
}
