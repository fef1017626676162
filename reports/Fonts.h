#pragma once

#include <QFont>
#include <QString>

class QPaintDevice;

namespace Report {

// A font as the templates give it: the family, the height of the em in report pixels (96 to the
// inch), the weight and the slant.
struct FontSpec {
    QString family;
    double pixelHeight = 0;
    bool bold = false;
    bool italic = false;
};

// Report pixels for a height given in points (8 pt is 10.67 pixels).
constexpr double points(double pt) { return pt * 96.0 / 72.0; }

// The one place where report fonts are made. Pages are painted in report pixels on devices of any
// resolution (an image at 96 dpi, a PDF writer or a printer at 600 or 1200 dpi, with the painter
// scaled down to report pixels); the point size is worked out against the device's own resolution
// so that the em is `pixelHeight` report pixels everywhere. Families missing on this machine fall
// back to metric-compatible stand-ins.
QFont makeFont(const FontSpec &wanted, const QPaintDevice &device);

} // namespace Report
