/*
 * Tests the student sheet report: looking up objects in studentSheetTemplate in any case, that
 * prepareStudentSheet puts each trimmed field value into the memo named "txt" plus the field at
 * its expected rectangle, that values and headings reach the PDF, and that values are drawn inside
 * framed boxes under royal-blue bars and are cut at the box edge. It also checks that the photo is
 * scaled to fit and centred, and that the result stays one A4 portrait page with 10 mm margins.
 * The kExpected table gives each box's position inside the printable area; onSheet adds the
 * margin, and the helpers work out the value memo and value box from each entry. Checks run on
 * prepared objects, on PDF text through PdfProbe, or on pixels through InkProbe.
 */
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/ReportError.h"
#include "reports/StudentSheet.h"
#include "reports/Template.h"
#include "tests/reports/ReportProbe.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using InkProbe::darkPixelsIn;
using Report::StudentSheetData;

namespace {

// 960 / 25.4 ≈ 37.795 report pixels.
constexpr double kMargin = 10 * 96 / 25.4;   // A4 portrait, 10 mm margins

// The labelled boxes as they must come out on the sheet: bar top, left and width within the
// printable area, the heading, and how far the value memo lies below the box's top.
struct ExpectedBox {
    // The data key; the memo that shows its value is named "txt" plus this key.
    const char16_t *field;
    double barTop;
    double left;
    double width;
    const char16_t *heading;
    // The Esercente and Note entries override this with 3.78.
    double valueTop = 5.29;
};

// 25 boxes in rows that share a barTop; valuesAndHeadingsReachThePdf reads entry 2 as the Sesso
// box, so the order of entries matters.
const ExpectedBox kExpected[] = {
    {u"LuogoNasc", 578.27, 3.78, 219.21, u"LUOGO DI NASCITA"},
    {u"DataNasc", 578.27, 230.55, 120.94, u"DATA DI NASCITA"},
    {u"Sesso", 578.27, 359.06, 60.47, u"SESSO"},
    {u"Indirizzo", 578.27, 427.09, 287.24, u"INDIRIZZO"},
    {u"Citta", 631.18, 3.78, 219.21, u"CITTA'"},
    {u"Cap", 631.18, 230.55, 120.94, u"CAP"},
    {u"Nazione", 631.18, 359.06, 170.08, u"NAZIONE"},
    {u"CodFisc", 631.18, 536.69, 177.64, u"CODICE FISCALE"},
    {u"Studio", 684.09, 3.78, 347.72, u"TITOLO DI STUDIO"},
    {u"Lingue", 684.09, 359.06, 355.28, u"LINGUE CONOSCIUTE"},
    {u"Esercente", 737.01, 3.78, 347.72, u"ESTREMI DOCUMENTO", 3.78},
    {u"Civile", 737.01, 359.06, 170.08, u"STATO CIVILE"},
    {u"Cittadinanza", 737.01, 536.69, 177.64, u"CITTADINANZA"},
    {u"Corso", 789.92, 3.78, 234.33, u"CORSO"},
    {u"Classe", 789.92, 245.67, 105.83, u"CLASSE"},
    {u"Inizio", 789.92, 359.06, 170.08, u"DATA INIZIO"},
    {u"Fine", 789.92, 536.69, 177.64, u"DATA FINE"},
    {u"Email", 842.84, 3.78, 170.08, u"E-MAIL"},
    {u"Tel", 842.84, 181.42, 170.08, u"TEL. CASA"},
    {u"Cel", 842.84, 359.06, 170.08, u"TEL. CELLULARE"},
    {u"DataEsame", 842.84, 536.69, 177.64, u"DATA ESAME FINALE"},
    {u"Commissione", 895.75, 3.78, 525.35, u"COMMISSIONE ESAME FINALE"},
    {u"Esito", 895.75, 536.69, 177.64, u"ESITO"},
    {u"Assenze", 948.66, 3.78, 710.55, u"ASSENZE"},
    {u"Note", 1001.58, 3.78, 710.55, u"NOTE", 3.78},
};

QRectF onSheet(double left, double top, double width, double height)
{
    // Shifts a position in the printable area onto the sheet; for example, left 3.78 becomes about
    // 41.57.
    return QRectF(kMargin + left, kMargin + top, width, height);
}

QRectF valueMemoRect(const ExpectedBox &box)
{
    // The memo is inset 3.78 on each side of its box and starts valueTop below the box's top. For
    // Sesso: left 359.06 + 3.78 = 362.84, top 578.27 + 18.90 + 5.29 = 602.46, width 60.47 − 7.56 =
    // 52.91, height 15.12, all before the margin is added.
    return onSheet(box.left + 3.78, box.barTop + 18.90 + box.valueTop, box.width - 7.56, 15.12);
}

QRectF valueBoxRect(const ExpectedBox &box)
{
    // The framed box starts 18.90 below the bar's top, is 22.68 high and has the box's full width.
    return onSheet(box.left, box.barTop + 18.90, box.width, 22.68);
}

bool near(const QRectF &a, const QRectF &b)
{
    // Each of the four values may differ by less than 0.01.
    return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
           && qAbs(a.height() - b.height()) < 0.01;
}

QString describe(const QRectF &r)
{
    // Used only to make failure messages readable.
    return u"%1,%2 %3x%4"_s.arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// A distinct value per field: its own name in capitals, with blanks around it.
StudentSheetData distinctData()
{
    StudentSheetData data;
    for (const QString &field : Report::studentSheetFieldNames())
        data.fields.insert(field, u"  "_s + field.toUpper() + u" \t"_s);
    return data;
}

const Report::Object &only(const Report::PreparedReport &report, QStringView name)
{
    // Looks only on page 0 and expects exactly one match.
    const auto found = report.find(0, name);
    Q_ASSERT(found.size() == 1);
    return *found.constFirst();
}

} // namespace

class TestStudentSheet : public QObject
{
    Q_OBJECT

private slots:
    void objectsAreFoundWithoutRegardToCase_data();
    void objectsAreFoundWithoutRegardToCase();
    void eachValueIsTrimmedIntoItsBox();
    void valuesAndHeadingsReachThePdf();
    void valuesArePaintedInsideTheirBoxes();
    void longValuesAreCutAtTheBoxEdge();
    void photoIsFittedAndCentred_data();
    void photoIsFittedAndCentred();
    void sheetIsOnePortraitPage();
    void emptyWorkspacePrintsAnEmptySheet();

