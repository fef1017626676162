#pragma once

#include <QString>

#include <memory>

class QSvgRenderer;

namespace Report {

// The vector picture (SVG) in that file or resource, ready to be drawn by a picture object.
// Throws Report::Error when it cannot be read or is not a picture. Pictures built into the program
// (":/" paths) never change, so each is read once and shared.
std::shared_ptr<QSvgRenderer> loadDrawing(const QString &path);

} // namespace Report
