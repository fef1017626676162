/*
 * Checks the certificate report end to end. Certificate data (field texts, a border picture path
 * and an optional logo) goes with an art folder into Report::prepareCertificate. Its prepared
 * objects are then checked by name, rendered by Report::renderPage and probed at single pixels, or
 * written by Report::writePdf and read back word by word through PdfProbe. init() gives every test
 * function and every data row a fresh TempProgramFolder, and cleanup() removes it, so PDFs from
 * one run never meet another. Expected rectangles are report pixels on a sheet without margins,
 * and each test border is a frame of a single known colour.
 */
#include "assets/ProgramArt.h"
#include "reports/CertificateReport.h"
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/ReportError.h"
#include "reports/Template.h"
#include "tests/reports/ReportProbe.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using InkProbe::darkPixelsIn;
using Report::CertificateData;

namespace {

// The art of tests/data/certprint_art: each border is a plain frame of its own colour.
const QColor kRed(0xFF, 0x00, 0x00);     // bordo_01
const QColor kGreen(0x00, 0xC0, 0x00);   // bordo_03
const QColor kBlue(0x00, 0x00, 0xFF);    // bordo_10
const QPoint kOnTheFrame(10, 397);       // on the left side of every frame, at 96 dpi

// The trailing slash lets artBorder() append a design name directly, so "bordo_03" becomes the art
// folder followed by "bordo_03.svg".
QString art() { return testDataPath(u"certprint_art/"_s); }
QString artBorder(const QString &design) { return art() + design + u".svg"_s; }

// The field name is stored without the "txt" prefix; tests prepend it to find the memo object and
// use the bare name to look up the data.
struct ExpectedMemo {
    const char16_t *field;
    QRectF rect;
};

// Where each memo lies on the sheet (margins 0), report pixels.
const ExpectedMemo kMemos[] = {
    {u"DenominazioneEnte", {46.11, 147.40, 1031.81, 30.24}},
    {u"RecapitiEnte", {46.11, 177.64, 1031.81, 30.24}},
    {u"NomeAttestato", {46.11, 236.60, 1031.81, 54.43}},
    {u"NomeIntestatario", {46.11, 347.72, 1031.81, 61.98}},
    {u"DatiIntestatario", {46.11, 411.97, 1031.81, 34.02}},
    {u"MotivazioneRigo01", {46.11, 453.54, 1031.81, 37.80}},
    {u"MotivazioneRigo02", {46.11, 491.34, 1031.81, 37.80}},
    {u"Data", {433.89, 581.29, 259.28, 30.24}},
    {u"Firma01", {102.05, 684.09, 321.26, 22.68}},
    {u"Firma02", {695.43, 684.09, 321.26, 22.68}},
};

// This is the rectangle of the imgLogo object; the logo rows give their expected rectangles
// relative to its top-left corner.
const QRectF kLogoBox(147.40, 56.69, 831.50, 83.15);

// One word per field, so every word can be found again in the PDF: "Ente1", "Recapiti2", ...
CertificateData wordPerField()
{
    // Every value carries two leading blanks and a trailing blank and tab, so a test can tell
    // whether the report trimmed it.
    CertificateData data;
    const QStringList words{u"Ente1"_s, u"Recapiti2"_s, u"ATTESTATO3"_s, u"Rossi4"_s, u"Nato5"_s,
                            u"Corso6"_s, u"Esame7"_s, u"07/03/2026"_s, u"Bianchi9"_s, u"Verdi10"_s};
    // Field names and words are paired by position, so the order of certificateFieldNames()
    // decides which word lands in which field.
    const QStringList &fields = Report::certificateFieldNames();
    for (int i = 0; i < fields.size(); ++i)
        data.fields.insert(fields[i], u"  "_s + words[i] + u" \t"_s);
    // The green design is the default, so a test that wants another border has to overwrite this
    // path.
    data.borderPicture = artBorder(u"bordo_03"_s);
    return data;
}

// A missing or repeated name stops the whole run through qFatal rather than failing one check, so
// the returned reference always points at the single match.
const Report::Object &only(const Report::PreparedReport &report, int page, QStringView name)
{
    const auto found = report.find(page, name);
    if (found.size() != 1)
        qFatal("expected one %s on page %d", qPrintable(name.toString()), page);
    return *found.constFirst();
}

// Across the box; a word's height in the PDF is its font's, taller than the glyphs.
bool inside(const QRectF &word, const QRectF &box)
{
    // There is half a pixel of slack on the left and on the right, while only the word's centre
    // has to fall inside the box vertically.
    return word.left() >= box.left() - 0.5 && word.right() <= box.right() + 0.5 && box.contains(word.center());
}

// QColor built from a QRgb ignores alpha, so exact comparisons with opaque colours work on any
// image format.
QColor at(const QImage &page, QPoint point) { return QColor(page.pixel(point)); }

} // namespace

