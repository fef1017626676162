#include "core/ArchiveError.h"
#include "core/ParallelRecordScan.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

#include <mutex>
#include <vector>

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

        const ParallelRecordScan::Options options = optionsFor(workers, 1, mapFile, blockRecords);
        std::vector<std::vector<Seen>> parts(size_t(ParallelRecordScan::maxWorkers(options)));
        std::mutex threadsLock;
        QSet<Qt::HANDLE> threads;
        ParallelRecordScan::scan(path, kSize, [&](int worker, const char *record, qint64 index) {
            parts[size_t(worker)].push_back({index, QByteArray(record, kSize)});
            const std::lock_guard lock(threadsLock);
            threads.insert(QThread::currentThreadId());
        }, options);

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

    void unreadableFolderThrows()
    {
        TempProgramFolder folder;
        folder.makeReadOnly();
        QVERIFY_THROWS_EXCEPTION(ArchiveError, ParallelRecordScan::scan(folder.file(u"records.dat"_s), kSize,
                                                                        [](int, const char *, qint64) {}));
    }
};

QTEST_MAIN(TestParallelRecordScan)
#include "tst_parallelrecordscan.moc"
