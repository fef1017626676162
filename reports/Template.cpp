/*
 * Looks up a template's objects and bands by name, ignoring letter case, and fills them.
 * findObject searches the page objects and then each band's objects in order, returning the first
 * match; object() turns a miss into Report::Error, and the text, line, picture and drawing setters
 * all go through it. prepare hands the name, the page layout and the pages from layOutPages to a
 * new PreparedReport.
 */
#include "reports/Template.h"

#include "reports/BandLayout.h"
#include "reports/Drawing.h"
#include "reports/PreparedReport.h"
#include "reports/ReportError.h"

using namespace Qt::StringLiterals;

namespace Report {
namespace {

bool sameName(const QString &a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

Object *findIn(QList<Object> &objects, QStringView objectName)
{
    for (Object &object : objects)
        if (sameName(object.name, objectName))
            return &object;
    return nullptr;
}

[[noreturn]] void missing(QStringView name)
{
    throw Error("report object not found: " + name.toString().toStdString());
}

} // namespace

Object *Template::findObject(QStringView objectName)
{
    // A page object hides a band object of the same name.
    if (Object *found = findIn(objects, objectName))
        return found;
    for (Band &band : bands)
        if (Object *found = findIn(band.objects, objectName))
            return found;
    return nullptr;
}

Band *Template::findBand(QStringView bandName)
{
    for (Band &band : bands)
        if (sameName(band.name, bandName))
            return &band;
    return nullptr;
}

Object &Template::object(QStringView objectName)
{
    Object *found = findObject(objectName);
    if (!found)
        missing(objectName);
    return *found;
}

void Template::setText(QStringView objectName, const QString &text)
{
    QString unified = text;
    // Pairs first: "a\r\nb" gives "a", "b"; replacing lone '\r' first would give "a", "", "b".
    unified.replace(u"\r\n"_s, u"\n"_s);
    unified.replace(u'\r', u'\n');
    // Empty text still gives one empty line, since split keeps empty parts.
    object(objectName).lines = unified.split(u'\n');
}

void Template::setLines(QStringView objectName, const QStringList &lines)
{
    object(objectName).lines = lines;
}

void Template::setPicture(QStringView objectName, const QImage &picture)
{
    object(objectName).picture = picture;
}

void Template::setDrawing(QStringView objectName, const QString &svgPath)
{
    Object &found = object(objectName);
    found.drawing = loadDrawing(svgPath);
}

void Template::setHeight(QStringView name, double height)
{
    // An object name wins over a band of the same name; only when neither exists does it throw.
    if (Object *found = findObject(name)) {
        found->rect.setHeight(height);
        return;
    }
    Band *band = findBand(name);
    if (!band)
        missing(name);
    band->height = height;
}

void Template::setOrientation(QPageLayout::Orientation orientation)
{
    page.orientation = orientation;
}

QPageLayout Template::pageLayout() const
{
    const double m = page.marginMillimetres;
    // The same margin, in millimetres, on all four sides.
    return QPageLayout(QPageSize(page.size), page.orientation, QMarginsF(m, m, m, m), QPageLayout::Millimeter);
}

std::unique_ptr<PreparedReport> Template::prepare() const
{
    return std::make_unique<PreparedReport>(name, pageLayout(), layOutPages(*this));
}

} // namespace Report
