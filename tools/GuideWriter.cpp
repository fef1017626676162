/*
 * Builds the PDF guide page by page. The chapters are laid out first, so the total page count and
 * each chapter's first page are known before anything is painted. Then one QPainter on a
 * QPdfWriter paints the cover, the contents and each chapter page in order. Every page after the
 * cover gets the same header and footer, with the section name and "Pagina n di total". Page
 * numbers count the two front pages, so the first chapter page is page 3.
 */
#include "tools/GuideWriter.h"

#include "tools/GuideBody.h"
#include "tools/GuideCover.h"
#include "tools/GuideStyle.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;
using GuideStyle::mm;

namespace {

const QString kGuideTitle = u"Guida all'utilizzo del software"_s;
constexpr int kFrontPages = 2; // the cover and the contents

// Draws two rules across the body width, at 18 mm and at 279 mm from the page top. The product
// name and the section go above the top rule, and the guide title and page counter go below the
// bottom rule. The save and restore leave the caller's pen and font as they were.
void paintFurniture(QPainter &painter, const QString &section, int pageNumber, int pageCount)
{
    const QRectF body = GuideStyle::bodyRect();
    const qreal header = mm(GuideStyle::kHeaderRuleMm);
    const qreal footer = mm(GuideStyle::kFooterRuleMm);
    painter.save();
    painter.setPen(QPen(GuideStyle::kRule, mm(0.3)));
    painter.drawLine(QPointF(body.left(), header), QPointF(body.right(), header));
    painter.drawLine(QPointF(body.left(), footer), QPointF(body.right(), footer));

    // Both text boxes are 5.5 mm tall. The upper one ends 1.5 mm above the header rule and is
    // bottom-aligned. The lower one starts 1.8 mm under the footer rule and is top-aligned.
    const QRectF above(body.left(), header - mm(7), body.width(), mm(5.5));
    const QRectF below(body.left(), footer + mm(1.8), body.width(), mm(5.5));
    painter.setFont(GuideStyle::font(8.5, QFont::Bold));
    painter.setPen(GuideStyle::kTomato);
    painter.drawText(above, Qt::AlignLeft | Qt::AlignBottom, u"Lievitora"_s);
    painter.setFont(GuideStyle::font(8.5));
    painter.setPen(GuideStyle::kMuted);
    painter.drawText(above, Qt::AlignRight | Qt::AlignBottom, section);
    painter.drawText(below, Qt::AlignLeft | Qt::AlignTop, kGuideTitle);
    painter.drawText(below, Qt::AlignRight | Qt::AlignTop,
                     u"Pagina %1 di %2"_s.arg(pageNumber).arg(pageCount));
    painter.restore();
}

struct ContentsEntry {
    QString title;
    int page;
};

// Draws the entry number in bold at the left, the title 10 mm in and the page number
// right-aligned. A dotted leader joins the end of the title to the page number, with a 3 mm gap at
// each end.
void paintContentsLine(QPainter &painter, const QRectF &line, int number, const ContentsEntry &entry)
{
    const qreal numberWidth = mm(10);
    const QFont text = GuideStyle::font(12.5);
    // The metrics are taken against the PDF device, so text advances are in the same 300-dpi units
    // as the line rectangle.
    const QFontMetricsF metrics(text, painter.device());
    const QString page = QString::number(entry.page);

    painter.setFont(GuideStyle::font(12.5, QFont::Bold));
    painter.setPen(GuideStyle::kTomato);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QString::number(number));
    painter.setFont(text);
    painter.setPen(GuideStyle::kInk);
    painter.drawText(line.adjusted(numberWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.title);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, page);

    const qreal dotsFrom = line.left() + numberWidth + metrics.horizontalAdvance(entry.title) + mm(3);
    const qreal dotsTo = line.right() - metrics.horizontalAdvance(page) - mm(3);
    // A title long enough to reach the page number leaves no room, so no leader is drawn.
    if (dotsTo > dotsFrom) {
        QPen dots(GuideStyle::kRule, mm(0.5), Qt::CustomDashLine, Qt::RoundCap);
        // Dash lengths count in pen widths: a near-zero dash with round caps and a gap of 3 draws
        // a row of round dots.
        dots.setDashPattern({0.01, 3});
        painter.setPen(dots);
        // Sets the leader near the text baseline: half the ascent below the line's centre, then
        // lifted 0.3 mm.
        const qreal y = line.center().y() + metrics.ascent() / 2 - mm(0.3);
        painter.drawLine(QPointF(dotsFrom, y), QPointF(dotsTo, y));
    }
}

