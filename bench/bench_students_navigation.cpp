// The trainee workspace's actions (first, next, last, save) on archives of 1,000 and 100,000
// trainees. Each action opens the archive, does one read or write and closes it, so its time
// should not grow with the archive. The archives are built in a temporary folder and removed at
// the end.
#include "core/ProgramFolder.h"
#include "students/PhotoFile.h"
#include "students/StudentArchive.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

QImage photo()
{
    QImage image(307, 394, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE9, 0xF1));
    return image;
}

StudentValues trainee(int i)
{
    StudentValues v;
    for (int f = 0; f < StudentRecord::kFieldCount; ++f)
        v.texts[size_t(f)] = u"%1 %2"_s.arg(QLatin1StringView(StudentRecord::kFields[f].name)).arg(i);
    return v;
}

// One archive of `size` trainees per size, kept for the whole run; the photos of the records
// the benchmarks show are on disk.
class Archives
{
public:
    bool use(int size)
    {
        auto &folder = m_folders[size];
        if (!folder) {
            folder = std::make_unique<QTemporaryDir>();
            ProgramFolder::overrideForTesting(folder->path());
            if (!build(size))
                return false;
        }
        ProgramFolder::overrideForTesting(folder->path());
        return true;
    }

    ~Archives() { ProgramFolder::overrideForTesting(QString()); }

private:
    static bool build(int size)
    {
        QFile file(StudentRecord::path());
        if (!file.open(QIODevice::WriteOnly))
            return false;
        Record record(StudentRecord::kLayout);
        QByteArray block;
        for (int i = 1; i <= size; ++i) {
            trainee(i).storeInto(record);
            block += record.bytes();
            if (block.size() >= (4 << 20) || i == size) {
                if (file.write(block) != block.size())
                    return false;
                block.clear();
            }
        }
        for (int n : {1, size / 2, size / 2 + 1, size})
            PhotoFile::write(n, photo());
        return true;
    }

    std::map<int, std::unique_ptr<QTemporaryDir>> m_folders;
};

Archives *archives = nullptr;

template<class Action>
void measure(benchmark::State &state, Action action)
{
    const int size = int(state.range(0));
    if (!archives->use(size)) {
        state.SkipWithError("cannot build the archive");
        return;
    }
    for (auto _ : state) {
        const StudentArchive::Outcome out = action(size);
        if (out.failed || out.changedElsewhere)
            state.SkipWithError("the action failed");
        benchmark::DoNotOptimize(out);
    }
}

void BM_First(benchmark::State &state)
{
    measure(state, [](int) { return StudentArchive::go(RecordBrowse::Arrow::First, u""_s); });
}

void BM_Next(benchmark::State &state)
{
    measure(state, [](int size) { return StudentArchive::go(RecordBrowse::Arrow::Next, QString::number(size / 2)); });
}

void BM_Last(benchmark::State &state)
{
    measure(state, [](int) { return StudentArchive::go(RecordBrowse::Arrow::Last, u""_s); });
}

// The version of record i as build() wrote it, texts cut to their fields.
RecordVersion storedVersion(int i)
{
    Record record(StudentRecord::kLayout);
    trainee(i).storeInto(record);
    return RecordVersion(record);
}

void BM_SaveUpdate(benchmark::State &state)
{
    const QImage picture = photo();
    measure(state, [&](int size) {
        return StudentArchive::save(QString::number(size / 2), trainee(size / 2), picture, storedVersion(size / 2));
    });
}

void BM_SaveInsert(benchmark::State &state)
{
    const QImage picture = photo();
    measure(state, [&](int size) { return StudentArchive::save(u""_s, trainee(size + 1), picture); });
}

} // namespace

BENCHMARK(BM_First)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Next)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Last)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveUpdate)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInsert)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Archives built;
    archives = &built;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
