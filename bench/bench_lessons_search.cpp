// The lesson search and the unconfirmed list over a course of 20,000 lessons (about 118 MB), built
// in a temporary folder and removed at the end, next to the floor they are held to: reading the
// file once. Goal: each within 1.5x of that read, measured in the same run. Before those, the
// search with two filters, the list of every lesson sorted and the unconfirmed list are timed in
// turns with the same queries over the same rows in an in-memory SQLite table, after checking once
// that both give the same lines.
#include "bench/SearchComparison.h"
#include "bench/bench_lessons_course.h"
#include "core/ProgramFolder.h"
#include "core/RecordScan.h"
#include "courses/LessonSearch.h"
#include "courses/UnconfirmedList.h"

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
        scanRecords(coursePath(), LessonRecord::kLayout, [&](const Record &, qint64) { ++n; });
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

// The lesson result line and order as SQL: each field trimmed and cut or filled with '%!-w.ws'
// (widths in characters), Totale as it is; the line ordered by the NOCASE collation, which folds
// only the ASCII letters, and rowid keeps equal lines in file order. The filters fold with lower(),
// which also folds only ASCII letters, on both sides, and count as our matcher counts them.
#define LESSON_LINE                                                                                \
    "printf('%!-34.34s  Data: %!-10.10s  Ora inizio: %!-5.5s  Ora fine: %!-5.5s  Istruttore: "   \
    "%!-30.30s  Tot. presenti: %s', trim(Tipo), trim(Data), trim(OraInizio), trim(OraFine), "     \
    "trim(Istruttore), trim(Totale))"
constexpr char kSqlTwoFilters[] = "SELECT " LESSON_LINE " AS line FROM lessons"
                                  " WHERE (instr(lower(Istruttore), lower(?1)) > 0)"
                                  " + (instr(lower(Partecipanti), lower(?2)) > 0) >= 2"
                                  " ORDER BY line COLLATE NOCASE, rowid";
constexpr char kSqlAll[] = "SELECT " LESSON_LINE " AS line FROM lessons ORDER BY line COLLATE NOCASE, rowid";
// The unconfirmed list: the flag trimmed is exactly "No", in file order.
constexpr char kSqlUnconfirmed[] = "SELECT " LESSON_LINE " AS line FROM lessons WHERE trim(Confermata) = 'No'"
                                   " ORDER BY rowid";

// Our searches against SQLite's, in turns. Returns false when the two disagree on a result; a goal
// that is missed is printed as such.
bool compareWithSqlite(int repetitions)
{
    SearchComparison::SqliteTable table("lessons", LessonRecord::kLayout);
    Record record(LessonRecord::kLayout);
    for (int i = 0; i < LessonBench::kLessons; ++i) {
        record.bytes().fill('\0');
        LessonBench::lesson(i).storeInto(record);
        table.insert(record);
    }
    table.commit();

    const QString path = coursePath();
    LessonSearch::FilterTexts filters;
    filters[1] = u"esposito"_s;   // Istruttore: one lesson in five
    filters[4] = u"nome3 (cel"_s; // Partecipanti: every lesson, deep in the list
    const QStringList binds = {filters[1], filters[4]};

    bool ok = SearchComparison::sameLines("lessons, two filters:", LessonSearch::search(path, filters),
                                          table.lines(kSqlTwoFilters, binds));
    ok = SearchComparison::sameLines("lessons, all sorted:", LessonSearch::search(path, {}), table.lines(kSqlAll))
         && ok;
    ok = SearchComparison::sameLines("lessons, unconfirmed in file order:", UnconfirmedList::lines(path),
                                     table.lines(kSqlUnconfirmed))
         && ok;
    if (!ok)
        return false;

    SearchComparison::printLoad("before");
    SearchComparison::compare(
        "lessons, two filters (20,000):", repetitions, 1.2,
        [&] { benchmark::DoNotOptimize(LessonSearch::search(path, filters)); },
        [&] { benchmark::DoNotOptimize(table.lines(kSqlTwoFilters, binds)); });
    SearchComparison::compare(
        "lessons, all sorted (20,000):", repetitions, 1.5,
        [&] { benchmark::DoNotOptimize(LessonSearch::search(path, {})); },
        [&] { benchmark::DoNotOptimize(table.lines(kSqlAll)); });
    SearchComparison::compare(
        "lessons, unconfirmed (20,000):", repetitions, 1.5,
        [&] { benchmark::DoNotOptimize(UnconfirmedList::lines(path)); },
        [&] { benchmark::DoNotOptimize(table.lines(kSqlUnconfirmed)); });
    SearchComparison::printLoad("after");
    return true;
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
    const int repetitions = qEnvironmentVariableIntValue("LIEVITORA_BENCH_REPETITIONS");
    const bool agreed = compareWithSqlite(repetitions > 0 ? repetitions : 21);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProgramFolder::overrideForTesting(QString());
    return agreed ? 0 : 3;
}
