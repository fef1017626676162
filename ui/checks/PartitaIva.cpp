/*
 * Runs the VAT number check window on the shared layout. Keys are filtered so that only single
 * digits and editing or navigation keys get into the edit. Any other text that arrives is stripped
 * to its digits by the textEdited handler. The verdict adds the issuing office's name for a valid
 * number.
 */
#include "ui/checks/PartitaIva.h"

#include "checks/PartitaIvaCheck.h"
#include "core/Text.h"

#include <QKeyEvent>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

const IdentifierCheckWindow::Layout windowLayout{
    "frmPartitaIva",
    u" Controllo partita IVA"_s,
    u":/assets/partitaiva/logo.svg"_s,
    480,
    u"Immettere il numero di partita IVA e premere il pulsante di controllo."_s,
    "txtPartitaIva",
    PartitaIvaFormat::length,
    u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s,
};

// Accepts only ASCII '0' to '9', unlike QChar::isDigit, which also accepts digits of other
// scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

PartitaIva::PartitaIva(Context &context, QWidget *parent)
    : IdentifierCheckWindow(context, parent, windowLayout)
    , txtPartitaIva(codeEdit())
{
    connect(txtPartitaIva, &QLineEdit::textEdited, this, &PartitaIva::txtPartitaIvaTyping);
}

bool PartitaIva::txtPartitaIvaKeyDown(QKeyEvent *event)
{
    // The base's Enter handling comes first, so Enter moves to "Controlla" here as well.
    if (IdentifierCheckWindow::editKeyDown(event))
        return true;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    // Keys of the window rather than of the edit.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        // Returning false lets these keys reach the edit or the dialog.
        return false;
    default:
        break;
    }
    const QString typed = event->text();
    const bool oneDigit = typed.size() == 1 && isDigit(typed.front())
                          && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Swallows any key whose text is not exactly one ASCII digit, or that carries Ctrl, Alt or
    // Meta. This covers letters, Home and End as well.
    return !oneDigit;
}

void PartitaIva::txtPartitaIvaTyping()
{
    const QString text = txtPartitaIva->text();
    const qsizetype caret = txtPartitaIva->cursorPosition();
    QString digits;
    qsizetype digitsBeforeCaret = 0;
    // Counts only the digits before the old caret. For example, "12a34" with the caret at 3
    // becomes "1234" with the caret at 2.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            continue;
        digits += text[i];
        if (i < caret)
            ++digitsBeforeCaret;
    }
    rewriteCode(digits, digitsBeforeCaret);
}

IdentifierCheckWindow::Verdict PartitaIva::verdict(const QString &code) const
{
    // An invalid number gets a warning and no office, since the office is only looked up for a
    // valid code.
    if (!isValidPartitaIva(code))
        return {MessageKind::Warning,
                u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                u"Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."_s};
    // The office name comes from officeName applied to officeCodeOf(code) and is appended to the
    // sentence, ending it with a full stop.
    return {MessageKind::Information,
            u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
            u"E' stato rilasciato dall'Ufficio IVA del Comune di "_s
                + officeName(officeCodeOf(code)) + u'.'};
}
