/*
 * Renders SVG resources into images at a logical size and device pixel ratio. Each result is
 * cached for the whole process, keyed by resource, size, background colour and ratio. Every public
 * function rejects an empty size, then cached() either finds the key under a mutex or calls draw()
 * and stores what it returns. svgLabel draws at its parent's ratio.
 */
#include "ui/widgets/SvgArt.h"

#include "ui/widgets/WindowSetup.h"

#include <QHash>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct Rendered {
    QImage image;
    bool valid = false;
};

Rendered draw(const QString &resource, QSize size, const QColor &background, qreal devicePixelRatio)
{
    Rendered out;
    // Allocated in device pixels, so 100 x 40 at ratio 2 is 200 x 80; an opaque background drops
    // the alpha channel.
    out.image = QImage(size * devicePixelRatio,
                       background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    out.image.fill(background);
    QSvgRenderer renderer(resource);
    out.valid = renderer.isValid();
    if (out.valid) {
        QPainter painter(&out.image);
        renderer.render(&painter);
    }
    // Setting the ratio after painting gives the image back its logical size.
    out.image.setDevicePixelRatio(devicePixelRatio);
    return out;
}

// The pictures are the program's own and never change while it runs, and every window is built
// afresh each time it opens: each picture is drawn once per size and kept.
Rendered cached(const QString &resource, QSize size, const QColor &background, qreal devicePixelRatio)
{
    static QMutex mutex;
    static QHash<QString, Rendered> pictures;
    const QString key = resource + u'|' + QString::number(size.width()) + u'x' + QString::number(size.height())
                        + u'|' + QString::number(background.rgba()) + u'|' + QString::number(devicePixelRatio);
    {
        const QMutexLocker lock(&mutex);
        if (const auto it = pictures.constFind(key); it != pictures.cend())
            return *it;
    }
    // Drawn outside the lock, so two threads that miss the same key may both draw it, and the
    // second insert replaces the first.
    Rendered fresh = draw(resource, size, background, devicePixelRatio);
    const QMutexLocker lock(&mutex);
    pictures.insert(key, fresh);
    return fresh;
}

} // namespace

QImage renderSvg(const QString &resource, QSize size, const QColor &background, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    return cached(resource, size, background, devicePixelRatio).image;
}

QPixmap svgPixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    if (size.isEmpty())
        return {};
    const Rendered picture = cached(resource, size, Qt::transparent, devicePixelRatio);
    // The cached validity turns a broken resource into a null pixmap rather than a transparent
    // rectangle.
    return picture.valid ? QPixmap::fromImage(picture.image) : QPixmap();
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
