/*
 * Sets out the guide's A4 page and body rectangles in 300-dpi device units, and the one font
 * recipe the guide's painters use.
 */
#include "tools/GuideStyle.h"

using namespace Qt::StringLiterals;

namespace GuideStyle {

// mm(210) is 210 * 300 / 25.4, about 2480 device pixels across the page.
QRectF pageRect()
{
    return {0, 0, mm(210), mm(297)};
}

QRectF bodyRect()
{
    // Leaves 26 mm margins left and right and 28 mm margins top and bottom.
    return QRectF(QPointF(mm(26), mm(28)), QPointF(mm(210 - 26), mm(297 - 28)));
}

QFont font(qreal points, QFont::Weight weight)
{
    QFont f;
    f.setFamilies({u"Liberation Sans"_s, u"DejaVu Sans"_s});
    f.setPointSizeF(points);
    f.setWeight(weight);
    return f;
}

} // namespace GuideStyle
