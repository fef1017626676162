#pragma once

#include "reports/Document.h"

namespace Report {

// A run of pages of another document, for a printer dialog's page range. Pages are numbered from 1
// as the dialog numbers them; the run is clamped to the pages the document has.
class PageSelection final : public Document
{
public:
    PageSelection(const Document &document, int firstPage, int lastPage);

    QPageLayout pageLayout() const override { return m_document.pageLayout(); }
    int pageCount() const override { return m_count; }
    void paintPage(QPainter &painter, int pageIndex) const override;
    QString name() const override { return m_document.name(); }

private:
    const Document &m_document;
    int m_firstIndex = 0;
    int m_count = 0;
};

} // namespace Report
