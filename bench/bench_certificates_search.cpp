// Opening the certificate search over synthetic archives of 10,000 and 100,000 certificates (about
// 20 and 202 MB), built in a temporary folder and removed at the end: reading the file once (the
// floor), then every line built and sorted as the window lists them, then the window's list filled
// and painted. The
// listing must stay within 2x of the read at each size and grow no faster than the archive.
// Before those, the listing of 100,000 is timed in turns with the same query over the same rows in
// an in-memory SQLite table, after checking once that both give the same lines.
#include "assets/ProgramArt.h"
#include "bench/ReadFloor.h"
#include "bench/SearchComparison.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "core/ProgramFolder.h"
#include "ui/Prompter.h"
#include "ui/widgets/QuickFindBox.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

CertificateValues certificate(int i, int count)
{
    CertificateValues v;
    // Holders in no particular order, so the sort has work to do.
    const int scrambled = int((quint64(i) * 7919u) % quint64(count));
    v[QLatin1StringView("DenominazioneEnte")] = u"Scuola Italiana Pizzaioli"_s;
    v[QLatin1StringView("RecapitiEnte")] = u"Via Roma 1 - 00100 Roma - tel. 06 1234567"_s;
    v[QLatin1StringView("NomeAttestato")] = u"ATTESTATO DI FREQUENZA"_s;
    v[QLatin1StringView("NomeIntestatario")] = u"Cognome%1 Nome%2"_s.arg(scrambled).arg(i % 97);
    v[QLatin1StringView("DatiIntestatario")] = u"nato a Napoli il %1/05/19%2"_s.arg(1 + i % 28).arg(60 + i % 40);
    v[QLatin1StringView("MotivazioneRigo01")] = u"ha frequentato il corso di pizzaiolo professionista"_s;
    v[QLatin1StringView("Data")] = u"%1/07/2026"_s.arg(1 + i % 28, 2, 10, QChar(u'0'));
    v[QLatin1StringView("Firma01")] = u"Docente %1"_s.arg(i % 13);
    v[QLatin1StringView("Firma02")] = u"Il direttore"_s;
    v[QLatin1StringView("Bordo")] = u"bordo_%1"_s.arg(1 + i % 10, 2, 10, QChar(u'0'));
    return v;
}

// The archive of `count` certificates in the program folder, written once per size.
void ensureArchive(int count)
{
    static int built = -1;
    if (built == count)
        return;
    QFile file(CertificateRecord::path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the archive");
    Record record(CertificateRecord::kLayout);
    QByteArray block;
    for (int i = 0; i < count; ++i) {
        record.bytes().fill('\0');
        certificate(i, count).storeInto(record);
        block += record.bytes();
        if (block.size() >= (4 << 20) || i == count - 1) {
            if (file.write(block) != block.size())
                qFatal("cannot write the archive");
            block.clear();
        }
    }
    built = count;
}

void readWholeFile(benchmark::State &state)
{
    ensureArchive(int(state.range(0)));
    for (auto _ : state)
        readWholeFileOnce(state, CertificateRecord::path());
    state.SetBytesProcessed(state.iterations() * state.range(0) * CertificateRecord::kSize);
}

void listEveryLineSorted(benchmark::State &state)
{
    ensureArchive(int(state.range(0)));
    for (auto _ : state) {
        const QStringList lines = CertificateSearch::lines();
        state.counters["lines"] = double(lines.size());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * CertificateRecord::kSize);
}

void fillListBox(benchmark::State &state)
{
    ensureArchive(int(state.range(0)));
    const QStringList lines = CertificateSearch::lines();
    QtPrompter prompter;
    QWidget panel;
    QuickFindBox box(prompter, &panel, {8, {8, 80, 817, 380}, {16, 88, 801, 364}, {16, 470, 801, 20}, true, {}});
    panel.resize(833, 529);
    panel.show();
    for (auto _ : state) {
        box.setLines(lines);
        QCoreApplication::processEvents(); // the list lays its rows out
        benchmark::DoNotOptimize(box.lstRecords->grab()); // and paints the first screenful
        state.PauseTiming();
        box.clear();
        state.ResumeTiming();
    }
}

// The certificate line and order as SQL: each field trimmed and cut or filled with '%!-w.ws'
// (widths in characters), Firma02 as it is; only certificates with a holder; the line ordered by
// the NOCASE collation, which folds only the ASCII letters, and rowid keeps equal lines in file
// order.
constexpr char kSqlAll[] =
    "SELECT printf('%!-30.30s  %!-30.30s  Data: %!-10.10s  Firma 1: %!-30.30s  Firma 2: %s',"
    " trim(NomeIntestatario), trim(DatiIntestatario), trim(Data), trim(Firma01), trim(Firma02)) AS line"
    " FROM certificates WHERE trim(NomeIntestatario) <> '' ORDER BY line COLLATE NOCASE, rowid";

// Our listing against SQLite's, in turns. Returns false when the two disagree; a goal that is
// missed is printed as such.
bool compareWithSqlite(int count, int repetitions)
{
    ensureArchive(count);
    SearchComparison::SqliteTable table("certificates", CertificateRecord::kLayout);
    Record record(CertificateRecord::kLayout);
    for (int i = 0; i < count; ++i) {
        record.bytes().fill('\0');
        certificate(i, count).storeInto(record);
        table.insert(record);
    }
    table.commit();

    if (!SearchComparison::sameLines("certificates, all sorted:", CertificateSearch::lines(), table.lines(kSqlAll)))
        return false;
    SearchComparison::printLoad("before");
    SearchComparison::compare(
        "certificates, all sorted (100,000):", repetitions, 1.5,
        [&] { benchmark::DoNotOptimize(CertificateSearch::lines()); },
        [&] { benchmark::DoNotOptimize(table.lines(kSqlAll)); });
    SearchComparison::printLoad("after");
    return true;
}

} // namespace

// Each size's benchmarks run together, so the archive is written once per size.
BENCHMARK(readWholeFile)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(listEveryLineSorted)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(fillListBox)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(readWholeFile)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(listEveryLineSorted)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(fillListBox)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadProgramArt();
    benchmark::Initialize(&argc, argv);
    QTemporaryDir folder;
    ProgramFolder::overrideForTesting(folder.path());
    const int repetitions = qEnvironmentVariableIntValue("LIEVITORA_BENCH_REPETITIONS");
    const bool agreed = compareWithSqlite(100'000, repetitions > 0 ? repetitions : 21);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProgramFolder::overrideForTesting(QString());
    return agreed ? 0 : 3; // the temporary folder and the archive go with it
}
