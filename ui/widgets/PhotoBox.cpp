/*
 * Holds an image at full size and paints it scaled to fit, proportions kept and centred; a null
 * image paints nothing. A left-button release inside the widget emits clicked.
 */
#include "ui/widgets/PhotoBox.h"

#include <QMouseEvent>
#include <QPainter>

PhotoBox::PhotoBox(const QString &name, const QRect &geometry, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
}

void PhotoBox::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void PhotoBox::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 400×300 image in a 200×200 box is drawn at 200×150, from y = 25 to 175.
    const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), fitted);
    target.moveCenter(rect().center());
    painter.drawImage(target, m_image);
}

void PhotoBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A release dragged outside the box does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}


