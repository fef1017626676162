/*
 * Lays the help topics out as one paginated rich-text document and paints it a page at a time. The
 * constructor binds the layout to the target paint device, fills the document through build (per
 * topic a chapter line, a title block and its paragraphs) and then locateHeadings records where
 * each title landed and on which page. firstPageOf and topicOnPage answer from that heading list,
 * and paintPage draws only the lines whose centre falls on the requested page, plus an accent bar
 * under each title on it. Headings are located once, in the constructor.
 */
#include "tools/GuideBody.h"

#include "tools/GuideStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

using namespace Qt::StringLiterals;
using GuideStyle::mm;
using GuideStyle::textMm;

namespace {

// One format serves both as a block's default character format and for the text inserted into it.
QTextCharFormat charFormat(const QFont &font, const QColor &colour)
{
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(colour);
    return format;
}

// Every chapter but the first starts on a new page; the first uses the automatic policy as it
// already opens the first body page.
QTextBlockFormat chapterFormat(bool newPage)
{
    QTextBlockFormat format;
    format.setPageBreakPolicy(newPage ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
    format.setTopMargin(textMm(4));
    format.setBottomMargin(textMm(1.5));
    return format;
}

QTextBlockFormat titleFormat()
{
    QTextBlockFormat format;
    format.setBottomMargin(textMm(12)); // room for the accent bar
    format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
    return format;
}

QTextBlockFormat paragraphFormat()
{
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignLeft);
    // Lines at 142% of the font's natural height, with space after each paragraph.
    format.setLineHeight(142, QTextBlockFormat::ProportionalHeight);
    format.setBottomMargin(textMm(3.2));
    return format;
}

} // namespace

GuideBody::GuideBody(const QList<HelpTopic> &topics, QPaintDevice *device, QSizeF pageSize)
{
    // Set before any text goes in, so lines are laid out with this device's font metrics, the same
    // ones paintPage draws with.
    m_document.documentLayout()->setPaintDevice(device);
    // With no margin, document y coordinates run straight down the pages, so y divided by the page
    // height gives the page index.
    m_document.setDocumentMargin(0);
    m_document.setDefaultFont(GuideStyle::font(11));
    // Set before build, so the layout paginates the blocks as they are inserted and locateHeadings
    // reads final positions.
    m_document.setPageSize(pageSize);
    build(topics);
    locateHeadings();
}

void GuideBody::build(const QList<HelpTopic> &topics)
{
    const QTextCharFormat chapter = charFormat(GuideStyle::font(11, QFont::Bold), GuideStyle::kCrustDark);
    const QTextCharFormat title = charFormat(GuideStyle::font(24, QFont::Bold), GuideStyle::kTomato);
    const QTextCharFormat body = charFormat(GuideStyle::font(11), GuideStyle::kInk);

    QTextCursor cursor(&m_document);
    for (qsizetype i = 0; i < topics.size(); ++i) {
        // A new document already holds one empty block; the first chapter takes it over rather
        // than inserting, so nothing precedes chapter 1.
        if (i == 0) {
            cursor.setBlockFormat(chapterFormat(false));
            cursor.setBlockCharFormat(chapter);
        } else {
            cursor.insertBlock(chapterFormat(true), chapter);
        }
        // Chapters count from 1: topic index 0 is headed "Capitolo 1".
        cursor.insertText(u"Capitolo "_s + QString::number(i + 1), chapter);

        cursor.insertBlock(titleFormat(), title);
        cursor.insertText(topics[i].title, title);
        // Kept so its laid-out position can be read once the whole document is built.
        m_titleBlocks.append(cursor.block());

        for (const QString &paragraph : topics[i].paragraphs) {
            cursor.insertBlock(paragraphFormat(), body);
            cursor.insertText(paragraph, body);
        }
    }
}

void GuideBody::locateHeadings()
{
    const qreal pageHeight = m_document.pageSize().height();
    QAbstractTextDocumentLayout *layout = m_document.documentLayout();
    for (const QTextBlock &block : std::as_const(m_titleBlocks)) {
        const QRectF text = layout->blockBoundingRect(block);
        // The page is the whole part of the title's centre over the page height: a centre 1.4 page
        // heights down falls on page 1.
        m_headings.append({text, int(text.center().y() / pageHeight)});
    }
}

int GuideBody::pageCount() const
{
    return m_document.pageCount();
}

int GuideBody::firstPageOf(qsizetype topic) const
{
    // topic must be a valid index into the topics passed to the constructor.
    return m_headings.at(topic).page;
}

// Returns the last topic whose heading page is at or before page; with headings on pages 0, 2 and
// 5, page 3 gives topic 1, and an empty heading list gives 0.
qsizetype GuideBody::topicOnPage(int page) const
{
    qsizetype topic = 0;
    while (topic + 1 < m_headings.size() && m_headings[topic + 1].page <= page)
        ++topic;
    return topic;
}

void GuideBody::paintPage(QPainter &painter, int page, QPointF topLeft) const
{
    const qreal pageHeight = m_document.pageSize().height();
    painter.save();
    // Shifts the document up so that y = page * pageHeight lands at topLeft.
    painter.translate(topLeft - QPointF(0, page * pageHeight));
    // Line by line rather than through the document layout: it draws whole paragraphs and only
    // clips them, which would leave the hidden lines of a neighbouring page in the PDF's text.
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF box = line.naturalTextRect().translated(layout->position());
            // The same centre test as locateHeadings, so a title's lines and its heading agree on
            // the page.
            if (int(box.center().y() / pageHeight) == page)
                line.draw(&painter, layout->position());
        }
    }

    for (const Heading &heading : m_headings) {
        if (heading.page != page)
            continue;
        // A bar 22 mm by 1.4 mm, left-aligned with the title and 3.5 mm below its bottom edge.
        const QRectF bar(heading.titleRect.left(), heading.titleRect.bottom() + mm(3.5), mm(22), mm(1.4));
        painter.fillRect(bar, GuideStyle::kCrust);
    }
    painter.restore();
}
