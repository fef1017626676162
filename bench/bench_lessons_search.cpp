// The lesson search and the unconfirmed list over a course of 20,000 lessons (about 118 MB), built
// in a temporary folder and removed at the end, next to the floor they are held to: reading the
// file once. Goal: each within 1.5x of that read, measured in the same run.
#include "bench/bench_lessons_course.h"
#include "core/ProgramFolder.h"
#include "courses/LessonSearch.h"
#include "courses/UnconfirmedList.h"
#include "students/RecordScan.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QString coursePath()
{
    return ProgramFolder::path() + u"Corso di prova.gcp"_s;
}

void BM_ReadWholeFile(benchmark::State &state)
{
    QByteArray block(4 << 20, '\0');
    for (auto _ : state) {
        QFile file(coursePath());
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the course");
        qint64 total = 0;
        for (qint64 n; (n = file.read(block.data(), block.size())) > 0;)
            total += n;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * qint64(LessonBench::kLessons) * LessonRecord::kSize);
}

void BM_ScanOnly(benchmark::State &state)
{
    for (auto _ : state) {
        int n = 0;
        scanRecords(coursePath(), LessonRecord::kLayout, [&](const Record &, int) { ++n; });
        benchmark::DoNotOptimize(n);
    }
}

void BM_SearchTwoFilters(benchmark::State &state)
{
    LessonSearch::FilterTexts filters;
    filters[1] = u"esposito"_s;   // Istruttore: one lesson in five
    filters[4] = u"nome3 (cel"_s; // Partecipanti: every lesson, deep in the list
    for (auto _ : state) {
        const QStringList lines = LessonSearch::search(coursePath(), filters);
        state.counters["lines"] = double(lines.size());
    }
}

void BM_UnconfirmedList(benchmark::State &state)
{
    for (auto _ : state) {
        const QStringList lines = UnconfirmedList::lines(coursePath());
        state.counters["lines"] = double(lines.size());
    }
}

void BM_SearchAllSorted(benchmark::State &state)
{
    for (auto _ : state) {
        const QStringList lines = LessonSearch::search(coursePath(), {});
        state.counters["lines"] = double(lines.size());
    }
}

} // namespace

BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchTwoFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnconfirmedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAllSorted)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    ProgramFolder::overrideForTesting(folder.path());
    if (!LessonBench::buildCourse(coursePath()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProgramFolder::overrideForTesting(QString());
    return 0;
}
