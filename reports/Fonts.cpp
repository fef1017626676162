/*
 * Turns a FontSpec into a QFont sized for one paint device. After each listed family it adds a
 * free family of the same widths, so text keeps its width where the designed font is absent.
 */
#include "reports/Fonts.h"

#include <QPaintDevice>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Report {
namespace {

struct StandIn {
    QStringView family;
    QStringView standIn;
};

// Free fonts with the same widths as the families the templates are drawn with.
constexpr StandIn kStandIns[] = {
    {u"Courier New", u"Liberation Mono"},
    {u"Arial", u"Liberation Sans"},
    {u"Verdana", u"DejaVu Sans"},
    {u"Tahoma", u"DejaVu Sans"},
};

QStringList familiesFor(const QString &family)
{
    QStringList families{family};
    for (const StandIn &entry : kStandIns)
        if (family.compare(entry.family, Qt::CaseInsensitive) == 0)
            families << entry.standIn.toString();
    return families;
}

} // namespace

QFont makeFont(const FontSpec &wanted, const QPaintDevice &device)
{
    QFont font;
    font.setFamilies(familiesFor(wanted.family));
    // On a 96-dpi image, 10.67 pixels give 8 pt. At 1200 dpi they give 0.64 pt, which the
    // painter's 12.5x scale brings back to the same 10.67 report pixels.
    font.setPointSizeF(wanted.pixelHeight * 72.0 / device.logicalDpiY());
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

} // namespace Report
