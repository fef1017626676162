/*
 * Checks the lesson sheet: LessonSheetTexts values go through Report::prepareLessonSheet into a
 * single portrait A4 report. Its named objects are checked for trimmed text and place, then
 * rendered to images and probed for dark, white or coloured pixels, or written to PDF and read
 * back as page text and words. Places are given in millimetres from the sheet's corner and turned
 * into report pixels by mmRect. Renders at 192 are at twice the default scale, which is why every
 * rectangle used on them is doubled. Text on the blue bars is white ink, and text on white or
 * beige is black ink; an empty sheet serves as the baseline.
 */
#include "reports/LessonSheet.h"
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/Template.h"
#include "tests/reports/ReportProbe.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using InkProbe::darkPixelsIn;
using Report::LessonSheetTexts;

namespace {

// 96 / 25.4 ≈ 3.7795 px per millimetre, so for example 200 mm becomes about 755.9 px.
constexpr double kPixelsPerMm = 96 / 25.4;

QRectF mmRect(double left, double top, double width, double height)
{
    return QRectF(left * kPixelsPerMm, top * kPixelsPerMm, width * kPixelsPerMm, height * kPixelsPerMm);
}

// Millimetre rectangles pass through floating-point scaling, so the four edges are compared within
// 0.01 px instead of exactly.
bool near(const QRectF &a, const QRectF &b)
{
    return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
           && qAbs(a.height() - b.height()) < 0.01;
}

// This chooses which pixel test counts a value's text: dark pixels or white pixels.
enum class Ink { Black, White };

// Each filled object: where it must lie on the sheet (millimetres from the corner), how its text
// is inked, and the text it must hold for distinctTexts().
struct ExpectedValue {
    const char16_t *object;
    double left, top, width, height;
    Ink ink;
    const char16_t *printed;
};

// The expected partecipanti text shows that CR LF pairs become single line feeds and that blank
// lines at both ends are dropped.
const ExpectedValue kValues[] = {
    {u"lblNome", 10.0, 10.4, 163.0, 3.4, Ink::Black, u"CORSO BASE"},
    {u"txtPagina", 175.0, 10.4, 25.0, 3.4, Ink::Black, u"Lezione n. 12"},
    {u"txtTipo", 39.0, 17.2, 110.0, 3.8, Ink::White, u"IMPASTI"},
    {u"txtData", 168.0, 17.2, 29.0, 3.8, Ink::White, u"03/02/2026"},
    {u"txtOraInizio", 35.0, 24.8, 14.0, 3.8, Ink::White, u"09:00"},
    {u"txtOraFine", 75.0, 24.8, 14.0, 3.8, Ink::White, u"12:30"},
    {u"txtLocation", 115.0, 24.8, 82.0, 3.8, Ink::White, u"LABORATORIO"},
    {u"txtPartecipanti", 13.0, 42.0, 184.0, 217.8, Ink::Black, u"ROSSI MARIO\nBIANCHI ANNA"},
    {u"txtIstruttore", 40.0, 267.2, 93.0, 3.8, Ink::White, u"VERDI LUCA"},
    {u"txtTotale", 169.0, 267.2, 29.0, 3.8, Ink::White, u"2"},
    {u"txtNote", 12.0, 283.0, 186.0, 3.8, Ink::Black, u"PORTARE IL GREMBIULE"},
};

// Every value with blanks around it, as a workspace may hold it.
LessonSheetTexts distinctTexts()
{
    // The blanks mix spaces, tabs and CR LF pairs, at the start, at the end or both.
    LessonSheetTexts t;
    t.courseName = u"  CORSO BASE "_s;
    t.recordNumber = u" 12"_s;
    t.tipo = u"IMPASTI  "_s;
    t.data = u"03/02/2026"_s;
    t.oraInizio = u" 09:00"_s;
    t.oraFine = u"12:30 "_s;
    t.istruttore = u"\tVERDI LUCA"_s;
    t.partecipanti = u"\r\nROSSI MARIO\r\nBIANCHI ANNA\r\n\r\n"_s;
    t.totale = u"2 "_s;
    t.location = u" LABORATORIO"_s;
    t.note = u"PORTARE IL GREMBIULE   "_s;
    return t;
}

// Only page 0 is searched, and any name that is not found exactly once stops the run through
// qFatal.
const Report::Object &only(const Report::PreparedReport &report, QStringView name)
{
    const auto found = report.find(0, name);
    if (found.size() != 1)
        qFatal("expected exactly one object named %s", qPrintable(name.toString()));
    return *found.constFirst();
}

int whitePixelsIn(const QImage &image, const QRectF &area)
{
    int count = 0;
    // toAlignedRect rounds outward, and the intersection keeps the loops on the image, so an area
    // hanging off the page counts only its visible part.
    const QRect pixels = area.toAlignedRect() & image.rect();
    // QRect bottom() and right() are inclusive, hence the <= in both loops.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            count += InkProbe::white(image.pixel(x, y)) ? 1 : 0;
    return count;
}

int inkIn(const QImage &page, const QRectF &area, Ink ink)
{
    return ink == Ink::Black ? darkPixelsIn(page, area) : whitePixelsIn(page, area);
}

QColor colourAt(const QImage &page, double xMm, double yMm)
{
    // The millimetre point is scaled at the default resolution and rounded to the nearest pixel by
    // toPoint().
    return QColor(page.pixel(QPointF(xMm * kPixelsPerMm, yMm * kPixelsPerMm).toPoint()));
}

} // namespace

