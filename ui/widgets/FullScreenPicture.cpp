/*
 * Base dialog for a maximised picture view: a gradient background, a CentredPanel on it and a
 * PhotoBox filling the panel. fitToScreen sizes the panel and the picture to the screen minus a
 * margin, at construction and each time the window goes from hidden to shown. resizeEvent keeps
 * the background covering the dialog. A left-button release on the panel, or a click on the
 * picture, closes the dialog.
 */
#include "ui/widgets/FullScreenPicture.h"

#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PhotoBox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {
// Taken off the screen size: 60 pixels of width and 90 of height.
constexpr QSize kScreenMargin(60, 90);
}

FullScreenPicture::FullScreenPicture(const QString &name, const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Window);
    setWindowState(Qt::WindowMaximized);
    setModal(true);

    m_background = new GradientBackground(Look::kSteelBlue, this);
    m_background->setObjectName(u"bkgSfondo"_s);

    // A 1×1 size until fitToScreen gives the real one.
    panFoto = new CentredPanel(u"panFoto"_s, QSize(1, 1), m_background);
    panFoto->setCursor(Qt::PointingHandCursor);
    panFoto->installEventFilter(this);
    imgFoto = new PhotoBox(u"imgFoto"_s, panFoto->rect(), panFoto);
    connect(imgFoto, &PhotoBox::clicked, this, &QWidget::close);
    fitToScreen();
}

void FullScreenPicture::setVisible(bool visible)
{
    // Sized before the panel is shown, so that it is centred at its final size.
    if (visible && !isVisible())
        fitToScreen();
    QDialog::setVisible(visible);
}

void FullScreenPicture::fitToScreen()
{
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    // A 1920×1080 screen gives 1860×990. expandedTo keeps at least 1×1 on a smaller screen, and
    // with no screen at all the size is 1×1.
    const QSize area = shownOn ? (shownOn->geometry().size() - kScreenMargin).expandedTo(QSize(1, 1)) : QSize(1, 1);
    panFoto->setFixedSize(area);
    // The picture's geometry is relative to the panel, so it fills the panel exactly.
    imgFoto->setGeometry(QRect(QPoint(), area));
    // Covers the work area also where no window manager honours the maximised state.
    if (shownOn) {
        setGeometry(shownOn->availableGeometry());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void FullScreenPicture::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The background is a plain child, not in a layout, so it has to be resized by hand to keep
    // covering the dialog.
    m_background->setGeometry(rect());
}

bool FullScreenPicture::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == panFoto && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        close();
        // The release is consumed, so the panel does nothing more with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
