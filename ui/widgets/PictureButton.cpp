#include "ui/widgets/PictureButton.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap svgPixmap(const QString &resource, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

PictureButton::PictureButton(const QString &name, const QString &resource, const QString &accessibleName,
                             const QRect &geometry, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(accessibleName);
    setIconSize(geometry.size());
    setIcon(QIcon(svgPixmap(resource, geometry.size(), devicePixelRatioF())));
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"
                                 "QToolButton:focus { border: 1px dotted #4682B4; }"));
}

void PictureButton::setHint(const QString &hint)
{
    setToolTip(hint);
    setAccessibleDescription(hint);
}
