/*
 * Builds the shared catalogue frame: a maximised gradient window with a centred panel, the heading
 * box, the logo and title pictures, and a help button. The hidden lblMemory holds the caller tag
 * as text; tag and setTag convert between it and CallerTag. Every close is accepted and emits
 * closed with the current tag, unless a subclass's closeEvent handles it first.
 */
#include "ui/courses/CatalogueWindow.h"

#include "core/Text.h"
#include "courses/CourseHelp.h"
#include "ui/widgets/Guida.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"

#include <QCloseEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

CatalogueWindow::CatalogueWindow(Context &context, const QString &name, const QString &caption,
                                 const QString &heading, QWidget *parent)
    : GradientBackground(Look::kSteelBlue, parent), m_context(context)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowState(Qt::WindowMaximized);

    m_panel = new CentredPanel(u"panCatalogo"_s, {995, 692}, this);
    whiteBox(m_panel, {8, 8, 978, 114}, Look::kBoxOutline);
    ListWindow::picture(m_panel, "icoLogo", {62, 17, 96, 96}, u":/assets/avvio/logo.svg"_s);
    ListWindow::picture(m_panel, "icoTitolo", {172, 36, 620, 56}, heading);

    imgGuida = new PictureButton(u"imgGuida"_s, u":/assets/avvio/imgGuida.svg"_s, u"Guida"_s,
                                 {950, 16, 29, 28}, m_panel);
    imgGuida->setHint(u"Guida all'utilizzo della prenotazione lezioni"_s);
    connect(imgGuida, &PictureButton::clicked, this,
            [this] { openHelp(m_context, this, CourseHelp::catalogue()); });

    // Every catalogue window starts with the Avvio tag until something sets another.
    lblMemory = new QLabel(callerTagText(CallerTag::Avvio), this);
    lblMemory->setObjectName(u"lblMemory"_s);
    lblMemory->hide();
}

CallerTag CatalogueWindow::tag() const
{
    // The label's text is trimmed before it is parsed back into a tag.
    return callerTagFromText(Text::trimmed(lblMemory->text()));
}

void CatalogueWindow::setTag(CallerTag tag)
{
    lblMemory->setText(callerTagText(tag));
}

void CatalogueWindow::closeEvent(QCloseEvent *event)
{
    // The close is always accepted here. What happens next is left to whoever receives closed.
    event->accept();
    emit closed(tag());
}
