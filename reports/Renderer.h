#pragma once

#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace Report {

class Document;

// Paints every page on a printer or PDF writer, one sheet per page, scaled from report pixels.
// Returns false when the device could not be painted on.
bool render(const Document &document, QPagedPaintDevice &device);
// One page as a picture at the given resolution (96 gives one pixel per report pixel).
QImage renderPage(const Document &document, int pageIndex, int dotsPerInch = 96);
bool writePdf(const Document &document, const QString &path);

} // namespace Report