class TestLessonSheet : public QObject
{
    Q_OBJECT

private slots:
    void eachValueIsTrimmedIntoItsBox();
    void eachValueIsPaintedInsideItsBox();
    void valuesReachThePdfWithoutDesignTexts();
    void framesAndBoxesAreAtTheirPlaces_data();
    void framesAndBoxesAreAtTheirPlaces();
    void newLessonHasNoNumber();
    void blankFieldsPrintEmpty();
    void participantsWrapAndAreCutAtTheBoxEdge();
    void longLinesAreCutAtTheRightEdge();
    void sheetIsOnePortraitPageWithoutMargins();

    void init() { m_folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

void TestLessonSheet::eachValueIsTrimmedIntoItsBox()
{
    const auto report = Report::prepareLessonSheet(distinctTexts());
    for (const ExpectedValue &value : kValues) {
        const QString name = QString::fromUtf16(value.object);
        const Report::Object &object = only(*report, name);
        QCOMPARE(object.joinedText(), QString::fromUtf16(value.printed));
        QVERIFY2(near(object.rect, mmRect(value.left, value.top, value.width, value.height)), qPrintable(name));
    }
}

void TestLessonSheet::eachValueIsPaintedInsideItsBox()
{
    const auto filled = Report::prepareLessonSheet(distinctTexts());
    const auto empty = Report::prepareLessonSheet(LessonSheetTexts());
    const QImage page = Report::renderPage(*filled, 0, 192);
    const QImage blank = Report::renderPage(*empty, 0, 192);
    for (const ExpectedValue &value : kValues) {
        const QString name = QString::fromUtf16(value.object);
        const QRectF box = mmRect(value.left, value.top, value.width, value.height);
        // Both pages are rendered at 192, so the box's position and size are doubled to match.
        const QRectF onImage(box.topLeft() * 2, box.size() * 2);
        const int inked = inkIn(page, onImage, value.ink);
        const int inkedEmpty = inkIn(blank, onImage, value.ink);
        // "Lezione n. " stays on the empty sheet; the number adds to it.
        QVERIFY2(inked > inkedEmpty, qPrintable(name));
        // The page number box is the only one whose empty version already has ink; every other box
        // must start blank.
        if (name != u"txtPagina"_s)
            QVERIFY2(inkedEmpty == 0, qPrintable(name));
    }
}

void TestLessonSheet::valuesReachThePdfWithoutDesignTexts()
{
    LessonSheetTexts texts = distinctTexts();
    // The bracketed word must be printed as written rather than replaced by the total.
    texts.note = u"[Totale] da verificare"_s;
    const QString pdf = m_folder->file(u"lezione.pdf"_s);
    QVERIFY(Report::writePdf(*Report::prepareLessonSheet(texts), pdf));
    const QStringList pages = PdfProbe::pageTexts(pdf);
    QCOMPARE(pages.size(), 1);
    for (const QString &printed : {u"CORSO BASE"_s, u"Lezione n. 12"_s, u"TIPO LEZIONE:"_s, u"IMPASTI"_s,
                                   u"ORA INIZIO:"_s, u"ORA FINE:"_s, u"LOCATION:"_s, u"PARTECIPANTI:"_s,
                                   u"ROSSI MARIO"_s, u"BIANCHI ANNA"_s, u"ISTRUTTORE:"_s, u"Totale presenti:"_s,
                                   u"NOTE:"_s, u"[Totale] da verificare"_s})
        QVERIFY2(pages[0].contains(printed), qPrintable(printed));
    for (const QString &design : {u"NOME CORSO"_s, u"000000"_s, u"DENOMINAZIONE"_s, u"GG/MM/AAAA"_s, u"HH:MM"_s,
                                  u"Descrizione Location"_s, u"Nome Istruttore"_s})
        QVERIFY2(!pages[0].contains(design), qPrintable(design));

    // Page number and total are right-aligned in their boxes.
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    const auto number = PdfProbe::wordsMatching(words, u"12"_s);
    QCOMPARE(number.size(), 1);
    // The page number box ends at 175 + 25 = 200 mm, about 755.9 px, and its right edge must be
    // within 2 px of that.
    QVERIFY(qAbs(number[0].box.right() - 200 * kPixelsPerMm) < 2);
    const auto total = PdfProbe::wordsMatching(words, u"2"_s);
    QCOMPARE(total.size(), 1);
    // The total box ends at 169 + 29 = 198 mm, about 748.3 px.
    QVERIFY(qAbs(total[0].box.right() - 198 * kPixelsPerMm) < 2);
}

void TestLessonSheet::framesAndBoxesAreAtTheirPlaces_data()
{
    QTest::addColumn<double>("x");   // millimetres from the sheet's corner
    QTest::addColumn<double>("y");
    QTest::addColumn<QColor>("colour");
    // Each row is a point in millimetres together with the colour the empty sheet must show there.
    const QColor blue(0x64, 0x95, 0xED);
    const QColor beige(0xF5, 0xF5, 0xDC);
    // 149.5 mm lies past the end of txtTipo (39 + 110 = 149 mm), so the bar itself must show
    // there, not the text.
    QTest::newRow("type bar, right end") << 149.5 << 19.0 << blue;
    QTest::newRow("date bar") << 198.5 << 19.0 << blue;
    QTest::newRow("start time bar") << 50.5 << 29.0 << blue;
    QTest::newRow("end time bar") << 90.5 << 29.0 << blue;
    QTest::newRow("location bar") << 198.5 << 24.0 << blue;
    QTest::newRow("participants bar") << 150.0 << 37.5 << blue;
    QTest::newRow("participants box, margin") << 11.8 << 150.0 << beige;
    QTest::newRow("participants box, inside") << 150.0 << 250.0 << beige;
    QTest::newRow("instructor bar") << 134.5 << 266.5 << blue;
    QTest::newRow("total bar") << 137.5 << 266.5 << blue;
    QTest::newRow("notes bar") << 198.5 << 280.5 << blue;
    QTest::newRow("notes box") << 198.0 << 286.8 << beige;
    // At 151 mm the probe falls in the white gap just to the right of the type bar's end.
    QTest::newRow("between the bars") << 151.0 << 19.0 << QColor(Qt::white);
    QTest::newRow("outside the frame") << 5.0 << 150.0 << QColor(Qt::white);
}

void TestLessonSheet::framesAndBoxesAreAtTheirPlaces()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QColor, colour);
    // The sheet is rendered empty so that no text can cover a probe point.
    const QImage page = Report::renderPage(*Report::prepareLessonSheet(LessonSheetTexts()), 0);
    QCOMPARE(colourAt(page, x, y), colour);
}

