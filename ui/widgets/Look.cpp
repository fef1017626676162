/*
 * Pixel sizes, unlike point sizes, match the layouts' own measures whatever the screen resolution.
 */
#include "ui/widgets/Look.h"

namespace Look {

QFont font(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace Look
