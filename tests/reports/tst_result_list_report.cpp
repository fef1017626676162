#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/ResultListReport.h"
#include "tests/reports/ReportProbe.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using Report::PreparedReport;
using Report::ResultListReport;
using InkProbe::darkPixelsIn;

namespace {

// A4 landscape with 10 mm margins, in report pixels.
constexpr double kMargin = 10 * 96 / 25.4;
constexpr double kPrintableBottom = 793.70 - kMargin;
constexpr double kTitleHeight = 30.24;
constexpr double kPitch = 12.822;
const QDateTime kPrintedAt(QDate(2026, 3, 7), QTime(9, 5, 7));
const QString kStamp = u"Stampa eseguita in data 07/03/2026 alle ore 09:05:07"_s;

// Lines with a token of their own ("RIGA0001"), columns made of blanks and a bracketed field.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << u"RIGA%1   Rossi Mario          [Corso A]  01/02/2026"_s.arg(i, 4, 10, QChar(u'0'));
    return lines;
}

// The lines printed on each page, read back from the prepared pages.
QList<QStringList> linesPerPage(const PreparedReport &report)
{
    QList<QStringList> pages;
    for (int page = 0; page < report.pageCount(); ++page) {
        QStringList lines;
        for (const Report::Object *piece : report.find(page, u"txtRiepilogo"))
            lines << piece->lines;
        pages << lines;
    }
    return pages;
}

} // namespace

class TestResultListReport : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndBreaks_data();
    void pagesAndBreaks();
    void emptyListPrintsTitleEmptyBodyAndStamp();
    void threePagesInPdf();
    void printingTwiceKeepsOnlyTheNewPrint();
    void closingLinesFollowTheList();
    void longLineIsCutAtTheMemoEdge();
    void textIsAsWideInPdfAsOnImage_data();
    void textIsAsWideInPdfAsOnImage();

    void init() { m_folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

void TestResultListReport::pagesAndBreaks_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("perPage");

    QTest::newRow("empty") << 0 << QList<int>{0};
    QTest::newRow("one line") << 1 << QList<int>{1};
    // 50 lines, the gap and the stamp still fit under the title.
    QTest::newRow("full page with stamp") << 50 << QList<int>{50};
    // The lines fit but the stamp does not: it goes alone to the next page.
    QTest::newRow("stamp pushed over") << 51 << QList<int>{51, 0};
    QTest::newRow("first page full") << 53 << QList<int>{53, 0};
    QTest::newRow("one line over") << 54 << QList<int>{53, 1};
    // Later pages have no title and take 56 lines.
    QTest::newRow("three pages") << 129 << QList<int>{53, 56, 20};
    QTest::newRow("second page full") << 109 << QList<int>{53, 56, 0};
}

void TestResultListReport::pagesAndBreaks()
{
    QFETCH(int, lineCount);
    QFETCH(QList<int>, perPage);

    const QStringList lines = numberedLines(lineCount);
    const auto report = Report::prepareResultList(u"Titolo"_s, lines, {}, kPrintedAt);
    QCOMPARE(report->pageCount(), perPage.size());

    const QList<QStringList> printed = linesPerPage(*report);
    QStringList all;
    for (int page = 0; page < report->pageCount(); ++page) {
        QCOMPARE(printed[page].size(), perPage[page]);
        all << printed[page];
        // Title on the first page only, stamp on the last only.
        QCOMPARE(report->find(page, u"txtTitolo").size(), page == 0 ? 1 : 0);
        QCOMPARE(report->find(page, u"txtPagina").size(), page == report->pageCount() - 1 ? 1 : 0);
        // Nothing reaches below the printable area.
        for (const Report::Object &object : report->objectsOn(page))
            QVERIFY2(object.rect.bottom() <= kPrintableBottom + 0.01, qPrintable(object.name));
    }
    QCOMPARE(all, lines);

    // The stamp follows the last line (and the 10-pixel gap below the lines when there is room).
    const Report::Object *stamp = report->find(report->pageCount() - 1, u"txtPagina").constFirst();
    const auto lastPieces = report->find(report->pageCount() - 1, u"txtRiepilogo");
    if (!lastPieces.isEmpty())
        QVERIFY(stamp->rect.top() >= lastPieces.constLast()->rect.bottom() + 10 + 7.56 - 0.01);
    // Continuation pieces start at the top of the printable area.
    for (int page = 1; page < report->pageCount(); ++page) {
        const auto pieces = report->find(page, u"txtRiepilogo");
        if (!pieces.isEmpty() && !pieces.constFirst()->lines.isEmpty())
            QCOMPARE(pieces.constFirst()->rect.top(), kMargin);
    }
}

