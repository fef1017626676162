#pragma once

class QPainter;

namespace Report {

struct Object;

// Paints one placed object; the painter works in report pixels.
void paintObject(QPainter &painter, const Object &object);

} // namespace Report
