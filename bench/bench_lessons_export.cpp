// The export of a course of 20,000 lessons (about 118 MB): filling the grid of the export window
// (goal: under 0.5 s), and writing the export file next to writing the same number of bytes with
// one write (goal: within 2x), both plainly and through the same all-or-nothing file the export uses.
#include "bench/bench_lessons_course.h"
#include "core/Formats.h"
#include "core/ProgramFolder.h"
#include "courses/LessonExport.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/courses/ExpCorso.h"
#include "ui/courses/LessonGridModel.h"

#include <QApplication>
#include <QBuffer>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QString coursePath()
{
    return ProgramFolder::path() + u"Corso di prova.gcp"_s;
}

// The window opened and painted: the course read into the grid's model, the grid laid out.
void BM_FillExportGrid(benchmark::State &state)
{
    QtPrompter prompter;
    Clock clock;
    Context context{prompter, clock};
    for (auto _ : state) {
        ExpCorso window(context, coursePath(), nullptr);
        window.show();
        QApplication::processEvents();
        state.counters["rows"] = double(window.model->rowCount());
        window.grab();
    }
}

void BM_WriteExport(benchmark::State &state)
{
    const QList<LessonExport::Row> rows = LessonExport::readRows(coursePath());
    for (auto _ : state) {
        if (!LessonExport::writeFile(LessonExport::filePath(), rows))
            state.SkipWithError("the export failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(LessonExport::filePath()).size());
}

void BM_WriteSameBytesOnce(benchmark::State &state)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    LessonExport::writeTo(buffer, LessonExport::readRows(coursePath()));
    const QByteArray bytes = buffer.data();
    const QString path = ProgramFolder::path() + u"stessi_byte.xls"_s;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            state.SkipWithError("the plain write failed");
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The same bytes with one write through the same all-or-nothing file (written, synced, renamed).
void BM_WriteSameBytesOnceSafely(benchmark::State &state)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    LessonExport::writeTo(buffer, LessonExport::readRows(coursePath()));
    const QByteArray bytes = buffer.data();
    const QString path = ProgramFolder::path() + u"stessi_byte_salvati.xls"_s;
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            state.SkipWithError("the plain write failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_FillExportGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytesOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytesOnceSafely)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
