#pragma once

#include "core/HelpTexts.h"

#include <QList>
#include <QTextBlock>
#include <QTextDocument>

class QPaintDevice;
class QPainter;

// The help topics as running text: each topic opens a new page with its chapter heading and goes
// on over as many pages as its paragraphs need.
class GuideBody
{
public:
    GuideBody(const QList<HelpTopic> &topics, QPaintDevice *device, QSizeF pageSize);
    GuideBody(const GuideBody &) = delete;
    GuideBody &operator=(const GuideBody &) = delete;

    int pageCount() const;
    int firstPageOf(qsizetype topic) const;  // body pages count from 0
    qsizetype topicOnPage(int page) const;
    // Paints body page `page` with its top left corner at `topLeft`.
    void paintPage(QPainter &painter, int page, QPointF topLeft) const;

private:
    struct Heading {
        QRectF titleRect; // in document coordinates
        int page;
    };

    void build(const QList<HelpTopic> &topics);
    void locateHeadings();

    QTextDocument m_document;
    QList<QTextBlock> m_titleBlocks;
    QList<Heading> m_headings;
};
