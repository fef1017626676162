// The certificate template filled with any texts, any of the borders and any logo size. Every input
// must fill the template without a crash and paint; each memo keeps its text literally (the
// trimmed text, square brackets and all, one memo line per line of the text), never wrapped and
// never moved out of its box.
#include "core/Text.h"
#include "reports/CertificateReport.h"
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/Template.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Plain pictures standing in for the program's art, written once into a folder of the run.
QString artFolder()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        FUZZ_CHECK(dir.isValid());
        const QByteArray frame = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1123\" height=\"794\" "
                                 "viewBox=\"0 0 1123 794\"><rect x=\"10\" y=\"10\" width=\"1103\" "
                                 "height=\"774\" fill=\"none\" stroke=\"#2040A0\" stroke-width=\"20\"/></svg>";
        for (int i = 1; i <= 10; ++i)
            FuzzSupport::writeFile(dir.filePath(u"bordo_%1.svg"_s.arg(i, 2, 10, QChar(u'0'))), frame);
        for (const QString &name : {u"conferito_a.svg"_s, u"nastro.svg"_s, u"data_conferimento.svg"_s})
            FuzzSupport::writeFile(dir.filePath(name), frame);
        return true;
    }();
    (void)written;
    return dir.path() + u'/';
}

// The memo lines a text must give: trimmed, each line break (CR LF, CR or LF) starting a new line.
QStringList expectedLines(const QString &typed)
{
    QString text = Text::trimmed(typed);
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    Report::CertificateData certificate;
    const QStringList &fields = Report::certificateFieldNames();
    for (const QString &field : fields)
        certificate.fields.insert(field, FuzzSupport::text(in, 300));
    const QString art = artFolder();
    certificate.borderPicture = art + u"bordo_%1.svg"_s.arg(in.ConsumeIntegralInRange(1, 10), 2, 10, QChar(u'0'));
    const int logoWidth = in.ConsumeIntegralInRange(0, 400);
    const int logoHeight = in.ConsumeIntegralInRange(0, 400);
    if (logoWidth > 0 && logoHeight > 0) {
        certificate.logo = QImage(logoWidth, logoHeight, QImage::Format_RGB32);
        certificate.logo.fill(Qt::darkRed);
    }

    Report::Template designed = Report::certificateTemplate(art);
    Report::Template filled = designed;
    const auto report = Report::prepareCertificate(filled, certificate);
    FUZZ_CHECK(report->pageCount() == 1);
    FUZZ_CHECK(report->find(0, u"picBordo").value(0)->drawing);

    for (const QString &field : fields) {
        const QString name = u"txt"_s + field;
        const auto found = report->find(0, name);
        FUZZ_CHECK2(found.size() == 1, name);
        const Report::Object &memo = *found.first();
        FUZZ_CHECK2(memo.lines == expectedLines(certificate.fields.value(field)), name);
        FUZZ_CHECK2(!memo.text.wordWrap, name);
        FUZZ_CHECK2(memo.text.alignment == Qt::AlignCenter, name);
        FUZZ_CHECK2(memo.rect == designed.findObject(name)->rect, name);
    }
    // Painting any of it works, at a coarse resolution to keep the runs fast.
    FUZZ_CHECK(!Report::renderPage(*report, 0, 12).isNull());
    return 0;
}
