/*
 * Builds the about window and the credits window. Both place SVG pictures, pair a PictureButton
 * with a LinkLabel, and end with a close button made by closeButton. When the link label is
 * activated, the prompter opens an external URL built by TMisc::urlFor: a mail link in the about
 * window, the web address in the credits window. The Maker functions return fixed texts, so both
 * windows and their hints show the same addresses.
 */
#include "ui/shell/Info.h"

#include "core/ShellOpen.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/TextButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace Maker {
QString webAddress() { return u"https://www.lievitora.it"_s; }
QString webText() { return u"www.lievitora.it"_s; }
QString email() { return u"info@lievitora.it"_s; }
} // namespace Maker

namespace {

// Makes the non-bold Chiudi text button and connects it so a click closes the given dialog.
QPushButton *closeButton(QDialog *dialog, const QRect &geometry)
{
    auto *button = textButton(dialog, "btnChiudi", geometry, u"Chiudi"_s, {.verdanaBold = false});
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::close);
    return button;
}

} // namespace

Info::Info(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmInfo"_s);
    WindowSetup::fixedDialog(*this, u" Informazioni su Lievitora"_s, {473, 579});
    setStyleSheet(u"#frmInfo { background: white; }"_s);

    svgLabel(this, "imgLogo", {16, 12, 441, 90}, u":/assets/info/logo.svg"_s);
    // The version comes from QCoreApplication::applicationVersion at the time the window is built,
    // so the title shows whatever version the application set.
    lblTitolo = place<QLabel>(this, "lblTitolo", {16, 110, 441, 24},
                              u"Lievitora %1 - la scuola di pizza in ordine"_s.arg(QCoreApplication::applicationVersion()));
    lblTitolo->setFont(Look::font(u"Arial"_s, 12, true));
    lblTitolo->setStyleSheet(u"color: #DC143C;"_s);
    lblTitolo->setAlignment(Qt::AlignCenter);
    svgLabel(this, "imgPannello1", {16, 142, 441, 170}, u":/assets/info/pannello1.svg"_s);
    svgLabel(this, "imgPannello2", {16, 322, 441, 170}, u":/assets/info/pannello2.svg"_s);

    imgEmail = new PictureButton(u"imgEmail"_s, u":/assets/info/imgEmail.svg"_s, u"E-mail"_s, {16, 512, 28, 22}, this);
    // The hint and the link label show the same mail address from Maker.
    imgEmail->setHint(u"Scrivi a "_s + Maker::email());
    lnkWeb = new LinkLabel(u"lnkWeb"_s, Maker::email(), this);
    lnkWeb->setGeometry(52, 514, 240, 20);
    lnkWeb->setFont(Look::font(u"Verdana"_s, 12, true));
    lnkWeb->addPicture(imgEmail);
    connect(lnkWeb, &LinkLabel::activated, this, &Info::lnkWebClick);

    btnChiudi = closeButton(this, {341, 506, 116, 32});
}

void Info::lnkWebClick()
{
    m_context.prompter.openExternal(TMisc::urlFor(u"\"mailto:"_s + Maker::email() + u'"'));
}

Splash::Splash(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmSplash"_s);
    WindowSetup::fixedDialog(*this, u" Lievitora - ideato e realizzato da Lievitora Software"_s, {661, 467});
    // fixedDialog runs first, so the final size is set when the window is centred over its parent.
    WindowSetup::centreOver(*this, parent);
    setStyleSheet(u"#frmSplash { background: white; }"_s);

    svgLabel(this, "imgSplash", {18, 14, 625, 380}, u":/assets/splash/imgSplash.svg"_s);

    // The web picture and link use webText for display, while the click opens webAddress.
    imgWeb = new PictureButton(u"imgWeb"_s, u":/assets/splash/imgWeb.svg"_s, u"Sito web"_s, {18, 414, 24, 24}, this);
    imgWeb->setHint(u"Visita "_s + Maker::webText());
    lnkWeb = new LinkLabel(u"lnkWeb"_s, Maker::webText(), this);
    lnkWeb->setGeometry(50, 416, 240, 20);
    lnkWeb->setFont(Look::font(u"Verdana"_s, 12, true));
    lnkWeb->addPicture(imgWeb);
    connect(lnkWeb, &LinkLabel::activated, this, &Splash::lnkWebClick);

    btnChiudi = closeButton(this, {527, 410, 116, 32});
}

void Splash::lnkWebClick()
{
    m_context.prompter.openExternal(TMisc::urlFor(Maker::webAddress()));
}