void TestLessonSheet::newLessonHasNoNumber()
{
    LessonSheetTexts texts = distinctTexts();
    // A blank number is trimmed to nothing, leaving the fixed prefix together with its trailing
    // space.
    texts.recordNumber = u"   "_s;
    QCOMPARE(only(*Report::prepareLessonSheet(texts), u"txtPagina").joinedText(), u"Lezione n. "_s);
}

void TestLessonSheet::blankFieldsPrintEmpty()
{
    LessonSheetTexts texts;
    // Every text field except recordNumber gets only blanks and line breaks, which must all trim
    // away.
    for (QString *field : {&texts.courseName, &texts.tipo, &texts.data, &texts.oraInizio, &texts.oraFine,
                           &texts.istruttore, &texts.partecipanti, &texts.totale, &texts.location, &texts.note})
        *field = u"  \r\n \t "_s;
    const auto report = Report::prepareLessonSheet(texts);
    for (const ExpectedValue &value : kValues)
        if (QStringView(value.object) != u"txtPagina")
            QVERIFY2(only(*report, value.object).joinedText().isEmpty(), qPrintable(QString::fromUtf16(value.object)));
    // The frame lines are all that is dark below the heading line.
    const QImage page = Report::renderPage(*report, 0);
    // The area from 11 to 199 mm across and 16 to 288 mm down stays inside the frame lines at 9.7,
    // 199.7, 14.5 and 288.9 mm that are checked in sheetIsOnePortraitPageWithoutMargins.
    QCOMPARE(darkPixelsIn(page, mmRect(11, 16, 188, 272)), 0);
}

