#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// Every SVG picture of the program goes through this one renderer: the resource drawn to fill
// `size` device-independent pixels over `background`. A missing or broken resource leaves just the
// background.
QImage renderSvg(const QString &resource, QSize size, const QColor &background, qreal devicePixelRatio = 1.0);

// For labels and icons: transparent around the drawing; an empty pixmap when the resource is missing.
QPixmap svgPixmap(const QString &resource, QSize size, qreal devicePixelRatio = 1.0);

// For photo boxes and pictures compared as images: the drawing on white.
QImage svgImage(const QString &resource, QSize size);

// A label showing an SVG picture at a fixed place; the place stays empty when the picture is missing.
QLabel *svgLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &resource);