// QtTest runs these private slots in the order they are declared, with init() before each one and
// cleanup() after it.
class TestCertificateReport : public QObject
{
    Q_OBJECT

private slots:
    void objectsLieAtTheirPlacesInDrawingOrder();
    void eachTextIsTrimmedIntoItsMemo();
    void textsReachThePdfInsideTheirBoxes();
    void borderIsDrawnAsVectorsNotAsABitmap();
    void borderOnThePage_data();
    void borderOnThePage();
    void missingBorderPictureIsAFailure();
    void longHolderNameIsCutNotWrapped();
    void logoIsFittedAndCentred_data();
    void logoIsFittedAndCentred();
    void pageIsA4LandscapeWithoutMargins();
    void manyCertificatesAreOnePageEachInOrder();
    void builtInArtIsThere();

    void init() { m_folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

// The order of objectsOn(0) is the drawing order: the border comes first, so everything else is
// painted over it.
void TestCertificateReport::objectsLieAtTheirPlacesInDrawingOrder()
{
    const auto report = Report::prepareCertificate(wordPerField(), art());
    QStringList order;
    for (const Report::Object &object : report->objectsOn(0))
        order << object.name;
    QCOMPARE(order, QStringList({u"picBordo"_s, u"Line11"_s, u"txtFirma02"_s, u"Line12"_s, u"txtFirma01"_s,
                                 u"txtNomeAttestato"_s, u"txtDenominazioneEnte"_s, u"imgLogo"_s,
                                 u"txtRecapitiEnte"_s, u"Picture2"_s, u"txtNomeIntestatario"_s,
                                 u"txtDatiIntestatario"_s, u"txtMotivazioneRigo01"_s, u"txtMotivazioneRigo02"_s,
                                 u"Picture3"_s, u"txtData"_s, u"Picture4"_s, u"Line1"_s}));
    // The border covers A4 landscape at 96 dpi, so 297 mm × 96 / 25.4 gives 1122.52 and 210 mm
    // gives 793.70.
    QCOMPARE(only(*report, 0, u"picBordo").rect, QRectF(0, 0, 1122.52, 793.70));
    QCOMPARE(only(*report, 0, u"imgLogo").rect, kLogoBox);
    QCOMPARE(only(*report, 0, u"Picture2").rect, QRectF(449.76, 302.36, 222.99, 37.80));
    QCOMPARE(only(*report, 0, u"Picture3").rect, QRectF(395.34, 574.49, 336.38, 56.69));
    QCOMPARE(only(*report, 0, u"Picture4").rect, QRectF(457.32, 551.81, 215.43, 22.68));
    QCOMPARE(only(*report, 0, u"Line1").rect, QRectF(396.85, 215.43, 321.26, 0));
    QCOMPARE(only(*report, 0, u"Line11").rect, QRectF(695.43, 680.31, 321.26, 0));
    QCOMPARE(only(*report, 0, u"Line12").rect, QRectF(102.05, 680.31, 321.26, 0));
    // Each of the four pictures must carry a drawing, not just a rectangle.
    for (const char *picture : {"picBordo", "Picture2", "Picture3", "Picture4"})
        QVERIFY2(only(*report, 0, QString::fromLatin1(picture)).drawing, picture);
}

void TestCertificateReport::eachTextIsTrimmedIntoItsMemo()
{
    CertificateData data = wordPerField();
    // Bracketed words must come out exactly as written: after trimming, the memo text has to equal
    // the input, with nothing substituted.
    data.fields.insert(u"MotivazioneRigo02"_s, u"  [DATE] e [Nome] "_s);
    const auto report = Report::prepareCertificate(data, art());
    for (const ExpectedMemo &expected : kMemos) {
        const QString field = QString::fromUtf16(expected.field);
        const Report::Object &memo = only(*report, 0, QString(u"txt"_s + field));
        QCOMPARE(memo.joinedText(), data.fields.value(field).trimmed());
        QCOMPARE(memo.rect, expected.rect);
        // Every memo is centred and single-line, which later tests rely on when they check
        // clipping.
        QCOMPARE(memo.text.alignment, Qt::AlignCenter);
        QVERIFY(!memo.text.wordWrap);
    }
}

void TestCertificateReport::textsReachThePdfInsideTheirBoxes()
{
    CertificateData data = wordPerField();
    // The bracketed text has to reach the PDF unchanged, as a single word that wordsMatching finds
    // exactly once.
    data.fields.insert(u"MotivazioneRigo02"_s, u"[Esame7]"_s);
    const QString pdf = m_folder->file(u"attestato.pdf"_s);
    QVERIFY(Report::writePdf(*Report::prepareCertificate(data, art()), pdf));

    const QList<PdfProbe::Word> words = PdfProbe::words(pdf);
    QVERIFY(!words.isEmpty());
    for (const ExpectedMemo &expected : kMemos) {
        const QString field = QString::fromUtf16(expected.field);
        const QString text = data.fields.value(field).trimmed();
        const auto found = PdfProbe::wordsMatching(words, text);
        QVERIFY2(found.size() == 1, qPrintable(field + u": "_s + text));
        const QRectF box = found[0].box;
        QVERIFY2(inside(box, expected.rect), qPrintable(field));
        // Centred across the box and down it.
        QVERIFY2(qAbs(box.center().x() - expected.rect.center().x()) < 1.5, qPrintable(field));
        QVERIFY2(qAbs(box.center().y() - expected.rect.center().y()) < expected.rect.height() / 4, qPrintable(field));
    }
    // The design-time texts never reach paper.
    const QString page = PdfProbe::pageTexts(pdf).value(0);
    for (const char16_t *design : {u"FIRMA", u"Intestatario", u"GG/MM/AAAA", u"Dati intestatario"})
        QVERIFY2(!page.contains(QString::fromUtf16(design)), qPrintable(QString::fromUtf16(design)));
}

void TestCertificateReport::borderIsDrawnAsVectorsNotAsABitmap()
{
    CertificateData data = wordPerField();
    // A solid 60×30 logo gives the PDF one known bitmap, which the pdfimages listing can recognise
    // by its size.
    data.logo = QImage(60, 30, QImage::Format_RGB32);
    data.logo.fill(Qt::darkGreen);
    const QString pdf = m_folder->file(u"attestato.pdf"_s);
    QVERIFY(Report::writePdf(*Report::prepareCertificate(data, art()), pdf));
    QProcess images;
    images.start(u"pdfimages"_s, {u"-list"_s, pdf});
    // Sixty seconds are allowed for pdfimages, which has to be on the PATH.
    QVERIFY(images.waitForFinished(60000));
    QCOMPARE(images.exitCode(), 0);
    // A header, a rule, then one row per image: the logo is the only bitmap on the page.
    const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Three rows mean exactly one image, so the border must have been written as vector paths.
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[2].simplified().contains(u" 60 30 "_s), qPrintable(rows[2]));
}

// Each row pairs a design file in the test art folder with the colour its frame is drawn in.
void TestCertificateReport::borderOnThePage_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QColor>("frame");
    QTest::newRow("bordo_01") << u"bordo_01"_s << kRed;
    QTest::newRow("bordo_03") << u"bordo_03"_s << kGreen;
    QTest::newRow("bordo_10") << u"bordo_10"_s << kBlue;
}

