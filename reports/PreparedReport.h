#pragma once

#include "reports/Document.h"
#include "reports/ReportObject.h"

#include <QList>

namespace Report {

// The objects of one prepared page, placed on the sheet (report pixels from the sheet's corner), in
// drawing order.
using PageObjects = QList<Object>;

// A report laid out into pages, ready to be painted on any device. It keeps no link to its
// template: changing the template afterwards does not change these pages.
class PreparedReport final : public Document
{
public:
    PreparedReport(QString name, QPageLayout layout, QList<PageObjects> pages);

    QPageLayout pageLayout() const override { return m_layout; }
    int pageCount() const override { return int(m_pages.size()); }
    void paintPage(QPainter &painter, int pageIndex) const override;
    QString name() const override { return m_name; }

    const PageObjects &objectsOn(int pageIndex) const { return m_pages.at(pageIndex); }
    // Every piece of the named object on that page (a split memo leaves one piece per page).
    QList<const Object *> find(int pageIndex, QStringView objectName) const;

private:
    QString m_name;
    QPageLayout m_layout;
    QList<PageObjects> m_pages;
};

} // namespace Report
