/*
 * The help dialog: a fixed-size white window with a logo, a crimson title, read-only wrapped text,
 * a PDF link made of a picture button and a link label, and a close button. openHelp builds one on
 * the stack, fills the title and text from the topic, runs it modally through the prompter, and
 * destroys it when that call returns. The link opens Guida.pdf from the program folder.
 */
#include "ui/widgets/Guida.h"

#include "core/HelpTexts.h"
#include "core/ProgramFolder.h"
#include "core/ShellOpen.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using WindowSetup::place;

Guida::Guida(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmGuida"_s);
    WindowSetup::fixedDialog(*this, u" Guida all'utilizzo del software"_s, {670, 572});
    setStyleSheet(u"#frmGuida { background: white; }"_s);

    auto *logo = place<QLabel>(this, "imgLogo", {16, 12, 638, 80});
    // The logo is rendered at the device pixel ratio, so it stays sharp on high-density screens.
    logo->setPixmap(svgPixmap(u":/assets/guida/logo.svg"_s, logo->size(), devicePixelRatioF()));

    lblTitolo = place<QLabel>(this, "lblTitolo", {22, 100, 625, 28}, u"Argomento della guida."_s);
    lblTitolo->setFont(Look::font(u"Arial"_s, 16, true));
    lblTitolo->setStyleSheet(u"color: #DC143C;"_s);

    txtGuida = place<QPlainTextEdit>(this, "txtGuida", {22, 134, 625, 350});
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(Look::font(u"Verdana"_s, 12, true));
    txtGuida->setAccessibleName(u"Testo della guida"_s);

    imgPDF = new PictureButton(u"imgPDF"_s, u":/assets/guida/imgPDF.svg"_s, u"Guida PDF"_s, {22, 500, 32, 32}, this);
    imgPDF->setHint(u"Visualizza guida in formato PDF"_s);
    lnkWeb = new LinkLabel(u"lnkWeb"_s, u"Visualizza guida in formato PDF"_s, this);
    lnkWeb->setGeometry(62, 506, 300, 22);
    lnkWeb->setFont(Look::font(u"Verdana"_s, 12, true));
    // The picture joins the link: pressing it recolours the label, and its click emits activated,
    // so both routes reach lnkWebClick.
    lnkWeb->addPicture(imgPDF);
    connect(lnkWeb, &LinkLabel::activated, this, &Guida::lnkWebClick);

    btnChiudi = place<QPushButton>(this, "btnChiudi", {532, 500, 116, 32}, u"Chiudi"_s);
    btnChiudi->setCursor(Qt::PointingHandCursor);
    // With autoDefault off, the button does not become the default button when focused, so Enter
    // elsewhere in the dialog does not press it.
    btnChiudi->setAutoDefault(false);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);
}

void Guida::lnkWebClick()
{
    m_context.prompter.openExternal(TMisc::urlFor(u'"' + ProgramFolder::path() + u"Guida.pdf\""_s));
}

void openHelp(Context &context, QWidget *parent, const HelpTopic &topic)
{
    // The window lives on the stack, so it is destroyed as soon as the modal run returns.
    Guida window(context, parent);
    window.lblTitolo->setText(topic.title);
    window.txtGuida->setPlainText(topic.text());
    context.prompter.runModal(window);
}
