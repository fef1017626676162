/*
 * Reads SVG files into shared renderers. A function-local map caches only built-in ":/" resources,
 * so repeated template builds share one renderer, while other paths are read afresh on each call.
 * A file that does not load, or whose view box is empty, is rejected before it is cached.
 */
#include "reports/Drawing.h"

#include "reports/ReportError.h"

#include <QHash>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace Report {

std::shared_ptr<QSvgRenderer> loadDrawing(const QString &path)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> builtIn;
    const bool isBuiltIn = path.startsWith(u":/"_s);
    if (isBuiltIn) {
        if (auto found = builtIn.value(path))
            return found;
    }
    auto drawing = std::make_shared<QSvgRenderer>(path);
    if (!drawing->isValid() || drawing->viewBoxF().isEmpty())
        throw Error("picture cannot be read: " + path.toStdString());
    if (isBuiltIn)
        builtIn.insert(path, drawing);
    return drawing;
}

} // namespace Report