void paintContents(QPainter &painter, const QList<ContentsEntry> &entries)
{
    const QRectF body = GuideStyle::bodyRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(GuideStyle::font(24, QFont::Bold));
    painter.setPen(GuideStyle::kTomato);
    const QRectF heading(body.left(), body.top() + mm(8), body.width(), mm(12));
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, u"Indice"_s);
    painter.fillRect(QRectF(body.left(), heading.bottom() + mm(3), mm(22), mm(1.4)), GuideStyle::kCrust);

    // Entry i's line starts at heading.bottom() + mm(16) + i * mm(11). Each line is 8 mm tall,
    // which leaves 3 mm between lines.
    qreal y = heading.bottom() + mm(16);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        paintContentsLine(painter, QRectF(body.left(), y, body.width(), mm(8)), int(i) + 1, entries[i]);
        y += mm(11);
    }

    // The note box starts 10 mm below the point where the next entry would have gone, so it moves
    // down as entries are added.
    const QRectF note(body.left(), y + mm(10), body.width(), mm(30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(GuideStyle::kFlour);
    painter.drawRoundedRect(note, mm(3), mm(3));
    painter.fillRect(QRectF(note.left(), note.top() + mm(5), mm(1.4), note.height() - mm(10)), GuideStyle::kCrust);
    painter.setPen(GuideStyle::kInk);
    painter.setFont(GuideStyle::font(10.5));
    painter.drawText(note.adjusted(mm(8), mm(6), -mm(8), -mm(6)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     u"Questa guida raccoglie le spiegazioni che Lievitora mostra quando si preme il pulsante "
                     u"della guida in linea: il primo capitolo presenta il programma nel suo insieme, i "
                     u"successivi descrivono uno per uno gli ambienti di lavoro. Ogni capitolo si legge "
                     u"anche da solo."_s);
    painter.restore();
}

} // namespace

namespace Guide {

// Returns false for an empty topic list or when the painter cannot open the writer. Otherwise it
// returns the result of ending the painter.
bool write(const QList<HelpTopic> &topics, QIODevice *device)
{
    if (topics.isEmpty())
        return false;

    QPdfWriter writer(device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins at kDpi make painter coordinates run from the page corner in the same units as
    // GuideStyle::mm.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(GuideStyle::kDpi);
    writer.setTitle(u"Lievitora - "_s + kGuideTitle);
    writer.setCreator(u"Lievitora"_s);

    const QRectF body = GuideStyle::bodyRect();
    // The chapters are laid out against the writer at the body size before any painting, so the
    // contents and every footer can show real page numbers.
    const GuideBody chapters(topics, &writer, body.size());
    const int pageCount = kFrontPages + chapters.pageCount();

    QList<ContentsEntry> entries;
    for (qsizetype i = 0; i < topics.size(); ++i)
        entries.append({topics[i].title, kFrontPages + chapters.firstPageOf(i) + 1});

    QPainter painter;
    // Without an active painter nothing reaches the device, so the write fails here.
    if (!painter.begin(&writer))
        return false;
    paintGuideCover(painter);
    // The painter's coordinates stay the same after newPage, so each page is painted from the same
    // page corner.
    writer.newPage();
    paintContents(painter, entries);
    paintFurniture(painter, u"Indice"_s, kFrontPages, pageCount);
    for (int page = 0; page < chapters.pageCount(); ++page) {
        writer.newPage();
        chapters.paintPage(painter, page, body.topLeft());
        // Each page's header shows the title of the topic that page belongs to. Chapter page 4 is
        // numbered 7 of pageCount.
        paintFurniture(painter, topics[chapters.topicOnPage(page)].title, kFrontPages + page + 1, pageCount);
    }
    return painter.end();
}

} // namespace Guide
