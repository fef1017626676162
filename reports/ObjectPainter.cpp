/*
 * Paints one template Object onto a QPainter already scaled to report pixels, choosing the
 * painting by the object's kind. Boxes paint their fill and then their frame. Memos add clipped
 * text in a font made for the painter's device. Pictures prefer a vector drawing over a raster
 * image, each fitted into the box with its proportions kept and centred.
 */
#include "reports/ObjectPainter.h"

#include "reports/ReportObject.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTextOption>

namespace Report {
namespace {

void paintBox(QPainter &painter, const QRectF &rect, const BoxStyle &box)
{
    if (box.fill.isValid())
        painter.fillRect(rect, box.fill);
    if (box.frame.isValid()) {
        // The frame width is in report pixels, so the painter's scale widens it on high-resolution
        // devices.
        painter.setPen(QPen(box.frame, box.frameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
}

QTextOption textOption(const TextStyle &style)
{
    QTextOption option(style.alignment);
    option.setWrapMode(style.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    // Unhinted advances, so a line is as wide on a 96-dpi image as on a 1200-dpi printer.
    option.setUseDesignMetrics(true);
    return option;
}

void paintMemo(QPainter &painter, const Object &memo)
{
    paintBox(painter, memo.rect, memo.box);
    if (memo.lines.isEmpty())
        return;
    painter.save();
    // Intersecting keeps any clip the caller set and cuts text at the memo's box.
    painter.setClipRect(memo.rect, Qt::IntersectClip);
    // Built against the device, not the painter, because makeFont works from the device's dpi and
    // the painter's scale does the rest.
    painter.setFont(makeFont(memo.text.font, *painter.device()));
    painter.setPen(memo.text.colour);
    const QTextOption option = textOption(memo.text);
    const double pitch = memo.text.linePitch;
    // With a pitch, each line gets its own row: a memo three pitches tall shows three lines,
    // because the fourth row's top reaches the bottom and the loop stops.
    if (pitch > 0) {
        QRectF row(memo.rect.left(), memo.rect.top(), memo.rect.width(), pitch);
        for (const QString &line : memo.lines) {
            if (row.top() >= memo.rect.bottom())
                break;
            // An empty line draws nothing but still advances the row, so the spacing stays the
            // same.
            if (!line.isEmpty())
                painter.drawText(row, line, option);
            row.translate(0, pitch);
        }
    } else {
        painter.drawText(memo.rect, memo.joinedText(), option);
    }
    painter.restore();
}

QRectF fittedAndCentred(const QSizeF &size, const QRectF &box)
{
    // A 400 x 100 size fitted into a 200 x 200 box becomes 200 x 50, centred 75 pixels down.
    QRectF target(QPointF(), size.scaled(box.size(), Qt::KeepAspectRatio));
    target.moveCenter(box.center());
    return target;
}

void paintPicture(QPainter &painter, const Object &picture)
{
    paintBox(painter, picture.rect, picture.box);
    if (picture.rect.isEmpty())
        return;
    if (picture.drawing) {
        // Vectors straight onto the device: the painter's scale carries them to its resolution.
        painter.save();
        picture.drawing->render(&painter, fittedAndCentred(picture.drawing->viewBoxF().size(), picture.rect));
        painter.restore();
        return;
    }
    if (picture.picture.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedAndCentred(picture.picture.size(), picture.rect), picture.picture);
    painter.restore();
}

void paintLine(QPainter &painter, const Object &line)
{
    // An invalid frame colour falls back to black here, unlike boxes, where it means no frame.
    painter.setPen(QPen(line.box.frame.isValid() ? line.box.frame : QColor(Qt::black), line.box.frameWidth));
    painter.drawLine(line.rect.topLeft(), line.rect.bottomRight());
}

} // namespace

void paintObject(QPainter &painter, const Object &object)
{
    switch (object.kind) {
    case ObjectKind::Memo:
        paintMemo(painter, object);
        break;
    case ObjectKind::Picture:
        paintPicture(painter, object);
        break;
    case ObjectKind::Rectangle:
        paintBox(painter, object.rect, object.box);
        break;
    case ObjectKind::Line:
        paintLine(painter, object);
        break;
    }
}

} // namespace Report
