#pragma once

// Reads back what a report put on paper: through poppler's pdftotext, the text of each page of a
// PDF and the boxes of its words, in report pixels (96 to the inch) from the sheet's top-left
// corner; and the ink of a page rendered as an image at 96 dpi.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace PdfProbe {

using namespace Qt::StringLiterals;

struct Word {
    int page;   // from 0
    QRectF box; // report pixels
    QString text;
};

inline QString run(const QStringList &arguments)
{
    QProcess process;
    process.start(u"pdftotext"_s, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One text per page, as laid out on the sheet.
inline QStringList pageTexts(const QString &pdfPath)
{
    QStringList pages = run({u"-layout"_s, pdfPath, u"-"_s}).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

inline QList<Word> words(const QString &pdfPath)
{
    const QString xhtml = run({u"-bbox"_s, pdfPath, u"-"_s});
    static const QRegularExpression tag(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<Word> found;
    int page = -1;
    constexpr double pixelsPerPoint = 96.0 / 72.0;
    for (auto it = tag.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(u"<page"_s)) {
            ++page;
            continue;
        }
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * pixelsPerPoint,
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * pixelsPerPoint);
        QString text = m.captured(5);
        text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s)
            .replace(u"&quot;"_s, u"\""_s).replace(u"&apos;"_s, u"'"_s)
            .replace(u"&amp;"_s, u"&"_s);
        found << Word{page, box, text};
    }
    return found;
}

inline QList<Word> wordsMatching(const QList<Word> &all, const QString &text)
{
    QList<Word> out;
    for (const Word &w : all)
        if (w.text == text)
            out << w;
    return out;
}

} // namespace PdfProbe

namespace InkProbe {

inline bool dark(QRgb pixel) { return qGray(pixel) < 128; }
inline bool white(QRgb pixel) { return qGray(pixel) > 200; }

inline int darkPixelsIn(const QImage &image, const QRectF &area)
{
    int count = 0;
    const QRect pixels = area.toAlignedRect() & image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += dark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

// Left and right edge (inclusive) of the pixels inside `area` that pass `isInk`.
inline QPair<int, int> span(const QImage &image, const QRect &area, bool (*isInk)(QRgb))
{
    int left = image.width();
    int right = -1;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (isInk(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

} // namespace InkProbe
