/*
 * Puts a Document onto paged devices, images and PDF files by scaling its report pixels (96 per
 * inch) to each device's resolution. render gives the device the document's layout with zero
 * margins, moves the origin to the sheet's corner and paints each page, starting a new sheet
 * before every page but the first. renderPage and writePdf set up an image or a PDF writer and use
 * the same scaling.
 */
#include "reports/Renderer.h"

#include "reports/Document.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace Report {
namespace {
constexpr double kReportDpi = 96.0;

void paintScaled(const Document &document, QPainter &painter, int pageIndex, double deviceDpi)
{
    painter.save();
    // For example, a 1200-dpi PDF writer gets a scale of 12.5.
    const double scale = deviceDpi / kReportDpi;
    painter.scale(scale, scale);
    document.paintPage(painter, pageIndex);
    painter.restore();
}
} // namespace

bool render(const Document &document, QPagedPaintDevice &device)
{
    // The layout's margins are the report's business; the device prints from the sheet's corner.
    QPageLayout layout = document.pageLayout();
    // The minimum margins are cleared first, because setMargins refuses margins below the minimum.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(QMarginsF());
    device.setPageLayout(layout);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Printers may keep an unprintable border: shift back so the origin is the sheet's corner.
    const QRectF paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // Translated before paintScaled applies its scale, so the offset is in device pixels, as
    // paintRectPixels gives it.
    painter.translate(-paintRect.topLeft());
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        paintScaled(document, painter, i, device.logicalDpiX());
    }
    return painter.end();
}

QImage renderPage(const Document &document, int pageIndex, int dotsPerInch)
{
    const QSizeF sizeInches = document.pageLayout().fullRect(QPageLayout::Inch).size();
    // The size is rounded to whole pixels: A4 portrait at 96 dpi gives about 794 x 1123.
    QImage image((sizeInches * dotsPerInch).toSize(), QImage::Format_RGB32);
    // Dots per metre from dots per inch: 96 dpi gives 3780.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintScaled(document, painter, pageIndex, dotsPerInch);
    painter.end();
    return image;
}

bool writePdf(const Document &document, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setCreator(u"Lievitora"_s);
    writer.setTitle(document.name());
    return render(document, writer);
}

} // namespace Report
