#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The resource initialiser of a static library must be called from the global namespace.
static void initAssets()
{
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(lessons);
    Q_INIT_RESOURCE(lessonlists);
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
        for (const QString &file : svgFilesUnder(resourceRoot))
            QTest::newRow(qPrintable(file)) << resourceRoot + u'/' + file;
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
        };
        for (const auto &row : table)
            QTest::newRow(row.resource) << resourceRoot + u'/' + QString::fromLatin1(row.resource) << row.size;
    }

    void sizesTheLayoutsNeed()
    {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QSvgRenderer renderer(resource);
        QVERIFY2(renderer.isValid(), qPrintable(resource + u" is missing"_s));
        QCOMPARE(renderer.defaultSize(), size);
    }

    // A picture left out of assets.qrc is silently missing from the program.
    void everyDrawnPictureIsCompiledIn()
    {
        const QString source = sourceAssetsFolder();
        if (!QFile::exists(source + u"/assets.qrc"_s))
            QSKIP("the source folder of the artwork is not reachable");
        const QStringList compiled = svgFilesUnder(resourceRoot);
        for (const QString &file : svgFilesUnder(source))
            QVERIFY2(compiled.contains(file), qPrintable(file + u" is not in assets.qrc"_s));
        QCOMPARE(compiled, svgFilesUnder(source));
    }

    // The table in assets/README.md is what the windows are laid out from.
    void readmeGivesEveryPictureWithItsSize()
    {
        QFile readme(sourceAssetsFolder() + u"/README.md"_s);
        if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
            QSKIP("the source folder of the artwork is not reachable");
        const QRegularExpression row(u"^\\| `(:/assets/[^`]+)` \\| (\\d+) × (\\d+) \\|"_s,
                                     QRegularExpression::MultilineOption);
        QStringList listed;
        for (const QRegularExpressionMatch &m : row.globalMatch(QString::fromUtf8(readme.readAll()))) {
            const QString resource = m.captured(1);
            listed << resource.mid(resourceRoot.size() + 1);
            QSvgRenderer renderer(resource);
            QVERIFY2(renderer.isValid(), qPrintable(resource + u" is listed but missing"_s));
            QCOMPARE(renderer.defaultSize(), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
        }
        for (const QString &file : svgFilesUnder(resourceRoot))
            QVERIFY2(listed.contains(file), qPrintable(file + u" has no row in the table"_s));
        listed.sort();
        QCOMPARE(listed, svgFilesUnder(resourceRoot));
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
