/*
 * Tests the report Template: finding objects and bands by name in any case, splitting memo text
 * into lines on every line-break style, word wrap versus clipping in a memo, how lines and filled
 * rectangles are drawn, and that prepare() takes a snapshot of the template. Each test builds a
 * template and then checks either the prepared objects or the dark pixels of a page drawn by
 * Report::renderPage. A new temporary program folder is created before every test.
 */
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/ReportError.h"
#include "reports/ResultListReport.h"
#include "reports/Template.h"
#include "tests/reports/ReportProbe.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using InkProbe::darkPixelsIn;
using Report::Object;
using Report::ObjectKind;

namespace {

// An A4 portrait page without margins, so object positions are sheet positions.
Report::Template bareTemplate(QList<Object> objects)
{
    Report::Template t;
    t.name = u"Prova"_s;
    // Zero margins keep each object's rectangle equal to its place on the sheet, and the pixel
    // probes below depend on that.
    t.page = {u"Page1"_s, QPageSize::A4, QPageLayout::Portrait, 0};
    t.objects = std::move(objects);
    return t;
}

Object memo(const QRectF &rect, bool wordWrap)
{
    // The mixed-case name "txtProva" lets the tests reach it as "txtprova" and so exercise
    // case-insensitive lookup; the font is Arial 10 pt, black, aligned top-left.
    return {ObjectKind::Memo, u"txtProva"_s, rect, {}, {{u"Arial"_s, Report::points(10)}, Qt::black, Qt::AlignLeft | Qt::AlignTop, wordWrap}};
}

} // namespace

class TestReportTemplate : public QObject
{
    Q_OBJECT

private:
    // Replaced in init() for every test, which releases the previous folder.
    std::unique_ptr<TempProgramFolder> folder;

private slots:
    void init() { folder = std::make_unique<TempProgramFolder>(); }

    void namesAreFoundWithoutRegardToCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isObject");
        QTest::addColumn<bool>("isBand");
        // Each name is looked up in the result-list report's own template in a different case;
        // "txtNessuno" matches nothing there.
        QTest::newRow("memo in a band") << u"TXTRIEPILOGO"_s << true << false;
        QTest::newRow("band") << u"masterdata"_s << false << true;
        QTest::newRow("footer band") << u"FOOTER"_s << false << true;
        QTest::newRow("unknown") << u"txtNessuno"_s << false << false;
    }

    void namesAreFoundWithoutRegardToCase()
    {
        QFETCH(QString, name);
        QFETCH(bool, isObject);
        QFETCH(bool, isBand);
        Report::ResultListReport report;
        Report::Template &t = report.reportTemplate();
        QCOMPARE(t.findObject(name) != nullptr, isObject);
        QCOMPARE(t.findBand(name) != nullptr, isBand);
        // setHeight on a found name changes the object's rect height or the band's height,
        // depending on which lookup succeeded; an unknown name makes each setter throw
        // Report::Error.
        if (isObject || isBand) {
            t.setHeight(name, 42);
            QCOMPARE(isObject ? t.findObject(name)->rect.height() : t.findBand(name)->height, 42.0);
        } else {
            QVERIFY_THROWS_EXCEPTION(Report::Error, t.setHeight(name, 42));
            QVERIFY_THROWS_EXCEPTION(Report::Error, t.setLines(name, {}));
            QVERIFY_THROWS_EXCEPTION(Report::Error, t.setPicture(name, QImage()));
        }
    }

    void textWithLineBreaksBecomesLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << u"uno\r\ndue"_s << QStringList{u"uno"_s, u"due"_s};
        QTest::newRow("LF") << u"uno\ndue"_s << QStringList{u"uno"_s, u"due"_s};
        QTest::newRow("CR") << u"uno\rdue"_s << QStringList{u"uno"_s, u"due"_s};
        // Square brackets stay as literal text and are not treated as fields.
        QTest::newRow("brackets") << u"[DATE] e [Nome]"_s << QStringList{u"[DATE] e [Nome]"_s};
    }

    void textWithLineBreaksBecomesLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        Report::Template t = bareTemplate({memo(QRectF(10, 10, 200, 40), false)});
        t.setText(u"txtprova", text);
        QCOMPARE(t.object(u"txtProva").lines, lines);
    }

    void wordWrapIsAMemoChoice_data()
    {
        QTest::addColumn<bool>("wordWrap");
        QTest::newRow("wraps") << true;
        QTest::newRow("cut") << false;
    }

    void wordWrapIsAMemoChoice()
    {
        QFETCH(bool, wordWrap);
        const QRectF box(20, 20, 120, 60);
        Report::Template t = bareTemplate({memo(box, wordWrap)});
        t.setText(u"txtProva", u"parole parole parole parole parole parole parole"_s);
        const QImage page = Report::renderPage(*t.prepare(), 0);
        // Second row of the box: ink only when the text wraps; nothing ever outside the box.
        QCOMPARE(darkPixelsIn(page, QRectF(box.left(), box.top() + 20, box.width(), 20)) > 0, wordWrap);
        // A 300-pixel strip that starts just past the right edge (x 141) must stay blank, because
        // the text is clipped to the box.
        QCOMPARE(darkPixelsIn(page, QRectF(box.right() + 1, box.top(), 300, box.height())), 0);
    }

    void linesAndRectanglesAreDrawnOnTheirBoxes()
    {
        // A line has zero height (or zero width); the rectangle gets black in both colour slots,
        // and the test below expects it filled solid.
        Object horizontal{ObjectKind::Line, u"Line1"_s, QRectF(50, 100, 200, 0), {QColor(), Qt::black}};
        Object vertical{ObjectKind::Line, u"Line2"_s, QRectF(300, 50, 0, 200), {QColor(), Qt::black}};
        Object filled{ObjectKind::Rectangle, u"Shape1"_s, QRectF(400, 50, 100, 40), {Qt::black, Qt::black}};
        const QImage page = Report::renderPage(*bareTemplate({horizontal, vertical, filled}).prepare(), 0);
        // The strip spans y 99 to 101 across x 60 to 240, which is 10 pixels in from each end; at
        // least 180 dark pixels means roughly one for each column.
        QVERIFY(darkPixelsIn(page, QRectF(60, 99, 180, 2)) >= 180);
        QCOMPARE(darkPixelsIn(page, QRectF(60, 103, 180, 20)), 0);
        QVERIFY(darkPixelsIn(page, QRectF(299, 60, 2, 180)) >= 180);
        // All 100 x 40 = 4000 pixels inside the rectangle are dark, and the 20-pixel strip
        // starting 2 below it is empty.
        QCOMPARE(darkPixelsIn(page, QRectF(400, 50, 100, 40)), 100 * 40);
        QCOMPARE(darkPixelsIn(page, QRectF(400, 92, 100, 20)), 0);
    }

    void preparedPagesDoNotFollowLaterChanges()
    {
        Report::Template t = bareTemplate({memo(QRectF(10, 10, 200, 40), false)});
        t.setText(u"txtProva", u"prima"_s);
        // This is prepared before the later setText and setOrientation calls; the checks below
        // show it keeps "prima" and Portrait, while a new prepare() picks up Landscape.
        const auto first = t.prepare();
        t.setText(u"txtProva", u"dopo"_s);
        t.setOrientation(QPageLayout::Landscape);
        QCOMPARE(first->objectsOn(0).constFirst().joinedText(), u"prima"_s);
        QCOMPARE(first->pageLayout().orientation(), QPageLayout::Portrait);
        QCOMPARE(t.prepare()->pageLayout().orientation(), QPageLayout::Landscape);
    }
};

QTEST_MAIN(TestReportTemplate)
#include "tst_report_template.moc"
