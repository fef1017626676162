#include "ui/widgets/SvgArt.h"

#include "ui/widgets/WindowSetup.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

QImage renderSvg(const QString &resource, QSize size, const QColor &background, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    QImage image(size * devicePixelRatio,
                 background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QPixmap svgPixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    if (!QSvgRenderer(resource).isValid())
        return {};
    return QPixmap::fromImage(renderSvg(resource, size, Qt::transparent, devicePixelRatio));
}

QImage svgImage(const QString &resource, QSize size)
{
    return renderSvg(resource, size, Qt::white);
}

QLabel *svgLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &resource)
{
    auto *label = WindowSetup::place<QLabel>(parent, name, geometry);
    label->setPixmap(svgPixmap(resource, geometry.size(), parent->devicePixelRatioF()));
    return label;
}
