/*
 * Runs the fiscal code check window on the shared identifier-check layout. While the user types,
 * the edit is kept trimmed and upper-cased with the caret moved to match. The check itself
 * upper-cases the edit in place, and the verdict comes from isValidCodiceFiscale.
 */
#include "ui/checks/CodFisc.h"

#include "checks/CodiceFiscale.h"
#include "core/Text.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const IdentifierCheckWindow::Layout windowLayout{
    "frmCodFisc",
    u" Controllo codice fiscale"_s,
    u":/assets/codfisc/logo.svg"_s,
    478,
    u"Immettere il codice fiscale e premere il pulsante di controllo."_s,
    "txtCodFisc",
    CodiceFiscale::length,
    u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s,
};

} // namespace

CodFisc::CodFisc(Context &context, QWidget *parent)
    : IdentifierCheckWindow(context, parent, windowLayout)
    , txtCodFisc(codeEdit())
{
    connect(txtCodFisc, &QLineEdit::textEdited, this, &CodFisc::txtCodFiscTyping);
}

void CodFisc::txtCodFiscTyping()
{
    const QString text = txtCodFisc->text();
    const QString code = Text::trimmed(text);
    // The trimmed text cannot begin with a blank, so its first match is where it was cut out.
    const qsizetype leadingBlanks = code.isEmpty() ? text.size() : text.indexOf(code);
    // Shifts the caret left by the blanks that were cut off the front. For example, with "  abc"
    // and the caret at 5, two blanks go, so the caret lands at 3 in "ABC". A caret inside the
    // blanks is held at 0 by qMin. All-blank text counts as all leading blanks, so the caret goes
    // to 0.
    const qsizetype caret = txtCodFisc->cursorPosition();
    rewriteCode(Text::upperAscii(code), caret - qMin(caret, leadingBlanks));
}

QString CodFisc::textToCheck()
{
    // The edit is rewritten first, so the text returned and length-checked is exactly what the
    // user then sees.
    rewriteCode(Text::upperAscii(txtCodFisc->text()), txtCodFisc->cursorPosition());
    return txtCodFisc->text();
}

IdentifierCheckWindow::Verdict CodFisc::verdict(const QString &code) const
{
    // Reached only for a text of the code's length, since btnControllaClick checks the length
    // first.
    if (isValidCodiceFiscale(code))
        return {MessageKind::Information, u"Il codice fiscale digitato è VALIDO."_s};
    return {MessageKind::Warning, u"Attenzione: il codice fiscale digitato è ERRATO."_s};
}
