#include "core/ArchiveError.h"
#include "core/ParallelRecordScan.h"
#include "tests/support/TempProgramFolder.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSize = 149; // small and odd, like every real record size

// `records` whole records of random bytes and `tail` bytes of an unfinished one.
QByteArray writeRecords(const QString &path, int records, int tail)
{
    QByteArray bytes(qsizetype(records) * kSize + tail, '\0');
    QRandomGenerator random(quint32(records * 31 + tail));
    for (char &b : bytes)
        b = char(random.bounded(256));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test records");
    return bytes;
}

ParallelRecordScan::Options optionsFor(int workers, qint64 minRecordsPerWorker, bool mapFile = true,
                                       qint64 blockRecords = 64)
{
    ParallelRecordScan::Options options;
    options.workers = workers;
    options.minRecordsPerWorker = minRecordsPerWorker;
    options.mapFile = mapFile;
    options.blockRecords = blockRecords;
    return options;
}

struct Seen {
    qint64 index;
    QByteArray bytes;
};

using namespace std::chrono_literals;
const char kScannerFlag[] = "--scan-while-cut";
const char kStrayFaultFlag[] = "--stray-fault";
constexpr int kRecordsBeforeCut = 2000;
constexpr int kRecordsAfterCut = 10;

// What the scanning child ends with.
enum ScannerExit { ArchiveErrorThrown = 0, ScanCompleted = 1, FileNeverCut = 2 };
// What the stray-fault child ends with when it is not ended by the fault.
enum StrayFaultExit { NotMapped = 3, Survived = 4 };

// The child: scans `path` with one worker and, at the first record, waits for the parent to cut
// the file short, then reads on.
int runScanner(const QString &path, bool mapFile)
{
    const qint64 before = QFileInfo(path).size();
    bool cut = false;
    volatile char seen = 0;
    try {
        ParallelRecordScan::scan(path, kSize, [&](int, const char *record, qint64 index) {
            seen = char(seen ^ record[0] ^ record[kSize - 1]); // as a search reads its fields
            if (index != 0)
                return;
            std::puts("scanning");
            std::fflush(stdout);
            QDeadlineTimer deadline(20s);
            while (!cut && !deadline.hasExpired()) {
                QThread::msleep(5);
                cut = QFileInfo(path).size() < before;
            }
        }, optionsFor(1, 1, mapFile, 16));
    } catch (const ArchiveError &) {
        return cut ? ArchiveErrorThrown : FileNeverCut;
    }
    return cut ? ScanCompleted : FileNeverCut;
}

// The child: after a scan has mapped a file, touches a page past the end of a file mapped by
// other code, which must still end the process as it would without the scans.
int runStrayFault(const QString &path)
{
    writeRecords(path, 100, 0);
    ParallelRecordScan::scan(path, kSize, [](int, const char *, qint64) {}, optionsFor(1, 1, true));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    const long page = ::sysconf(_SC_PAGESIZE);
    auto *map = static_cast<volatile const char *>(::mmap(nullptr, size_t(page) * 64, PROT_READ, MAP_SHARED, fd, 0));
    if (map == MAP_FAILED)
        return NotMapped;
    const char past = map[page * 63]; // past the end of the file: SIGBUS
    return past == 0 ? Survived : Survived + 1;
}

} // namespace

class TestParallelRecordScan : public QObject
{
    Q_OBJECT

private slots:
    // Every whole record exactly once, with its own bytes, whatever the runs and blocks: runs
    // ending inside a block, blocks ending inside a run, a last block shorter than the others,
    // more workers than records allow, and the incomplete tail left out.
    void everyRecordOnceInFileOrder_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("tail");
        QTest::addColumn<int>("workers");
        QTest::addColumn<qint64>("blockRecords");
        QTest::addColumn<bool>("mapFile");