void TestLessonSheet::participantsWrapAndAreCutAtTheBoxEdge()
{
    LessonSheetTexts texts;
    // One long line (it must wrap, not run out of the box) and far more lines than fit.
    QStringList lines{QStringList(40, u"Esposito Gennaro (cel. 333 1234567)"_s).join(u", "_s)};
    for (int i = 0; i < 150; ++i)
        lines << u"Partecipante numero %1 (cel. 333 00000%1)"_s.arg(i);
    texts.partecipanti = lines.join(u"\r\n"_s);
    const auto report = Report::prepareLessonSheet(texts);
    // The overflow is cut off inside the box instead of spilling onto a second page.
    QCOMPARE(report->pageCount(), 1);
    const QImage page = Report::renderPage(*report, 0, 192);
    const QRectF memo = mmRect(13.0, 42.0, 184.0, 217.8);
    const auto onImage = [](const QRectF &r) { return QRectF(r.topLeft() * 2, r.size() * 2); };
    // The long line wrapped onto a second and third line, right up to the box's right edge.
    QVERIFY(darkPixelsIn(page, onImage(mmRect(13.0, 46.0, 184.0, 6.0))) > 0);
    QVERIFY(darkPixelsIn(page, onImage(mmRect(185.0, 42.0, 12.0, 8.0))) > 0);
    // Nothing right of the memo, nothing between its lower edge and the box's, nothing below.
    QCOMPARE(darkPixelsIn(page, onImage(mmRect(197.3, 40.0, 1.5, 222.0))), 0);
    // The memo ends at 42 + 217.8 = 259.8 mm and the box at 262.8 mm; the band between them,
    // trimmed by 1 px at each end, must hold no ink.
    QCOMPARE(darkPixelsIn(page, onImage(QRectF(memo.left(), memo.bottom() + 1, memo.width(),
                                               mmRect(0, 0, 0, 262.8 - 259.8).height() - 2))), 0);
    // The box is full down to its lower edge.
    QVERIFY(darkPixelsIn(page, onImage(QRectF(memo.left(), memo.bottom() - 12, memo.width(), 11))) > 0);
}

void TestLessonSheet::longLinesAreCutAtTheRightEdge()
{
    LessonSheetTexts texts;
    texts.courseName = QString(200, u'W');
    texts.tipo = QString(200, u'W');
    texts.note = QString(300, u'W');
    texts.istruttore = QString(200, u'W');
    const QImage page = Report::renderPage(*Report::prepareLessonSheet(texts), 0, 192);
    const auto onImage = [](const QRectF &r) { return QRectF(r.topLeft() * 2, r.size() * 2); };
    // Notes: ink up to the right edge of its box, none past it, one line only.
    QVERIFY(darkPixelsIn(page, onImage(mmRect(196.0, 283.2, 1.8, 3.4))) > 0);
    QCOMPARE(darkPixelsIn(page, onImage(mmRect(198.3, 281.9, 0.6, 5.8))), 0);
    // Course name: cut at 173 mm, before the page number's box.
    QVERIFY(darkPixelsIn(page, onImage(mmRect(171.0, 10.5, 1.8, 3.2))) > 0);
    QCOMPARE(darkPixelsIn(page, onImage(mmRect(173.3, 10.0, 1.5, 4.0))), 0);
    // Type: white ink stops at 149 mm, the bar's right end is plain blue.
    QVERIFY(whitePixelsIn(page, onImage(mmRect(147.5, 17.4, 1.3, 3.4))) > 0);
    QCOMPARE(whitePixelsIn(page, onImage(mmRect(149.3, 16.2, 0.6, 5.6))), 0);
    // Instructor: stops at 133 mm.
    QCOMPARE(whitePixelsIn(page, onImage(mmRect(133.3, 266.2, 1.5, 5.6))), 0);
}

void TestLessonSheet::sheetIsOnePortraitPageWithoutMargins()
{
    Report::Template sheet = Report::lessonSheetTemplate();
    QCOMPARE(sheet.name, u"Scheda Lezione"_s);
    // Asking for landscape must be overridden, because the report is expected to come out
    // portrait.
    sheet.setOrientation(QPageLayout::Landscape);
    const auto report = Report::prepareLessonSheet(sheet, distinctTexts());
    QCOMPARE(report->pageCount(), 1);
    QCOMPARE(report->pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(report->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(report->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(0, 0, 0, 0));
    // The frame: its four lines at their places.
    const QImage page = Report::renderPage(*report, 0);
    QVERIFY(darkPixelsIn(page, mmRect(100, 14.5, 1, 0.6)) > 0);
    QVERIFY(darkPixelsIn(page, mmRect(100, 288.9, 1, 0.6)) > 0);
    QVERIFY(darkPixelsIn(page, mmRect(9.7, 150, 0.6, 1)) > 0);
    QVERIFY(darkPixelsIn(page, mmRect(199.7, 150, 0.6, 1)) > 0);
    QCOMPARE(darkPixelsIn(page, mmRect(201, 100, 9, 1)), 0);
}

QTEST_MAIN(TestLessonSheet)
#include "tst_lesson_sheet.moc"
