/*
 * Checks Report::PageSelection, which wraps a prepared result-list report and passes only some of
 * its pages on to Report::writePdf. A 129-line list is printed through each selection, and every
 * printed page is identified by its first numbered line.
 */
#include "reports/PageSelection.h"
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/ResultListReport.h"
#include "tests/reports/ReportProbe.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// A printer dialog's page range: pages numbered from 1, clamped to the document.
class TestPageSelection : public QObject
{
    Q_OBJECT

private slots:
    void printsOnlyTheChosenPages_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("firstLineOfEachPage");
        // 129 lines: pages start with lines 1, 54 and 110.
        QTest::newRow("all") << 1 << 3 << QStringList{u"RIGA0001"_s, u"RIGA0054"_s, u"RIGA0110"_s};
        QTest::newRow("middle") << 2 << 2 << QStringList{u"RIGA0054"_s};
        // A last page of 99 is clamped to page 3, so the selection covers pages 2 and 3.
        QTest::newRow("past the end") << 2 << 99 << QStringList{u"RIGA0054"_s, u"RIGA0110"_s};
        // A first page of 0 is treated as page 1.
        QTest::newRow("from page 0") << 0 << 1 << QStringList{u"RIGA0001"_s};
    }

    void printsOnlyTheChosenPages()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, firstLineOfEachPage);
        TempProgramFolder folder;
        QStringList lines;
        for (int i = 1; i <= 129; ++i)
            lines << u"RIGA%1"_s.arg(i, 4, 10, QChar(u'0'));
        // A fixed timestamp keeps the header text the same on every run.
        const auto report = Report::prepareResultList(u"Titolo"_s, lines, {}, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        const Report::PageSelection selection(*report, first, last);
        QCOMPARE(selection.pageCount(), firstLineOfEachPage.size());
        QCOMPARE(selection.name(), report->name());

        const QString pdf = folder.file(u"pagine.pdf"_s);
        QVERIFY(Report::writePdf(selection, pdf));
        const QStringList pages = PdfProbe::pageTexts(pdf);
        QCOMPARE(pages.size(), firstLineOfEachPage.size());
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i].split(u'\n').filter(u"RIGA"_s).constFirst().trimmed(), firstLineOfEachPage[i]);
    }

    void rangeBeyondTheDocumentHasNoPages()
    {
        const auto report = Report::prepareResultList(u"Titolo"_s, {u"una riga"_s}, {}, QDateTime::currentDateTime());
        // One line makes a single page, so a range starting at page 2 selects nothing.
        QCOMPARE(Report::PageSelection(*report, 2, 3).pageCount(), 0);
    }
};

QTEST_MAIN(TestPageSelection)
#include "tst_page_selection.moc"
