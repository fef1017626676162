#pragma once

#include <QPageLayout>
#include <QString>

class QPainter;

namespace Report {

// Something that can be put on paper page by page. paintPage() draws in report pixels (96 to the
// inch) with the origin at the top-left corner of the sheet; whoever owns the device sets up that
// scale (see Renderer).
class Document
{
public:
    virtual ~Document() = default;
    virtual QPageLayout pageLayout() const = 0;
    virtual int pageCount() const = 0;
    virtual void paintPage(QPainter &painter, int pageIndex) const = 0;
    // The name print jobs and preview windows show.
    virtual QString name() const { return {}; }
};

} // namespace Report
