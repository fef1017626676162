/*
 * Lays a template's bands down the printable area of successive pages, measured in pixels at 96
 * per inch. A PageFiller keeps the current page and the running y. Each band is either placed
 * whole, after a page break when it does not fit, or, when it holds a memo with a line pitch and
 * is too tall, split line by line across pages. Every new page first receives the template's page
 * objects. Object rectangles are relative to their band and are moved by the area's left edge and
 * the band's top.
 */
#include "reports/BandLayout.h"

#include "reports/Template.h"

#include <cmath>

namespace Report {
namespace {

// Slack for floating-point rounding when heights are compared with the room left.
constexpr double kTolerance = 0.01;
// 96 pixels per inch over 25.4 mm per inch; e.g. 10 mm is about 37.8 pixels.
constexpr double kPixelsPerMillimetre = 96.0 / 25.4;

QRectF printableArea(const QPageLayout &layout)
{
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    return QRectF(mm.topLeft() * kPixelsPerMillimetre, mm.size() * kPixelsPerMillimetre);
}

// Only the first such memo splits its band; a memo with pitch 0 never splits.
const Object *splittingMemo(const Band &band)
{
    for (const Object &object : band.objects)
        if (object.kind == ObjectKind::Memo && object.text.linePitch > 0)
            return &object;
    return nullptr;
}

class PageFiller
{
public:
    explicit PageFiller(const Template &reportTemplate)
        : m_area(printableArea(reportTemplate.pageLayout()))
        , m_pageObjects(reportTemplate.objects)
    {
        startPage();
    }

    // Called once, after every band is placed, as layOutPages does.
    QList<PageObjects> takePages() { return std::move(m_pages); }

    void placeWhole(const Band &band)
    {
        // A band taller than a whole page still goes at the top of a fresh page and runs past its
        // bottom, instead of breaking again and again.
        if (band.height > room() + kTolerance && !atTopOfPage())
            startPage();
        for (const Object &object : band.objects)
            place(object, m_y);
        m_y += band.height;
    }

    void placeSplitting(const Band &band, const Object &memo)
    {
        const double pitch = memo.text.linePitch;
        double memoTop = memo.rect.top();
        // Before any line is placed, a memo with no room for even one line moves the whole band to
        // a new page, unless the band is already at the top of a page.
        if (linesThatFit(memoTop, pitch) == 0 && !memo.lines.isEmpty() && !atTopOfPage())
            startPage();
        for (const Object &object : band.objects)
            if (&object != &memo)
                place(object, m_y);

        qsizetype next = 0;
        for (;;) {
            // At the top of a page at least one line goes on, so that a pitch taller than the
            // page cannot loop for ever.
            const qsizetype count = std::min(std::max<qsizetype>(linesThatFit(memoTop, pitch), atTopOfPage() ? 1 : 0),
                                             memo.lines.size() - next);
            Object piece = memo;
            piece.lines = memo.lines.mid(next, count);
            piece.rect = QRectF(memo.rect.left(), memoTop, memo.rect.width(), count * pitch);
            place(piece, m_y);
            // m_y moves to the bottom of this piece: the band top plus the memo's offset plus its
            // lines.
            m_y += memoTop + count * pitch;
            next += count;
            if (next >= memo.lines.size())
                break;
            // Later pieces start at the top of the next page with memoTop 0, and the band's other
            // objects are not repeated there.
            startPage();
            memoTop = 0;
        }
        // The band's space below its memo follows the last line but is clamped to the page bottom;
        // e.g. a band of height 100 with a memo bottom at 80 adds 20.
        const double spaceBelow = std::max(0.0, band.height - memo.rect.bottom());
        m_y = std::min(m_y + spaceBelow, m_area.bottom());
    }

    void placeBand(const Band &band)
    {
        const Object *memo = splittingMemo(band);
        if (!memo || band.height <= room() + kTolerance)
            placeWhole(band);
        else
            placeSplitting(band, *memo);
    }

private:
    double room() const { return m_area.bottom() - m_y; }
    bool atTopOfPage() const { return m_y <= m_area.top() + kTolerance; }

    // Whole lines that fit between the memo top and the page bottom; e.g. room 100, memoTop 20 and
    // pitch 15 give floor(80.01 / 15) = 5.
    qsizetype linesThatFit(double memoTop, double pitch) const
    {
        return qsizetype(std::max(0.0, std::floor((room() - memoTop + kTolerance) / pitch)));
    }

    void startPage()
    {
        // A new page starts with the page-level objects, placed from the top of the area.
        m_pages.append(PageObjects());
        for (const Object &object : m_pageObjects)
            place(object, m_area.top());
        m_y = m_area.top();
    }

    void place(Object object, double bandTop)
    {
        // Band-relative coordinates become page coordinates by shifting by the area's left edge
        // and the band top.
        object.rect.translate(m_area.left(), bandTop);
        m_pages.last().append(std::move(object));
    }

    QRectF m_area;
    // Refers to the template's own objects, so the template must outlive the filler, as it does
    // inside layOutPages.
    const QList<Object> &m_pageObjects;
    QList<PageObjects> m_pages;
    double m_y = 0;
};

} // namespace

QList<PageObjects> layOutPages(const Template &reportTemplate)
{
    PageFiller filler(reportTemplate);
    for (const Band &band : reportTemplate.bands)
        filler.placeBand(band);
    return filler.takePages();
}

} // namespace Report
