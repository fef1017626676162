/*
 * Holds prepared pages as lists of placed objects. A page is painted by passing each object to
 * paintObject in list order, and objects are found by case-insensitive name. Page indexes must lie
 * within pageCount().
 */
#include "reports/PreparedReport.h"

#include "reports/ObjectPainter.h"

namespace Report {

PreparedReport::PreparedReport(QString name, QPageLayout layout, QList<PageObjects> pages)
    : m_name(std::move(name))
    , m_layout(std::move(layout))
    , m_pages(std::move(pages))
{
}

void PreparedReport::paintPage(QPainter &painter, int pageIndex) const
{
    for (const Object &object : m_pages.at(pageIndex))
        paintObject(painter, object);
}

QList<const Object *> PreparedReport::find(int pageIndex, QStringView objectName) const
{
    QList<const Object *> found;
    for (const Object &object : m_pages.at(pageIndex))
        if (object.name.compare(objectName, Qt::CaseInsensitive) == 0)
            found << &object;
    return found;
}

} // namespace Report
