#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

// The resource initialiser of a static library must be called from the global namespace.
static void initAssets()
{
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(certificates);
    Q_INIT_RESOURCE(awards);
}

namespace {

const QString resourceRoot = u":/assets"_s;

// Paths relative to the root, sorted.
QStringList svgFilesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, {u"*.svg"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(root.size() + 1);
    files.sort();
    return files;
}

// The certificate artwork has a resource file of its own, rooted at :/certificates; its sources lie in
// the folder of that name beside the other artwork.
const QString certificateFolder = u"certificates"_s;

// Every compiled picture as its path relative to the source folder of the artwork, sorted.
QStringList compiledPictures()
{
    QStringList files = svgFilesUnder(resourceRoot);
    for (const QString &file : svgFilesUnder(u":/"_s + certificateFolder))
        files << certificateFolder + u'/' + file;
    files.sort();
    return files;
}

// The resource path of a picture given relative to the source folder of the artwork.
QString resourceOf(const QString &file)
{
    if (file.startsWith(certificateFolder + u'/'))
        return u":/"_s + file;
    return resourceRoot + u'/' + file;
}

QString sourceAssetsFolder()
{
    return QDir::cleanPath(testDataPath(u"../../assets"_s));
}

bool paintsSomething(QSvgRenderer &renderer)
{
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// The ten border designs of the certificate.
QStringList borderIds()
{
    QStringList ids;
    for (int i = 1; i <= 10; ++i)
        ids << u"bordo_%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    return ids;
}

// A border is drawn on an A4 landscape page at 96 dots per inch; the certificate's texts lie over its
// middle. In page pixels: the column of the logo, titles, ribbon and signatures, the band of the
// full-width text lines (issuer, holder, additional information) and the printed signature lines.
const QSize borderPage(1123, 794);
const QRectF textColumn(140, 58, 843, 678);
const QRectF textLines(60, 146, 1003, 514);
const QRectF signatures(100, 676, 923, 34);
// Outside this rectangle lies the frame itself.
const QRectF frameInside(60, 60, 1003, 674);

QImage renderAt(QSvgRenderer &renderer, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

// The whole pixels of the image that lie inside a rectangle given in page pixels.
QRect pixelsInside(const QRectF &pageRect, const QSize &size)
{
    const double sx = double(size.width()) / borderPage.width();
    const double sy = double(size.height()) / borderPage.height();
    const int left = int(std::ceil(pageRect.left() * sx));
    const int top = int(std::ceil(pageRect.top() * sy));
    const int right = int(std::floor(pageRect.right() * sx)) - 1;
    const int bottom = int(std::floor(pageRect.bottom() * sy)) - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The darkest pixel in a rectangle.
QPoint darkestIn(const QImage &image, const QRect &rect)
{
    QPoint darkest = rect.topLeft();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(image.pixel(darkest)))
                darkest = QPoint(x, y);
    return darkest;
}

bool farFrom(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > 48 || std::abs(qGreen(a) - qGreen(b)) > 48
        || std::abs(qBlue(a) - qBlue(b)) > 48;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempProgramFolder> folder;

private slots:
    void initTestCase()
    {
        initAssets();
        QVERIFY2(!svgFilesUnder(resourceRoot).isEmpty(), "no picture is compiled into the resources");
    }

    void init() { folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { folder.reset(); }

    void everyPictureDrawsAtItsOwnSize_data()
    {
        QTest::addColumn<QString>("resource");
        for (const QString &file : compiledPictures())
            QTest::newRow(qPrintable(file)) << resourceOf(file);
    }

    // A picture that parses with warnings (an unknown element, a gradient that is not found) or whose
    // view box differs from its size would be drawn wrong or blurred in its box.
    void everyPictureDrawsAtItsOwnSize()
    {
        QFETCH(QString, resource);
        QTest::failOnWarning(QRegularExpression(u".*"_s));

        QSvgRenderer renderer(resource);
        QVERIFY(renderer.isValid());
        QVERIFY(!renderer.defaultSize().isEmpty());
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), renderer.defaultSize()));
        QVERIFY2(paintsSomething(renderer), "the picture is blank");
    }

    void sizesTheLayoutsNeed_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        const struct {
            const char *resource;
            QSize size;
        } table[] = {
            {"avvio/imgApp01.svg", {298, 388}},        {"avvio/imgApp02.svg", {298, 388}},
            {"avvio/imgApp03.svg", {298, 388}},        {"avvio/btnApp01.svg", {258, 45}},
            {"avvio/btnApp02.svg", {258, 45}},         {"avvio/btnApp03.svg", {258, 45}},
            {"avvio/imgInfo.svg", {30, 30}},           {"avvio/imgGuida.svg", {29, 28}},
            {"avvio/imgSito.svg", {961, 22}},          {"avvio/imgCopyright.svg", {23, 22}},
            {"avvio/imgEsci.svg", {17, 18}},           {"splash/imgSplash.svg", {625, 380}},
            {"studenti/cmdNuovo.svg", {37, 39}},       {"studenti/cmdDuplica.svg", {37, 39}},
            {"studenti/cmdSalva.svg", {37, 39}},       {"studenti/cmdTrova.svg", {37, 39}},
            {"studenti/cmdFile.svg", {37, 39}},        {"studenti/cmdAnteprima.svg", {148, 32}},
            {"studenti/cmdStampa.svg", {148, 32}},     {"studenti/btnCaricaFoto.svg", {108, 40}},
            {"studenti/btnWebcam.svg", {42, 40}},      {"studenti/btnSalvaFoto.svg", {42, 40}},
            {"studenti/btnCancFoto.svg", {42, 40}},    {"studenti/btnZoomFoto.svg", {42, 40}},
            {"studenti/btnCodFisc.svg", {22, 22}},     {"studenti/btnEmail.svg", {22, 22}},
            {"studenti/btnProve.svg", {197, 40}},      {"studenti/intestazione.svg", {600, 32}},
            {"studenti/linea.svg", {600, 6}},          {"studenti/imgBianco.svg", {307, 394}},
            {"webcam/webcam.svg", {366, 274}},         {"webcam/fotocamera.svg", {366, 274}},
            {"slideshow/attesa.svg", {689, 529}},      {"common/lente.svg", {81, 57}},
            {"trovastudenti/intestazione.svg", {817, 53}},
            {"trovastudenti/istruzioni_trova.svg", {645, 31}},
            {"trovastudenti/decorazione.svg", {98, 350}},
            {"prove_sostenute/impOggi.svg", {22, 22}}, {"allegacartella/imgCancella.svg", {22, 22}},
            {"codfisc/logo.svg", {421, 73}},           {"partitaiva/logo.svg", {421, 73}},
            // The certificate: placeholder and fallback logos, fixed pictures of the mock-up and the page.
            {"certificates/imgBianco.svg", {78, 80}},  {"certificates/imgTemp.svg", {166, 80}},
            {"certificates/conferito_a.svg", {224, 38}},
            {"certificates/icoData.svg", {181, 41}},   {"certificates/nastro.svg", {336, 57}},
            {"certificates/data_conferimento.svg", {216, 23}},
        };
        for (const auto &row : table)
            QTest::newRow(row.resource) << resourceOf(QString::fromLatin1(row.resource)) << row.size;
        for (const QString &id : borderIds())
            QTest::newRow(qPrintable(id)) << u":/certificates/%1.svg"_s.arg(id) << borderPage;
    }

