/*
 * Builds the login window and reports its outcome through signals, leaving the next step to the
 * owner. OK is enabled only while the field holds non-blank text. Enter runs the same check as OK.
 * The normalized entry is compared with PasswordFile::readStored. A match clears the field, emits
 * loggedIn and hides the window. A mismatch warns, clears the field and refocuses it. Esci and any
 * other close emit exitRequested. Cambia password emits changeRequested and hides the window. The
 * owner later calls returnFromChange, which shows the window again empty and focused.
 */
#include "ui/shell/Password.h"

#include "core/PasswordFile.h"
#include "core/Text.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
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

Password::Password(Context &context, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_context(context)
{
    setObjectName(u"frmPassword"_s);
    setWindowTitle(u" Lievitora - Accesso"_s);
    setFixedSize(388, 405);
    setStyleSheet(u"#frmPassword { background: white; }"_s);

    auto *art = place<QLabel>(this, "imgLogo", {16, 16, 356, 170});
    art->setPixmap(svgPixmap(u":/assets/password/logo.svg"_s, art->size(), devicePixelRatioF()));

    lblPrompt = place<QLabel>(this, "lblPrompt", {36, 200, 316, 24}, u"Immetti la password e premi OK."_s);
    lblPrompt->setFont(Look::font(u"Verdana"_s, 13, true));
    lblPrompt->setAlignment(Qt::AlignCenter);

    txtPassword = place<QLineEdit>(this, "txtPassword", {48, 236, 292, 28});
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(Look::font(u"Verdana"_s, 14, true));
    txtPassword->setAccessibleName(u"Password"_s);
    // The FocusFrame is parented to the field it belongs to.
    effPassword = new FocusFrame(u"effPassword"_s, txtPassword);

    cmdOK = place<QPushButton>(this, "cmdOK", {48, 290, 140, 32}, u"OK"_s);
    cmdEsci = place<QPushButton>(this, "cmdEsci", {200, 290, 140, 32}, u"Esci"_s);
    btnCambiaPassword = place<QPushButton>(this, "btnCambiaPassword", {48, 342, 292, 32}, u"Cambia password"_s);
    for (QPushButton *b : {cmdOK, cmdEsci, btnCambiaPassword}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
    }
    // OK starts disabled and follows txtPasswordChange from here on.
    cmdOK->setEnabled(false);

    connect(txtPassword, &QLineEdit::textChanged, this, &Password::txtPasswordChange);
    // Enter is handled through txtPasswordKeyDown, which repeats the non-blank check because
    // returnPressed fires even while OK is disabled.
    connect(txtPassword, &QLineEdit::returnPressed, this, &Password::txtPasswordKeyDown);
    connect(cmdOK, &QPushButton::clicked, this, &Password::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &Password::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &Password::btnCambiaPasswordClick);

    WindowSetup::centreOnScreen(*this);
}

void Password::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void Password::FormShow()
{
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void Password::txtPasswordChange()
{
    // Trimming means spaces alone never enable OK.
    cmdOK->setEnabled(!Text::trimmed(txtPassword->text()).isEmpty());
}

void Password::txtPasswordKeyDown()
{
    if (!Text::trimmed(txtPassword->text()).isEmpty())
        cmdOKClick();
}

void Password::cmdOKClick()
{
    QString stored;
    try {
        // If the stored password can't be read, the user is told to reinstall and nothing is
        // compared.
        stored = PasswordFile::readStored();
    } catch (const PasswordFile::Error &) {
        m_context.prompter.message(this, MessageKind::Plain,
                                   u"Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                                   u"Si consiglia di reinstallare il software."_s);
        return;
    }
    if (Text::normalized(txtPassword->text()) == stored) {
        // The field is cleared before loggedIn is emitted, so the typed password is gone whenever
        // the window is shown again.
        txtPassword->clear();
        emit loggedIn();
        // The window hides rather than closes, because closing would emit exitRequested.
        hide();
        return;
    }
    m_context.prompter.message(this, MessageKind::Plain, u"Attenzione: password errata."_s);
    txtPassword->clear();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void Password::cmdEsciClick()
{
    close();
}

// Every close is accepted and turned into exitRequested, whether it comes from Esci or from the
// system. Quitting is left to the signal's receiver.
void Password::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit exitRequested();
}

void Password::btnCambiaPasswordClick()
{
    emit changeRequested();
    // The signal goes out before hiding, so the change window can be shown while this one is still
    // on screen.
    hide();
}

// The entry is cleared before showing, so nothing typed before the change is left over.
// activateWindow brings the window to the front so the focus call reaches the field.
void Password::returnFromChange()
{
    txtPassword->clear();
    show();
    activateWindow();
    txtPassword->setFocus(Qt::OtherFocusReason);
}
