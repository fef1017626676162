/*
 * Builds the password-change window and checks a change in steps. The old, new and confirm fields
 * each drive updateOk, which enables OK only when all three hold non-blank text. OK reads the
 * stored password, compares the normalized old entry with it, and checks that the new and confirm
 * entries match after trimming. It then checks that the normalized new password fits the
 * scrambler's limits and stores it. Each failed step clears the fields to retype and puts the
 * focus there. Every show clears all three fields, and closing emits closed().
 */
#include "ui/shell/CambiaPassword.h"

#include "core/PasswordFile.h"
#include "core/Text.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/EnterOrder.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

// One row of the form: object name of the field, object name of its FocusFrame, caption text, and
// the caption's top coordinate.
struct PasswordEditSpec {
    const char *name;
    const char *frame;
    QString caption;
    int top;
};

// The scrambler keeps 8 bits of each character and counts characters in 8 bits: a password outside
// those limits would be stored as something nobody can type again.
bool fitsScrambler(const QString &password)
{
    // The limit is inclusive: 255 characters pass and 256 fail.
    if (password.size() > 255)
        return false;
    for (QChar c : password)
        if (c.unicode() > 255)
            return false;
    return true;
}

} // namespace

CambiaPassword::CambiaPassword(Context &context, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
    , m_enterOrder(new EnterOrder(this))
{
    setObjectName(u"frmCambiaPassword"_s);
    setWindowTitle(u" Cambia password"_s);
    setFixedSize(411, 418);
    setStyleSheet(u"#frmCambiaPassword { background: white; }"_s);

    auto *art = place<QLabel>(this, "imgLogo", {16, 16, 379, 110});
    art->setPixmap(svgPixmap(u":/assets/cambiapassword/logo.svg"_s, art->size(), devicePixelRatioF()));

    // Rows sit 66 pixels apart; each field is placed 24 pixels below its caption.
    const PasswordEditSpec rows[] = {
        {"txtPasswordOld", "effPasswordOld", u"Vecchia password:"_s, 146},
        {"txtPasswordNew", "effPasswordNew", u"Nuova password:"_s, 212},
        {"txtConferma", "effConferma", u"Conferma nuova password:"_s, 278},
    };
    QList<QWidget *> ring;
    // Pointers to the member pointers let the loop fill the named public members in row order.
    QLineEdit **edits[] = {&txtPasswordOld, &txtPasswordNew, &txtConferma};
    FocusFrame **frames[] = {&effPasswordOld, &effPasswordNew, &effConferma};
    for (int i = 0; i < 3; ++i) {
        auto *caption = place<QLabel>(this, "lblCaption", {52, rows[i].top, 307, 20}, rows[i].caption);
        caption->setFont(Look::font(u"Verdana"_s, 12, true));
        auto *edit = place<QLineEdit>(this, rows[i].name, {52, rows[i].top + 24, 307, 28});
        edit->setEchoMode(QLineEdit::Password);
        edit->setFont(Look::font(u"Verdana"_s, 14, true));
        // chopped(1) drops the caption's trailing colon, so "Nuova password:" becomes "Nuova
        // password".
        edit->setAccessibleName(rows[i].caption.chopped(1));
        caption->setBuddy(edit);
        *frames[i] = new FocusFrame(QString::fromLatin1(rows[i].frame), edit);
        *edits[i] = edit;
        // The ring lists the fields top to bottom for m_enterOrder.
        ring << edit;
        connect(edit, &QLineEdit::textChanged, this, &CambiaPassword::updateOk);
    }
    m_enterOrder->setRing(ring);

    cmdOK = place<QPushButton>(this, "cmdOK", {52, 360, 148, 32}, u"OK"_s);
    cmdEsci = place<QPushButton>(this, "cmdEsci", {211, 360, 148, 32}, u"Chiudi"_s);
    for (QPushButton *b : {cmdOK, cmdEsci}) {
        b->setCursor(Qt::PointingHandCursor);
        // With autoDefault off, neither button becomes a default button when it gets the focus.
        b->setAutoDefault(false);
    }
    // OK starts disabled because all three fields start empty, and updateOk switches it on.
    cmdOK->setEnabled(false);
    connect(cmdOK, &QPushButton::clicked, this, &CambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);

    WindowSetup::centreOnScreen(*this);
}

// The form is reset on every show, not only the first, because the window is reused.
void CambiaPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void CambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

// The base handler accepts the close, and closed() then tells the owner the window is gone.
void CambiaPassword::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

void CambiaPassword::updateOk()
{
    // Trimming means a field holding only spaces counts as empty.
    cmdOK->setEnabled(!Text::trimmed(txtPasswordOld->text()).isEmpty()
                      && !Text::trimmed(txtPasswordNew->text()).isEmpty()
                      && !Text::trimmed(txtConferma->text()).isEmpty());
}

void CambiaPassword::failed()
{
    m_context.prompter.message(this, MessageKind::Plain,
                               u"Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                               u"Si consiglia di reinstallare il software."_s);
}

// The checks run in a fixed order: old password, then the match of new and confirm, then the
// scrambler limits, then storing. Each failing check returns before the next one.
void CambiaPassword::cmdOKClick()
{
    QString stored;
    try {
        // A read failure aborts at once with the reinstall advice, before any field is compared.
        stored = PasswordFile::readStored();
    } catch (const PasswordFile::Error &) {
        failed();
        return;
    }
    if (stored != Text::normalized(txtPasswordOld->text())) {
        m_context.prompter.message(this, MessageKind::Plain, u"Attenzione: vecchia password errata."_s);
        // Only the old field is cleared here, so the new password needn't be retyped.
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Text::trimmed(txtPasswordNew->text()) != Text::trimmed(txtConferma->text())) {
        m_context.prompter.message(this, MessageKind::Plain,
                                   u"Attenzione: la nuova password non è stata confermata correttamente. "
                                   u"E' necessario reinserire entrambi i valori."_s);
        // Both new fields are cleared together and the old one is kept.
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The value checked against the limits and stored is the normalized text, the same form the
    // login compares against.
    const QString password = Text::normalized(txtPasswordNew->text());
    if (!fitsScrambler(password)) {
        m_context.prompter.message(this, MessageKind::Plain,
                                   u"Attenzione: la nuova password può contenere al massimo 255 caratteri, "
                                   u"scelti tra lettere, cifre e simboli dell'alfabeto latino occidentale."_s);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        // A write failure gets the same reinstall advice as a read failure.
        PasswordFile::store(password);
    } catch (const PasswordFile::Error &) {
        failed();
        return;
    }
    m_context.prompter.message(this, MessageKind::Plain, u"Modifica della password completata con successo."_s);
    // close() runs closeEvent, so closed() is emitted after a successful change too.
    close();
}