void TestCertificateReport::borderOnThePage()
{
    QFETCH(QString, design);
    QFETCH(QColor, frame);
    CertificateData data = wordPerField();
    data.borderPicture = artBorder(design);
    const QImage page = Report::renderPage(*Report::prepareCertificate(data, art()), 0);
    QCOMPARE(at(page, kOnTheFrame), frame);
    // x = 1112 sits about 10 px from the right edge of the 1122.52 px sheet, mirroring x = 10 on
    // the left, while {561, 10} is near the middle of the top side.
    QCOMPARE(at(page, {1112, 397}), frame);   // the right side: the border fills the page
    QCOMPARE(at(page, {561, 10}), frame);
}

void TestCertificateReport::missingBorderPictureIsAFailure()
{
    // An art folder without pictures: the certificate cannot be made and says so.
    QVERIFY_THROWS_EXCEPTION(Report::Error, Report::certificateTemplate(m_folder->path()));
    // A template that is there, then a border whose picture is missing.
    Report::Template certificate = Report::certificateTemplate(art());
    // This is the overload that takes an already loaded template, so only the border lookup can
    // fail here.
    CertificateData data = wordPerField();
    data.borderPicture = artBorder(u"bordo_05"_s);
    QVERIFY_THROWS_EXCEPTION(Report::Error, Report::prepareCertificate(certificate, data));
}

