// Printing a 10,000-line result list to PDF: laying the lines out into pages, and the whole print
// (layout, fonts, every page painted into a 1200-dpi PDF file).

#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/ResultListReport.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Lines are numbered from 1, the number right-aligned in six characters: i = 42 gives "    42
// Rossi Mario 42 ...".
QStringList resultLines(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 1; i <= count; ++i)
        lines << u"%1  Rossi Mario %2          Pizzaiolo base     Classe A   01/02/2026  [OK]"_s.arg(i, 6).arg(i);
    return lines;
}

// A fixed print time, so every iteration prepares the report from the same input.
const QDateTime printedAt(QDate(2026, 3, 7), QTime(9, 5, 7));

void prepareTenThousandLines(benchmark::State &state)
{
    const QStringList lines = resultLines(10000);
    // Kept outside the loop so the counter reports the page count of the last iteration.
    int pages = 0;
    for (auto _ : state) {
        const auto report = Report::prepareResultList(u"Riepilogo schede iscritti in archivio"_s, lines, {}, printedAt);
        pages = report->pageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

void printTenThousandLinesToPdf(benchmark::State &state)
{
    const QStringList lines = resultLines(10000);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"riepilogo.pdf"_s);
    qint64 bytes = 0;
    // Each iteration prepares the report anew and overwrites the same PDF, so bytes ends as the
    // size of the last file written.
    for (auto _ : state) {
        const auto report = Report::prepareResultList(u"Riepilogo schede iscritti in archivio"_s, lines, {}, printedAt);
        if (!Report::writePdf(*report, pdf))
            state.SkipWithError("the PDF could not be written");
        bytes = QFileInfo(pdf).size();
    }
    state.counters["PDF bytes"] = double(bytes);
}

} // namespace

BENCHMARK(prepareTenThousandLines)->Unit(benchmark::kMillisecond);
// Pinned to three iterations so the full 1200-dpi print runs a fixed, small number of times.
BENCHMARK(printTenThousandLinesToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // A platform already set in the environment is kept; otherwise offscreen lets the print run
    // with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