    // Each test gets a new folder for its PDF, and the folder is released afterwards.
    void init() { m_folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

void TestStudentSheet::objectsAreFoundWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    // "found" is the stored name in its own case; an empty "found" means no object, and setText on
    // that name must throw Report::Error.
    QTest::newRow("memo named in lower case") << u"txtLingue"_s << u"txtlingue"_s;
    QTest::newRow("all capitals") << u"TXTSTUDENTE"_s << u"txtStudente"_s;
    QTest::newRow("picture") << u"IMGlogo"_s << u"imgLogo"_s;
    QTest::newRow("unknown") << u"txtNonEsiste"_s << QString();
}

void TestStudentSheet::objectsAreFoundWithoutRegardToCase()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    Report::Template sheet = Report::studentSheetTemplate();
    Report::Object *object = sheet.findObject(asked);
    QCOMPARE(object ? object->name : QString(), found);
    if (found.isEmpty())
        QVERIFY_THROWS_EXCEPTION(Report::Error, sheet.setText(asked, u"x"_s));
}

void TestStudentSheet::eachValueIsTrimmedIntoItsBox()
{
    const auto report = Report::prepareStudentSheet(distinctData());
    for (const ExpectedBox &box : kExpected) {
        const QString field = QString::fromUtf16(box.field);
        const Report::Object &memo = only(*report, QString(u"txt"_s + field));
        // Only the trimmed, upper-case value remains, with no padding.
        QCOMPARE(memo.joinedText(), field.toUpper());
        QVERIFY2(near(memo.rect, valueMemoRect(box)), qPrintable(field + u": "_s + describe(memo.rect)));
    }
    const Report::Object &title = only(*report, u"txtStudente");
    // distinctData also fills Studente, so the title memo shows its value.
    QCOMPARE(title.joinedText(), u"STUDENTE"_s);
    QVERIFY(near(title.rect, onSheet(7.56, 8.31, 702.99, 22.68)));
}

void TestStudentSheet::valuesAndHeadingsReachThePdf()
{
    StudentSheetData data;
    data.fields.insert(u"Studente"_s, u" Rossi Mario "_s);
    data.fields.insert(u"Lingue"_s, u"Inglese [B2]"_s);
    data.fields.insert(u"Sesso"_s, u"M"_s);
    const QString pdf = m_folder->file(u"scheda.pdf"_s);
    QVERIFY(Report::writePdf(*Report::prepareStudentSheet(data), pdf));

    const QStringList pages = PdfProbe::pageTexts(pdf);
    QCOMPARE(pages.size(), 1);
    for (const ExpectedBox &box : kExpected)
        QVERIFY2(pages[0].contains(QString::fromUtf16(box.heading)), qPrintable(QString::fromUtf16(box.heading)));
    QVERIFY(pages[0].contains(u"Inglese [B2]"_s));
    QVERIFY(!pages[0].contains(u"Nome"_s));

    // The name is centred on the title bar; the sex is centred in its box.
    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    const auto rossi = PdfProbe::wordsMatching(words, u"Rossi"_s);
    const auto mario = PdfProbe::wordsMatching(words, u"Mario"_s);
    QCOMPARE(rossi.size(), 1);
    QCOMPARE(mario.size(), 1);
    // The midpoint between the left of "Rossi" and the right of "Mario" must lie within 1.5 pixels
    // of the title bar's centre, which is at 7.56 + 702.99 / 2 inside the printable area.
    const double nameCentre = (rossi[0].box.left() + mario[0].box.right()) / 2;
    QVERIFY(qAbs(nameCentre - onSheet(7.56, 0, 702.99, 0).center().x()) < 1.5);
    const auto sex = PdfProbe::wordsMatching(words, u"M"_s);
    QCOMPARE(sex.size(), 1);
    // The first memo compared is for Sesso.
    QVERIFY(qAbs(sex[0].box.center().x() - valueMemoRect(kExpected[2]).center().x()) < 1.5);
}

void TestStudentSheet::valuesArePaintedInsideTheirBoxes()
{
    const auto report = Report::prepareStudentSheet(distinctData());
    const QImage page = Report::renderPage(*report, 0);
    const QColor royalBlue(0x41, 0x69, 0xE1);
    for (const ExpectedBox &box : kExpected) {
        const QString field = QString::fromUtf16(box.field);
        const QRectF memo = valueMemoRect(box);
        QVERIFY2(darkPixelsIn(page, memo) > 0, qPrintable(field));
        // The box is framed (its left edge is dark) and empty around the memo.
        const QRectF frame = valueBoxRect(box);
        // A 2 x 1 probe across the frame's left edge at mid-height; the 2-pixel strip 1.5 inside
        // the top edge lies above the memo, which starts about 5 pixels lower, so it must be
        // blank.
        QVERIFY2(darkPixelsIn(page, QRectF(frame.left() - 1, frame.center().y(), 2, 1)) > 0, qPrintable(field));
        QCOMPARE(darkPixelsIn(page, QRectF(frame.left() + 1.5, frame.top() + 1.5, frame.width() - 3, 2)), 0);
        // The bar's right end, past any heading, is royal blue.
        const QPoint inBar = QPointF(kMargin + box.left + box.width - 2, kMargin + box.barTop + 9).toPoint();
        QCOMPARE(QColor(page.pixel(inBar)), royalBlue);
    }
}

void TestStudentSheet::longValuesAreCutAtTheBoxEdge()
{
    StudentSheetData data;
    for (const QString &field : Report::studentSheetFieldNames())
        data.fields.insert(field, QString(300, u'W'));
    const auto report = Report::prepareStudentSheet(data);
    const QImage page = Report::renderPage(*report, 0);
    for (const ExpectedBox &box : kExpected) {
        const QRectF memo = valueMemoRect(box);
        const QRectF frame = valueBoxRect(box);
        // Ink up to the memo's right edge, none between it and the box's frame, none below.
        QVERIFY(darkPixelsIn(page, QRectF(memo.right() - 6, memo.top() + 2, 5, memo.height() - 4)) > 0);
        // The gap between the memo's right edge and the frame, and the band between the memo's
        // bottom and the frame's bottom, must both stay blank.
        QCOMPARE(darkPixelsIn(page, QRectF(memo.right() + 1, memo.top() + 1, frame.right() - memo.right() - 2,
                                           memo.height() - 2)), 0);
        QCOMPARE(darkPixelsIn(page, QRectF(memo.left() + 1, memo.bottom() + 1, memo.width() - 2,
                                           frame.bottom() - memo.bottom() - 2)), 0);
    }
}

void TestStudentSheet::photoIsFittedAndCentred_data()
{
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<QRectF>("expected");   // within the picture box, report pixels
    // The box is 710.55 x 529.13: a wide photo fills the width, a tall one the height.
    QTest::newRow("wide, enlarged") << QSize(200, 100) << QRectF(0, (529.13 - 355.275) / 2, 710.55, 355.275);
    QTest::newRow("tall, reduced") << QSize(1000, 2000) << QRectF((710.55 - 264.565) / 2, 0, 264.565, 529.13);
}

void TestStudentSheet::photoIsFittedAndCentred()
{
    QFETCH(QSize, photoSize);
    QFETCH(QRectF, expected);
    StudentSheetData data;
    data.photo = QImage(photoSize, QImage::Format_RGB32);
    data.photo.fill(QColor(0xC0, 0x10, 0x10));
    const QImage page = Report::renderPage(*Report::prepareStudentSheet(data), 0);

    // The picture box starts at (3.78, 41.57) inside the printable area.
    const QRectF photo = expected.translated(kMargin + 3.78, kMargin + 41.57);
    const auto red = [&page](QPointF at) { return QColor(page.pixel(at.toPoint())) == QColor(0xC0, 0x10, 0x10); };
    QVERIFY(red(photo.center()));
    // Points 2 pixels inside the fitted corners must be red, and points 2 pixels outside must not
    // be.
    QVERIFY(red(photo.topLeft() + QPointF(2, 2)));
    QVERIFY(red(photo.bottomRight() - QPointF(2, 2)));
    QVERIFY(!red(photo.topLeft() - QPointF(2, 2)));
    QVERIFY(!red(photo.bottomRight() + QPointF(2, 2)));
}

void TestStudentSheet::sheetIsOnePortraitPage()
{
    Report::Template sheet = Report::studentSheetTemplate();
    // The template is set to Landscape on purpose; the prepared sheet must still come out in
    // portrait.
    sheet.setOrientation(QPageLayout::Landscape);
    StudentSheetData data = distinctData();
    // Fifty lines of notes must still fit on a single page.
    data.fields.insert(u"Note"_s, QStringList(50, u"riga di note"_s).join(u"\r\n"_s));
    const auto report = Report::prepareStudentSheet(sheet, data);
    QCOMPARE(report->pageCount(), 1);
    QCOMPARE(report->pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(report->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(report->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
}

void TestStudentSheet::emptyWorkspacePrintsAnEmptySheet()
{
    const auto report = Report::prepareStudentSheet(StudentSheetData());
    for (const QString &field : Report::studentSheetFieldNames())
        QVERIFY(only(*report, QString(u"txt"_s + field)).joinedText().isEmpty());
    const QImage page = Report::renderPage(*report, 0);
    for (const ExpectedBox &box : kExpected)
        QCOMPARE(darkPixelsIn(page, valueMemoRect(box)), 0);
}

QTEST_MAIN(TestStudentSheet)
#include "tst_student_sheet.moc"