void TestCertificateReport::longHolderNameIsCutNotWrapped()
{
    CertificateData data;
    data.borderPicture = artBorder(u"bordo_01"_s);
    // Twelve copies of the two names joined by spaces are far wider than the 1031.81 px memo, so
    // without the no-wrap rule the name would need several lines.
    data.fields.insert(u"NomeIntestatario"_s, QStringList(12, u"Massimiliano Ferdinando"_s).join(u' '));
    const auto report = Report::prepareCertificate(data, art());
    QCOMPARE(only(*report, 0, u"txtNomeIntestatario").lines.size(), 1);

    const QImage page = Report::renderPage(*report, 0);
    const QRectF holder = kMemos[3].rect;
    // Ink right up to both edges of the box, none past them, none below it (where a wrapped second
    // line would go) and none above it.
    const auto [left, right] = InkProbe::span(page, holder.toAlignedRect().adjusted(-20, 0, 20, 0), InkProbe::dark);
    QVERIFY2(left <= holder.left() + 3 && left >= holder.left() - 1, qPrintable(QString::number(left)));
    QVERIFY2(right >= holder.right() - 3 && right <= holder.right() + 1, qPrintable(QString::number(right)));
    // Only the holder is filled in, so the band from just below the holder box down to the bottom
    // of the second motivation line (491.34 + 37.80 = 529.14) must be blank; x 30 to 1090 covers
    // the whole memo width.
    QCOMPARE(darkPixelsIn(page, QRectF(30, holder.bottom() + 1, 1060, kMemos[6].rect.bottom() - holder.bottom())), 0);
    // The band starts at 342, below Picture2 (302.36 + 37.80 = 340.16), and ends one pixel above
    // the holder box, so it catches any ink pushed upward.
    QCOMPARE(darkPixelsIn(page, QRectF(30, 342, 1060, holder.top() - 342 - 1)), 0);

    // On paper too: one line of words, all on the holder's baseline.
    const QString pdf = m_folder->file(u"lungo.pdf"_s);
    QVERIFY(Report::writePdf(*report, pdf));
    const auto words = PdfProbe::wordsMatching(PdfProbe::words(pdf), u"Ferdinando"_s);
    QVERIFY(!words.isEmpty());
    // All copies of the word must share a rounded top edge, which proves they lie on one line of
    // the PDF.
    for (const PdfProbe::Word &word : words)
        QCOMPARE(qRound(word.box.top()), qRound(words[0].box.top()));
}

void TestCertificateReport::logoIsFittedAndCentred_data()
{
    QTest::addColumn<QSize>("logoSize");
    QTest::addColumn<QRectF>("expected");   // within the logo box
    // A 40×40 logo is scaled up to the box height of 83.15 and centred across the box: (831.50 −
    // 83.15) / 2 = 374.175.
    QTest::newRow("square, enlarged to the height") << QSize(40, 40) << QRectF((831.50 - 83.15) / 2, 0, 83.15, 83.15);
    // At 2000:100, the width limit wins: 831.50 / 20 = 41.575 high, centred down the box at (83.15
    // − 41.575) / 2 ≈ 20.79.
    QTest::newRow("very wide, reduced to the width") << QSize(2000, 100) << QRectF(0, (83.15 - 41.575) / 2, 831.50, 41.575);
}