void TestResultListReport::emptyListPrintsTitleEmptyBodyAndStamp()
{
    const auto report = Report::prepareResultList(u"Riepilogo schede iscritti in archivio"_s, {}, {}, kPrintedAt);
    QCOMPARE(report->pageCount(), 1);

    const Report::Object *body = report->find(0, u"txtRiepilogo").constFirst();
    QCOMPARE(body->rect.height(), 0.0);
    // Title band, then an empty body 10 pixels high, then the footer band with the stamp 7.56 down.
    const Report::Object *stamp = report->find(0, u"txtPagina").constFirst();
    QVERIFY(qAbs(stamp->rect.top() - (kMargin + kTitleHeight + 10 + 7.56)) < 0.01);

    const QString pdf = m_folder->file(u"vuoto.pdf"_s);
    QVERIFY(Report::writePdf(*report, pdf));
    const QStringList pages = PdfProbe::pageTexts(pdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages[0].contains(u"Riepilogo schede iscritti in archivio"_s));
    QVERIFY(pages[0].contains(kStamp));
    // The design-time texts never reach paper.
    QVERIFY(!pages[0].contains(u"[DATE]"_s));
}

void TestResultListReport::threePagesInPdf()
{
    QStringList lines = numberedLines(129);
    lines[70] = u"RIGA0071   testo [DATE] e [Studente] stampati tali e quali"_s;
    const auto report = Report::prepareResultList(u"Lezioni da confermare per [Corso]"_s, lines, {}, kPrintedAt);
    const QString pdf = m_folder->file(u"tre.pdf"_s);
    QVERIFY(Report::writePdf(*report, pdf));

    const QStringList pages = PdfProbe::pageTexts(pdf);
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages[0].contains(u"Lezioni da confermare per [Corso]"_s));
    QVERIFY(!pages[1].contains(u"Lezioni da confermare"_s));
    QVERIFY(!pages[2].contains(u"Lezioni da confermare"_s));
    QCOMPARE(pages[0].count(u"Stampa eseguita"_s) + pages[1].count(u"Stampa eseguita"_s), 0);
    QCOMPARE(pages[2].count(kStamp), 1);
    QVERIFY(pages[1].contains(u"testo [DATE] e [Studente] stampati tali e quali"_s));

    // Every line once, on its page, in order; the columns keep their blanks.
    const QList<int> firstOnPage{1, 54, 110, 130};
    for (int page = 0; page < 3; ++page) {
        qsizetype at = 0;
        for (int n = firstOnPage[page]; n < firstOnPage[page + 1]; ++n) {
            const QString token = u"RIGA%1"_s.arg(n, 4, 10, QChar(u'0'));
            const qsizetype found = pages[page].indexOf(token, at);
            QVERIFY2(found >= at, qPrintable(token));
            at = found + token.size();
        }
    }

    // The blanks keep the columns: in the fixed-pitch font each word starts at its column.
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    const auto first = PdfProbe::wordsMatching(words, u"RIGA0001"_s);
    QCOMPARE(first.size(), 1);
    const double advance = first[0].box.width() / 8;
    const QList<QPair<QString, int>> columns{{u"Rossi"_s, 11}, {u"[Corso"_s, 32}, {u"01/02/2026"_s, 43}};
    for (const auto &[text, column] : columns) {
        const auto found = PdfProbe::wordsMatching(words, text);
        QVERIFY(!found.isEmpty());
        QVERIFY2(qAbs(found[0].box.left() - (first[0].box.left() + column * advance)) < 1, qPrintable(text));
    }

    // On the sheet: the stamp lies below the last line of the last page.
    const auto last = PdfProbe::wordsMatching(words, u"RIGA0129"_s);
    const auto stamp = PdfProbe::wordsMatching(words, u"Stampa"_s);
    QCOMPARE(last.size(), 1);
    QCOMPARE(stamp.size(), 1);
    QCOMPARE(stamp[0].page, 2);
    QVERIFY(stamp[0].box.top() > last[0].box.bottom() + 10);
    // The first line of page 2 sits at the top margin.
    const auto topOfSecond = PdfProbe::wordsMatching(words, u"RIGA0054"_s);
    QCOMPARE(topOfSecond.size(), 1);
    QVERIFY(qAbs(topOfSecond[0].box.top() - kMargin) < kPitch);
}