        QTest::newRow("mapped, two workers") << 1001 << 0 << 2 << qint64(64) << true;
        QTest::newRow("mapped, three workers, tail") << 1000 << 57 << 3 << qint64(64) << true;
        QTest::newRow("blocks, one worker, exact blocks") << 256 << 0 << 1 << qint64(64) << false;
        QTest::newRow("blocks, two workers, run ends inside a block") << 1001 << 0 << 2 << qint64(64) << false;
        QTest::newRow("blocks, three workers, short last block, tail") << 997 << 148 << 3 << qint64(100) << false;
        QTest::newRow("blocks of one record") << 10 << 1 << 2 << qint64(1) << false;
        QTest::newRow("more workers than records") << 2 << 0 << 4 << qint64(64) << false;
        QTest::newRow("one record, mapped") << 1 << 0 << 2 << qint64(64) << true;
        QTest::newRow("only a tail") << 0 << 100 << 2 << qint64(64) << true;
    }

    void everyRecordOnceInFileOrder()
    {
        QFETCH(int, records);
        QFETCH(int, tail);
        QFETCH(int, workers);
        QFETCH(qint64, blockRecords);
        QFETCH(bool, mapFile);
        TempProgramFolder folder;
        const QString path = folder.file(u"records.dat"_s);
        const QByteArray bytes = writeRecords(path, records, tail);

        std::mutex threadsLock;
        QSet<Qt::HANDLE> threads;
        const std::vector<std::vector<Seen>> parts = ParallelRecordScan::scanInParts<std::vector<Seen>>(
            path, kSize,
            [&](std::vector<Seen> &part, const char *record, qint64 index) {
                part.push_back({index, QByteArray(record, kSize)});
                const std::lock_guard lock(threadsLock);
                threads.insert(QThread::currentThreadId());
            },
            optionsFor(workers, 1, mapFile, blockRecords));
        QCOMPARE(parts.size(), size_t(workers));

        qint64 next = 0;
        for (const std::vector<Seen> &part : parts) {
            for (const Seen &seen : part) {
                QCOMPARE(seen.index, next);
                QCOMPARE(seen.bytes, bytes.mid(next * kSize, kSize));
                ++next;
            }
        }
        QCOMPARE(next, qint64(records));
        QCOMPARE(threads.size(), qsizetype(std::min(records, workers)));
    }

    void smallFileReadByTheCallingThread()
    {
        TempProgramFolder folder;
        const QString path = folder.file(u"records.dat"_s);
        writeRecords(path, 50, 0);
        const Qt::HANDLE caller = QThread::currentThreadId();
        int visits = 0;
        bool others = false;
        ParallelRecordScan::scan(path, kSize, [&](int worker, const char *, qint64) {
            others = others || worker != 0 || QThread::currentThreadId() != caller;
            ++visits;
        }, optionsFor(2, 40));
        QVERIFY(!others);
        QCOMPARE(visits, 50);
    }

    void missingFileIsCreatedEmpty()
    {
        TempProgramFolder folder;
        const QString path = folder.file(u"records.dat"_s);
        int visits = 0;
        ParallelRecordScan::scan(path, kSize, [&](int, const char *, qint64) { ++visits; });
        QCOMPARE(visits, 0);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // A failure in a worker that is not the calling thread reaches the caller, after every worker
    // has stopped.
    void failureInAWorkerIsThrownToTheCaller_data()
    {
        QTest::addColumn<bool>("mapFile");
        QTest::newRow("mapped") << true;
        QTest::newRow("blocks") << false;
    }

    void failureInAWorkerIsThrownToTheCaller()
    {
        QFETCH(bool, mapFile);
        TempProgramFolder folder;
        const QString path = folder.file(u"records.dat"_s);
        writeRecords(path, 100, 0);
        const auto failOnLast = [](int, const char *, qint64 index) {
            if (index == 99)
                throw ArchiveError(u"damaged"_s);
        };
        QVERIFY_THROWS_EXCEPTION(ArchiveError,
                                 ParallelRecordScan::scan(path, kSize, failOnLast, optionsFor(2, 1, mapFile)));
    }

    // Another program cuts the file short while it is being read (a file manager copying an old
    // archive over it, a share without locks): the scan fails as a read that cannot be done, and
    // the process lives on. The scan runs in a child, where a signal would show.
    void fileCutShortDuringTheScanThrows_data()
    {
        QTest::addColumn<bool>("mapFile");
        QTest::newRow("mapped") << true;
        QTest::newRow("blocks") << false;
    }

    void fileCutShortDuringTheScanThrows()
    {
        QFETCH(bool, mapFile);
        TempProgramFolder folder;
        const QString path = folder.file(u"records.dat"_s);
        writeRecords(path, kRecordsBeforeCut, 0);
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.setReadChannel(QProcess::StandardOutput);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kScannerFlag), path, mapFile ? u"map"_s : u"read"_s});
        QVERIFY(child.waitForReadyRead(20'000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("scanning"));
        QVERIFY(QFile::resize(path, qint64(kRecordsAfterCut) * kSize));
        QVERIFY(child.waitForFinished(30'000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, child.readAllStandardError().constData());
        QCOMPARE(child.exitCode(), int(ArchiveErrorThrown));
    }

    void faultOutsideAScanStillEndsTheProcess()
    {
        TempProgramFolder folder;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kStrayFaultFlag), folder.file(u"records.dat"_s)});
        QVERIFY(child.waitForFinished(30'000));
        // Killed by the signal, or ended by the handler that was there before (a sanitizer's).
        const bool ended = child.exitStatus() == QProcess::CrashExit
                           || (child.exitCode() != 0 && child.exitCode() < NotMapped);
        QVERIFY2(ended, qPrintable(u"exit code %1"_s.arg(child.exitCode())));
    }

    void unreadableFolderThrows()
    {
        TempProgramFolder folder;
        folder.makeReadOnly();
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ParallelRecordScan::scan(folder.file(u"records.dat"_s), kSize,
                                                                        [](int, const char *, qint64) {}));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], kScannerFlag) == 0)
        return runScanner(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "map") == 0);
    if (argc == 3 && qstrcmp(argv[1], kStrayFaultFlag) == 0)
        return runStrayFault(QString::fromLocal8Bit(argv[2]));
    TestParallelRecordScan test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_parallelrecordscan.moc"
