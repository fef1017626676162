// The trainee search over a synthetic archive of 100,000 trainees (about 339 MB), built in a
// temporary folder and removed at the end. A search with two active filters and the list of all
// trainees (every line built, then sorted) are timed in turns with the same queries over the same
// rows in an in-memory SQLite table, after checking once that both give the same lines; then
// reading the file once (the floor) and filling a list box with every line.
#include "bench/SearchComparison.h"
#include "core/ProgramFolder.h"
#include "students/StudentRecord.h"
#include "students/StudentSearch.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTrainees = 100'000;

const QStringList kCourses = {u"Pizzaiolo base"_s, u"Pizzaiolo avanzato"_s, u"Pizza in teglia"_s,
                              u"Pizza senza glutine"_s, u"Lievitati e impasti"_s};

StudentValues trainee(int i)
{
    StudentValues v;
    // Names in no particular order, so the sort has work to do.
    const int scrambled = int((quint64(i) * 7919u) % kTrainees);
    v[QLatin1StringView("Studente")] = u"Cognome%1 Nome%2"_s.arg(scrambled).arg(i % 97);
    v[QLatin1StringView("Sesso")] = i % 2 ? u"M"_s : u"F"_s;
    v[QLatin1StringView("DataNasc")] = u"%1/05/19%2"_s.arg(1 + i % 28, 2, 10, QChar(u'0')).arg(60 + i % 40);
    v[QLatin1StringView("CodFisc")] = u"RSSMRA%1A01H501Z"_s.arg(i % 100, 2, 10, QChar(u'0'));
    v[QLatin1StringView("Corso")] = kCourses[i % kCourses.size()];
    v[QLatin1StringView("Classe")] = u"Classe %1"_s.arg(i % 12);
    v[QLatin1StringView("Inizio")] = u"01/09/2025"_s;
    v[QLatin1StringView("Fine")] = u"30/06/2026"_s;
    v[QLatin1StringView("DataEsame")] = u"15/07/2026"_s;
    v[QLatin1StringView("Esito")] = i % 3 ? u"Superato"_s : u"Non superato"_s;
    v[QLatin1StringView("Note")] = u"Nessuna nota particolare per il frequentatore numero %1"_s.arg(i);
    return v;
}

bool buildArchive(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    Record record(StudentRecord::kLayout);
    QByteArray block;
    for (int i = 0; i < kTrainees; ++i) {
        trainee(i).storeInto(record);
        block += record.bytes();
        if (block.size() >= (4 << 20) || i == kTrainees - 1) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return true;
}

void BM_ReadWholeFile(benchmark::State &state)
{
    QByteArray block(4 << 20, '\0');
    for (auto _ : state) {
        QFile file(StudentRecord::path());
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot open the archive");
        qint64 total = 0;
        for (qint64 n; (n = file.read(block.data(), block.size())) > 0;)
            total += n;
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * qint64(kTrainees) * StudentRecord::kSize);
}

void BM_FillListBox(benchmark::State &state)
{
    const QStringList lines = StudentSearch::search({});
    for (auto _ : state) {
        QListWidget list;
        list.addItems(lines);
        benchmark::DoNotOptimize(list.count());
    }
}

// The result line and order of the trainee search, as SQL: the same six columns cut or filled
// with '%!-w.ws' (widths in characters), and the line ordered by the NOCASE collation, which folds
// only the ASCII letters (faster here than ORDER BY lower(line)); rowid keeps equal lines in file
// order as our sort does. The filters fold with lower(), which also folds only ASCII letters.
#define TRAINEE_LINE                                                                              \
    "printf('%!-30.30s  CF: %!-16.16s  Corso: %!-30.30s  Classe: %!-16.16s  Esame: %!-10.10s  "   \
    "Esito: %s', Studente, CodFisc, Corso, Classe, DataEsame, Esito)"
constexpr char kSqlTwoFilters[] = "SELECT " TRAINEE_LINE " AS line FROM trainees"
                                  " WHERE (instr(lower(Corso), ?1) > 0) + (instr(lower(Classe), ?2) > 0) >= 2"
                                  " ORDER BY line COLLATE NOCASE, rowid";
constexpr char kSqlAll[] = "SELECT " TRAINEE_LINE " AS line FROM trainees ORDER BY line COLLATE NOCASE, rowid";

void loadTable(SearchComparison::SqliteTable &table)
{
    Record record(StudentRecord::kLayout);
    for (int i = 0; i < kTrainees; ++i) {
        trainee(i).storeInto(record);
        table.insert(record);
    }
    table.commit();
}

// Our searches against SQLite's, in turns. Returns false when the two disagree on a result; a goal
// that is missed is printed as such.
bool compareWithSqlite(int repetitions)
{
    SearchComparison::SqliteTable table("trainees", StudentRecord::kLayout);
    loadTable(table);

    StudentSearch::FilterTexts filters;
    filters[6] = u"teglia"_s;   // Corso
    filters[7] = u"classe 1"_s; // Classe: 1, 10, 11
    const QStringList binds = {filters[6], filters[7]};

    bool ok = SearchComparison::sameLines("trainees, two filters:", StudentSearch::search(filters),
                                          table.lines(kSqlTwoFilters, binds));
    ok = SearchComparison::sameLines("trainees, all sorted:", StudentSearch::search({}), table.lines(kSqlAll))
         && ok;
    if (!ok)
        return false;

    SearchComparison::printLoad("before");
    SearchComparison::compare(
        "trainees, two filters (100,000):", repetitions, 1.2,
        [&] { benchmark::DoNotOptimize(StudentSearch::search(filters)); },
        [&] { benchmark::DoNotOptimize(table.lines(kSqlTwoFilters, binds)); });
    SearchComparison::compare(
        "trainees, all sorted (100,000):", repetitions, 1.5,
        [&] { benchmark::DoNotOptimize(StudentSearch::search({})); },
        [&] { benchmark::DoNotOptimize(table.lines(kSqlAll)); });
    SearchComparison::printLoad("after");
    return true;
}

} // namespace

BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillListBox)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    ProgramFolder::overrideForTesting(folder.path());
    if (!buildArchive(StudentRecord::path()))
        return 1;
    const int repetitions = qEnvironmentVariableIntValue("LIEVITORA_BENCH_REPETITIONS");
    const bool agreed = compareWithSqlite(repetitions > 0 ? repetitions : 21);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProgramFolder::overrideForTesting(QString());
    return agreed ? 0 : 3; // the temporary folder and the archive go with it
}
