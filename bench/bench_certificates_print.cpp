// Printing certificates to PDF with the program's own borders (vectors) and a logo on every page:
// one certificate to a 600-dpi PDF; 200 certificates printed one by one, each to its own PDF; the
// same 200 as one report of 200 pages into one PDF (its size is counted). The one-report figure
// must stay within 1.2x of the 200 single ones: no step may grow with the square of the pages.
#include "assets/ProgramArt.h"
#include "reports/CertificateReport.h"
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBulk = 200;

// Certificate i of a course: its own holder, one of the ten borders in turn and a logo of its own.
Report::CertificateData certificate(int i)
{
    Report::CertificateData data;
    const QStringList texts{u"Scuola Italiana Pizzaioli"_s, u"Via Roma 1 - 00100 Roma - tel. 06 1234567"_s,
                            u"ATTESTATO DI FREQUENZA"_s, u"Cognome%1 Nome%1"_s.arg(i),
                            u"nato a Napoli il 01/02/1990"_s, u"ha frequentato il corso di pizzaiolo professionista"_s,
                            u"superando l'esame finale [con lode]"_s, u"07/03/2026"_s, u"Il docente"_s,
                            u"Il direttore"_s};
    for (int f = 0; f < texts.size(); ++f)
        data.fields.insert(Report::certificateFieldNames()[f], texts[f]);
    data.borderPicture = u":/certificates/bordo_%1.svg"_s.arg(1 + i % 10, 2, 10, QChar(u'0'));
    data.logo = QImage(400, 100, QImage::Format_RGB32);
    data.logo.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
    return data;
}

bool writePdfAt(const Report::Document &document, const QString &path, int dotsPerInch)
{
    QPdfWriter writer(path);
    writer.setResolution(dotsPerInch);
    return Report::render(document, writer);
}

void onePageTo600DpiPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"attestato.pdf"_s);
    const Report::CertificateData data = certificate(1);
    for (auto _ : state) {
        const auto report = Report::prepareCertificate(data);
        if (!writePdfAt(*report, pdf, 600))
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["PDF bytes"] = double(QFileInfo(pdf).size());
}

void twoHundredSinglePages(benchmark::State &state)
{
    QTemporaryDir folder;
    QList<Report::CertificateData> course;
    for (int i = 0; i < kBulk; ++i)
        course << certificate(i);
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int i = 0; i < kBulk; ++i) {
            const QString pdf = folder.filePath(u"attestato_%1.pdf"_s.arg(i));
            if (!writePdfAt(*Report::prepareCertificate(course[i]), pdf, 600))
                state.SkipWithError("the PDF could not be written");
            bytes += QFileInfo(pdf).size();
        }
    }
    state.counters["PDF bytes"] = double(bytes);
}

void twoHundredInOnePdf(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"attestati.pdf"_s);
    QList<Report::CertificateData> course;
    for (int i = 0; i < kBulk; ++i)
        course << certificate(i);
    int pages = 0;
    for (auto _ : state) {
        const auto report = Report::prepareCertificates(course);
        pages = report->pageCount();
        if (!writePdfAt(*report, pdf, 600))
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["pages"] = pages;
    state.counters["PDF bytes"] = double(QFileInfo(pdf).size());
}

} // namespace

BENCHMARK(onePageTo600DpiPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(twoHundredSinglePages)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(twoHundredInOnePdf)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    loadProgramArt();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
