#include "reports/PageSelection.h"

#include <algorithm>

namespace Report {

// Converts the 1-based range to an index and a count: pages 3 to 5 of a four-page document give
// index 2 and count 2. A reversed range gives count 0.
PageSelection::PageSelection(const Document &document, int firstPage, int lastPage)
    : m_document(document)
    , m_firstIndex(std::max(firstPage, 1) - 1)
    , m_count(std::max(0, std::min(lastPage, document.pageCount()) - m_firstIndex))
{
}

void PageSelection::paintPage(QPainter &painter, int pageIndex) const
{
    m_document.paintPage(painter, m_firstIndex + pageIndex);
}

} // namespace Report