    void sizesTheLayoutsNeed()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QSvgRenderer renderer(resource);
        QVERIFY2(renderer.isValid(), qPrintable(resource + u" is missing"_s));
        QCOMPARE(renderer.defaultSize(), size);
    }

    void bordersFrameALightPage_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        const struct {
            const char *name;
            QSize size;
        } sizes[] = {{"thumbnail", {170, 120}}, {"mock-up", {696, 492}}, {"page", borderPage}};
        for (const QString &id : borderIds())
            for (const auto &size : sizes)
                QTest::addRow("%s %s", qPrintable(id), size.name) << u":/certificates/%1.svg"_s.arg(id) << size.size;
    }

    // One drawing gives the chooser's thumbnail, the workspace mock-up and the printed page. At each
    // size it covers the whole page (the mock-up's blue panel must not show through), keeps the paper
    // under the texts light enough for steel blue, crimson and black print, and has its frame near the
    // edges.
    void bordersFrameALightPage()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QSvgRenderer renderer(resource);
        QVERIFY2(renderer.isValid(), qPrintable(resource + u" is missing"_s));
        const QImage image = renderAt(renderer, size);

        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 255)
                    QFAIL(qPrintable(u"the page is not covered at %1,%2"_s.arg(x).arg(y)));

        for (const QRectF &area : {textColumn, textLines, signatures}) {
            const QPoint darkest = darkestIn(image, pixelsInside(area, size));
            const int grey = qGray(image.pixel(darkest));
            if (grey < 200)
                QFAIL(qPrintable(u"the paper under the texts is too dark at %1,%2 of the page (grey level %3)"_s
                                     .arg(darkest.x() * borderPage.width() / size.width())
                                     .arg(darkest.y() * borderPage.height() / size.height())
                                     .arg(grey)));
        }

        const QRgb paper = image.pixel(image.width() / 2, image.height() / 2);
        const QRect inside = pixelsInside(frameInside, size);
        qint64 framePixels = 0;
        qint64 inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!inside.contains(x, y)) {
                    ++framePixels;
                    if (farFrom(image.pixel(x, y), paper))
                        ++inked;
                }
        QVERIFY2(inked * 100 >= framePixels * 3,
                 qPrintable(u"the frame is nearly empty (%1 of %2 pixels)"_s.arg(inked).arg(framePixels)));
    }

    void datesReadOnTheRibbon_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QRectF>("dateBox");
        // The box of the white date text, in the picture's own pixels, as the layouts place it.
        QTest::newRow("page") << u":/certificates/nastro.svg"_s << QRectF(38, 7, 259, 30);
        QTest::newRow("mock-up") << u":/certificates/icoData.svg"_s << QRectF(22, 14, 140, 22);
    }

    // The date is printed in white: the ribbon must lie under the whole of its box, and be dark there.
    void datesReadOnTheRibbon()
    {
        QFETCH(QString, resource);
        QFETCH(QRectF, dateBox);
        QSvgRenderer renderer(resource);
        QVERIFY2(renderer.isValid(), qPrintable(resource + u" is missing"_s));
        const int scale = 3;
        const QImage image = renderAt(renderer, renderer.defaultSize() * scale);
        const QRect box(QPoint(int(dateBox.left()) * scale, int(dateBox.top()) * scale),
                        QPoint(int(dateBox.right()) * scale - 1, int(dateBox.bottom()) * scale - 1));
        qint64 grey = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 255)
                    QFAIL(qPrintable(u"the ribbon does not cover the date at %1,%2"_s.arg(x / scale).arg(y / scale)));
                grey += qGray(image.pixel(x, y));
            }
        const qint64 mean = grey / (qint64(box.width()) * box.height());
        QVERIFY2(mean < 128, qPrintable(u"the ribbon is too light for white text (grey level %1)"_s.arg(mean)));
    }

    void certificatePicturesPrintAsDrawn_data()
    {
        QTest::addColumn<QString>("resource");
        for (const QString &file : svgFilesUnder(u":/"_s + certificateFolder))
            QTest::newRow(qPrintable(file)) << u":/%1/%2"_s.arg(certificateFolder, file);
    }

    // The certificate goes to printers and PDF as vectors. Qt's PDF and printer output draw a gradient
    // stop that fades out as an opaque colour, and an embedded bitmap would print at its own coarse
    // resolution, so neither may appear in these pictures.
    void certificatePicturesPrintAsDrawn()
    {
        QFETCH(QString, resource);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = xml.name();
            QVERIFY2(name != u"image", "an embedded bitmap");
            if (name == u"stop" && xml.attributes().hasAttribute(u"stop-opacity"_s))
                QCOMPARE(xml.attributes().value(u"stop-opacity"_s).toDouble(), 1.0);
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }

    // A picture left out of assets.qrc is silently missing from the program.
    void everyDrawnPictureIsCompiledIn()
    {
        const QString source = sourceAssetsFolder();
        if (!QFile::exists(source + u"/assets.qrc"_s))
            QSKIP("the source folder of the artwork is not reachable");
        const QStringList compiled = compiledPictures();
        for (const QString &file : svgFilesUnder(source))
            QVERIFY2(compiled.contains(file),
                     qPrintable(file + u" is not in assets.qrc or certificates.qrc"_s));
        QCOMPARE(compiled, svgFilesUnder(source));
    }

    // The table in assets/README.md is what the windows are laid out from.
    void readmeGivesEveryPictureWithItsSize()
    {
        QFile readme(sourceAssetsFolder() + u"/README.md"_s);
        if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
            QSKIP("the source folder of the artwork is not reachable");
        const QRegularExpression row(u"^\\| `:/((?:assets|certificates)/[^`]+)` \\| (\\d+) × (\\d+) \\|"_s,
                                     QRegularExpression::MultilineOption);
        QStringList listed;
        for (const QRegularExpressionMatch &m : row.globalMatch(QString::fromUtf8(readme.readAll()))) {
            const QString resource = u":/"_s + m.captured(1);
            listed << (resource.startsWith(resourceRoot + u'/') ? resource.mid(resourceRoot.size() + 1)
                                                               : m.captured(1));
            QSvgRenderer renderer(resource);
            QVERIFY2(renderer.isValid(), qPrintable(resource + u" is listed but missing"_s));
            QCOMPARE(renderer.defaultSize(), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
        }
        for (const QString &file : compiledPictures())
            QVERIFY2(listed.contains(file), qPrintable(file + u" has no row in a table"_s));
        listed.sort();
        QCOMPARE(listed, compiledPictures());
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