void TestCertificateReport::logoIsFittedAndCentred()
{
    QFETCH(QSize, logoSize);
    QFETCH(QRectF, expected);
    CertificateData data;
    data.borderPicture = artBorder(u"bordo_01"_s);
    data.logo = QImage(logoSize, QImage::Format_RGB32);
    data.logo.fill(QColor(0x10, 0x80, 0x10));
    const QImage page = Report::renderPage(*Report::prepareCertificate(data, art()), 0);
    const QRectF logo = expected.translated(kLogoBox.topLeft());
    // The logo colour differs from the red of bordo_01, so probes outside the logo read as
    // non-logo even where they land on the frame.
    const auto logoColour = [&page](QPointF p) { return at(page, p.toPoint()) == QColor(0x10, 0x80, 0x10); };
    QVERIFY(logoColour(logo.center()));
    // The probes sit 2 px inside and 2 px outside opposite corners, which pins the fitted
    // rectangle down on every side.
    QVERIFY(logoColour(logo.topLeft() + QPointF(2, 2)));
    QVERIFY(logoColour(logo.bottomRight() - QPointF(2, 2)));
    QVERIFY(!logoColour(logo.topLeft() - QPointF(2, 2)));
    QVERIFY(!logoColour(logo.bottomRight() + QPointF(2, 2)));
}

void TestCertificateReport::pageIsA4LandscapeWithoutMargins()
{
    Report::Template certificate = Report::certificateTemplate(art());
    // Asking for portrait must be overridden, because the prepared report is expected to come out
    // landscape anyway.
    certificate.setOrientation(QPageLayout::Portrait);
    const auto report = Report::prepareCertificate(certificate, wordPerField());
    QCOMPARE(report->pageCount(), 1);
    QCOMPARE(report->name(), u"Attestato"_s);
    QCOMPARE(report->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(report->pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(report->pageLayout().margins(QPageLayout::Millimeter), QMarginsF());
}

void TestCertificateReport::manyCertificatesAreOnePageEachInOrder()
{
    // The holders and borders are deliberately not in sorted order, so a report that sorted its
    // pages would fail.
    const QStringList holders{u"Zeta"_s, u"Alfa"_s, u"Mezzo"_s};
    const QStringList borders{u"bordo_03"_s, u"bordo_01"_s, u"bordo_10"_s};
    const QList<QColor> frames{kGreen, kRed, kBlue};
    QList<CertificateData> certificates;
    for (int i = 0; i < holders.size(); ++i) {
        CertificateData data = wordPerField();
        data.fields.insert(u"NomeIntestatario"_s, holders[i]);
        data.borderPicture = artBorder(borders[i]);
        certificates << data;
    }
    const auto report = Report::prepareCertificates(certificates, art());
    QCOMPARE(report->pageCount(), 3);
    const QString pdf = m_folder->file(u"attestati.pdf"_s);
    QVERIFY(Report::writePdf(*report, pdf));
    const QStringList pages = PdfProbe::pageTexts(pdf);
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < holders.size(); ++i) {
        for (int j = 0; j < holders.size(); ++j)
            QCOMPARE(pages[i].contains(holders[j]), i == j);
        // The frame colour of each page shows that every certificate kept its own border.
        QCOMPARE(at(Report::renderPage(*report, i), kOnTheFrame), frames[i]);
    }
}

void TestCertificateReport::builtInArtIsThere()
{
    // The resource paths used below are only read after loadProgramArt() has run.
    loadProgramArt();
    // Every design and every fixed picture the program prints is built in, and each design is
    // drawn over the whole sheet.
    Report::Template certificate = Report::certificateTemplate();
    QList<QImage> pages;
    for (int i = 1; i <= 10; ++i) {
        CertificateData data;
        // Two-digit zero padding turns 1 into ":/certificates/bordo_01.svg", and so on up to
        // bordo_10.
        data.borderPicture = u":/certificates/bordo_%1.svg"_s.arg(i, 2, 10, QChar(u'0'));
        const auto report = Report::prepareCertificate(certificate, data);
        QVERIFY2(only(*report, 0, u"picBordo").drawing, qPrintable(data.borderPicture));
        pages << Report::renderPage(*report, 0);
        // Every later page is compared only with the first one, so each design must change the
        // rendered sheet compared with bordo_01.
        QVERIFY2(pages.last() != pages.first() || i == 1, qPrintable(data.borderPicture));
    }
}

QTEST_MAIN(TestCertificateReport)
#include "tst_certificate_report.moc"