void TestResultListReport::printingTwiceKeepsOnlyTheNewPrint()
{
    ResultListReport report;
    const auto first = report.prepare(u"Primo"_s, {u"VECCHIA1"_s, u"VECCHIA2"_s}, {}, kPrintedAt);
    const QDateTime later(QDate(2026, 3, 8), QTime(17, 30, 0));
    const auto second = report.prepare(u"Secondo"_s, {u"NUOVA1"_s}, {}, later);

    const QString pdf = m_folder->file(u"seconda.pdf"_s);
    QVERIFY(Report::writePdf(*second, pdf));
    const QString text = PdfProbe::pageTexts(pdf).join(u'\n');
    QVERIFY(text.contains(u"Secondo"_s));
    QVERIFY(text.contains(u"NUOVA1"_s));
    QVERIFY(text.contains(u"Stampa eseguita in data 08/03/2026 alle ore 17:30:00"_s));
    QVERIFY(!text.contains(u"VECCHIA"_s));
    QVERIFY(!text.contains(u"Primo"_s));
    QVERIFY(!text.contains(u"09:05:07"_s));
    // Pages prepared earlier are not changed by a later print.
    QCOMPARE(linesPerPage(*first).constFirst(), (QStringList{u"VECCHIA1"_s, u"VECCHIA2"_s}));
}

void TestResultListReport::closingLinesFollowTheList()
{
    const QStringList tests{u"12/01/2026  Pratica  Bianchi  OK"_s, u"20/01/2026  Teoria   Verdi    OK"_s};
    const QStringList closing{u"--------------------------"_s, u"TOTALE PROVE:      2"_s};
    const auto report = Report::prepareResultList(u"Prove sostenute da Rossi Mario"_s, tests, closing, kPrintedAt);
    QCOMPARE(linesPerPage(*report).constFirst(), tests + closing);
    const Report::Object *body = report->find(0, u"txtRiepilogo").constFirst();
    QVERIFY(qAbs(body->rect.height() - 4 * kPitch) < 0.001);
}

void TestResultListReport::longLineIsCutAtTheMemoEdge()
{
    const QString longLine = QString(300, u'M');
    const auto report = Report::prepareResultList(u"Titolo"_s, {longLine}, {}, kPrintedAt);
    const QImage page = Report::renderPage(*report, 0);
    const Report::Object *body = report->find(0, u"txtRiepilogo").constFirst();
    const int rowTop = int(body->rect.top()) + 1;
    const int rowBottom = int(body->rect.top() + kPitch) - 1;
    const int memoRight = int(body->rect.right());
    // Ink right up to the memo's edge, none beyond it.
    QVERIFY(darkPixelsIn(page, QRect(QPoint(memoRight - 8, rowTop), QPoint(memoRight - 1, rowBottom))) > 0);
    QCOMPARE(darkPixelsIn(page, QRect(QPoint(memoRight + 1, rowTop), QPoint(page.width() - 1, rowBottom))), 0);
    // No second line: the text does not wrap.
    QCOMPARE(darkPixelsIn(page, QRect(QPoint(0, rowBottom + 2), QPoint(page.width() - 1, rowBottom + 12))), 0);
}

void TestResultListReport::textIsAsWideInPdfAsOnImage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line");
    QTest::newRow("fixed pitch line") << u"T"_s << QString(100, u'M');
    QTest::newRow("bold title") << u"RIEPILOGOGENERALEDELLESCHEDE"_s << u"x"_s;
}

void TestResultListReport::textIsAsWideInPdfAsOnImage()
{
    QFETCH(QString, title);
    QFETCH(QString, line);
    const auto report = Report::prepareResultList(title, {line}, {}, kPrintedAt);
    const QString pdf = m_folder->file(u"larghezza.pdf"_s);
    QVERIFY(Report::writePdf(*report, pdf));
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    const QImage image = Report::renderPage(*report, 0);

    // The title is white on its grey fill, the line black on white.
    const bool isTitle = title.size() > 1;
    const QString word = isTitle ? title : line;
    const QList<PdfProbe::Word> inPdf = PdfProbe::wordsMatching(words, word);
    QCOMPARE(inPdf.size(), 1);
    const QRectF pdfBox = inPdf[0].box;
    const Report::Object *memo = report->find(0, isTitle ? u"txtTitolo" : u"txtRiepilogo").constFirst();
    const QRect row = memo->rect.toAlignedRect().adjusted(1, 1, -1, -1) & QRect(0, int(pdfBox.top()) + 2, image.width(), int(pdfBox.height()) - 4);
    const auto [left, right] = InkProbe::span(image, row, isTitle ? InkProbe::white : InkProbe::dark);
    QVERIFY(right > left);
    QVERIFY2(qAbs((right + 1 - left) - pdfBox.width()) < 3,
             qPrintable(u"image %1, pdf %2"_s.arg(right + 1 - left).arg(pdfBox.width())));
    // Both centred text and left-aligned text start where the PDF has them.
    QVERIFY2(qAbs(left - pdfBox.left()) < 2, qPrintable(u"image %1, pdf %2"_s.arg(left).arg(pdfBox.left())));
}

QTEST_MAIN(TestResultListReport)
#include "tst_result_list_report.moc"
