/*
 * Builds the shared check dialog: a fixed-size window, a centred white panel with the logo, the
 * instruction, the edit and two buttons. "Controlla" runs the virtual textToCheck, rejects a wrong
 * length with the layout's message, and otherwise shows the virtual verdict and closes. Key
 * presses on the edit reach the virtual editKeyDown through the event filter installed here.
 * Subclasses call rewriteCode from their own textEdited handlers to replace what was typed.
 */
#include "ui/checks/IdentifierCheckWindow.h"

#include "core/Text.h"
#include "ui/Context.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int clientHeight = 254;
constexpr QSize panelSize(453, 222);
const QRect logoPlace(16, 16, 421, 73);

const QString panelStyle = uR"(
    QFrame#panControllo { background: white; border: 1px solid #D8E5EF; border-radius: 6px; }
    QFrame#bkgStriscia {
        border: none; border-radius: 4px;
        background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #4682B4, stop: 1 #DDE8F2);
    }
    QLabel#lblTitolo { color: #1F3A5F; }
    QLineEdit { background: #F0F8FF; border: 1px solid #87CEEB; padding: 0 4px; }
    QLineEdit:focus { background: #FFFFE0; }
)"_s;

} // namespace

IdentifierCheckWindow::IdentifierCheckWindow(Context &context, QWidget *parent, const Layout &layout)
    : QDialog(parent)
    , m_context(context)
    , m_codeLength(layout.codeLength)
    , m_lengthMessage(layout.lengthMessage)
{
    using WindowSetup::place;
    setObjectName(QString::fromLatin1(layout.windowName));
    WindowSetup::fixedDialog(*this, layout.caption, QSize(layout.clientWidth, clientHeight));
    setStyleSheet(u"QDialog { background: #C8D6E3; }"_s);

    QRect panelPlace(QPoint(), panelSize);
    // Relies on fixedDialog having already sized the window. With a client height of 254 and a
    // panel height of 222, the panel sits 16 pixels from the top and the bottom.
    panelPlace.moveCenter(rect().center());
    auto *panel = place<QFrame>(this, "panControllo", panelPlace);
    panel->setStyleSheet(panelStyle);

    // A missing picture leaves its place empty.
    auto *logo = place<QLabel>(panel, "icoLogo", logoPlace);
    // The picture is rendered at the window's device pixel ratio, so it is sized for the screen it
    // is shown on.
    logo->setPixmap(svgPixmap(layout.logo, logoPlace.size(), devicePixelRatioF()));

    lblTitolo = place<QLabel>(panel, "lblTitolo", QRect(16, 98, 421, 18), layout.instruction);
    lblTitolo->setFont(Look::font(u"Tahoma"_s, 11));

    place<QFrame>(panel, "bkgStriscia", QRect(16, 118, 421, 50));

    m_edit = place<QLineEdit>(panel, layout.editName, QRect(26, 128, 233, 28));
    m_edit->setFont(Look::font(u"Courier New"_s, 20, true));
    // The same length is the only one btnControllaClick accepts, so typing can never exceed a
    // valid code.
    m_edit->setMaxLength(int(m_codeLength));
    m_edit->installEventFilter(this);
    // A longer preset text lifted the limit; it comes back once the text fits again.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Setting the limit puts the caret at the end: only when it really changes.
        if (m_edit->maxLength() != m_codeLength && text.size() <= m_codeLength)
            m_edit->setMaxLength(int(m_codeLength));
    });

    btnControlla = place<QPushButton>(panel, "btnControlla", QRect(268, 128, 160, 28), u"Controlla"_s);
    btnChiudi = place<QPushButton>(panel, "btnChiudi", QRect(170, 184, 116, 28), u"Chiudi"_s);
    for (QPushButton *button : {btnControlla, btnChiudi}) {
        button->setFont(Look::font(u"Verdana"_s, 13, true));
        button->setCursor(Qt::PointingHandCursor);
    }
    connect(btnControlla, &QPushButton::clicked, this, &IdentifierCheckWindow::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void IdentifierCheckWindow::presetCode(const QString &code)
{
    // For example, an 18-character preset for a 16-character code raises the limit to 18, so the
    // text is not cut. setText does not emit textEdited, so neither the limit-restoring lambda nor
    // a subclass's typing handler runs on the preset.
    m_edit->setMaxLength(int(qMax(m_codeLength, code.size())));
    m_edit->setText(code);
}

QString IdentifierCheckWindow::textToCheck()
{
    return Text::upperAscii(m_edit->text());
}

void IdentifierCheckWindow::btnControllaClick()
{
    const QString code = textToCheck();
    // An empty text fails here too, so verdict only ever sees texts of exactly m_codeLength
    // characters.
    if (code.size() != m_codeLength) {
        m_context.prompter.message(this, MessageKind::Warning, m_lengthMessage);
        m_edit->setFocus();
        return;
    }
    const Verdict result = verdict(code);
    m_context.prompter.message(this, result.kind, result.text);
    // The window closes after every verdict, whether the code is valid or not. Only a length error
    // keeps it open.
    accept();
}

bool IdentifierCheckWindow::editKeyDown(QKeyEvent *event)
{
    // Every other key returns false and is left to the edit's own handling.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    btnControlla->setFocus();
    return true;
}

void IdentifierCheckWindow::rewriteCode(const QString &text, qsizetype caret)
{
    // Skipping an unchanged text avoids a setText, which would move the caret to the end on every
    // keystroke.
    if (text == m_edit->text())
        return;
    m_edit->setText(text);
    // The caret is clamped to 0 through the new text's length, so a position computed against the
    // old text stays valid.
    m_edit->setCursorPosition(int(qBound(qsizetype(0), caret, text.size())));
}

bool IdentifierCheckWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the edit are routed to editKeyDown. Everything else keeps QDialog's
    // filtering.
    if (watched == m_edit && event->type() == QEvent::KeyPress)
        return editKeyDown(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

void IdentifierCheckWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus is given after the base show, so typing starts in the edit as soon as the window
    // appears.
    m_edit->setFocus();
}
