#include "core/RecordFile.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSize = 149;
using Access = RecordFile::Access;
using namespace std::chrono_literals;

// Short enough to keep the suite quick, long enough that a holder releasing after kRelease is
// always waited for.
constexpr auto kLockWait = 400ms;
constexpr auto kRelease = 60ms;

// Another user of the archive: a thread with its own RecordFile, so its own open file
// description, exactly as a second copy of the program would have.
class Holder
{
public:
    Holder(const QString &path, Access access, bool releaseSoon)
        : m_thread([this, path, access, releaseSoon] { run(path, access, releaseSoon); })
    {
        try {
            m_opened.get_future().get(); // rethrows a failed open
        } catch (...) {
            m_thread.join();
            throw;
        }
    }
    ~Holder()
    {
        m_finish.set_value();
        m_thread.join();
    }

    bool released() const { return m_released; }

private:
    void run(const QString &path, Access access, bool releaseSoon)
    {
        try {
            RecordFile file(path, kSize, access);
            m_opened.set_value();
            if (releaseSoon)
                std::this_thread::sleep_for(kRelease);
            else
                m_finishFuture.wait();
            m_released = true;
            file.close();
        } catch (...) {
            m_opened.set_exception(std::current_exception());
        }
    }

    std::promise<void> m_opened;
    std::promise<void> m_finish;
    std::shared_future<void> m_finishFuture = m_finish.get_future().share();
    std::atomic<bool> m_released{false};
    std::thread m_thread;
};

} // namespace

class TestRecordLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RecordFile::setLockWait(kLockWait); }
    void secondOpenWaitsForTheFirst_data();
    void secondOpenWaitsForTheFirst();
    void lockEndsWithTheFile();
    void lockIsAByteRangeOverTheWholeFile_data();
    void lockIsAByteRangeOverTheWholeFile();
    void anotherProgramsByteRangeLockIsWaitedFor();
    void closingAnotherDescriptorKeepsTheLock();
};

void TestRecordLock::secondOpenWaitsForTheFirst_data()
{
    QTest::addColumn<Access>("first");
    QTest::addColumn<Access>("second");
    QTest::addColumn<bool>("firstReleasesSoon");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("afterRelease");

    QTest::newRow("readers share") << Access::Read << Access::Read << false << true << false;
    QTest::newRow("writer waits for a writer") << Access::Write << Access::Write << true << true << true;
    QTest::newRow("reader waits for a writer") << Access::Write << Access::Read << true << true << true;
    QTest::newRow("writer waits for a reader") << Access::Read << Access::Write << true << true << true;
    QTest::newRow("writer gives up on a writer") << Access::Write << Access::Write << false << false << false;
    QTest::newRow("reader gives up on a writer") << Access::Write << Access::Read << false << false << false;
    QTest::newRow("writer gives up on a reader") << Access::Read << Access::Write << false << false << false;
}

void TestRecordLock::secondOpenWaitsForTheFirst()
{
    QFETCH(Access, first);
    QFETCH(Access, second);
    QFETCH(bool, firstReleasesSoon);
    QFETCH(bool, opens);
    QFETCH(bool, afterRelease);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);

    Holder holder(path, first, firstReleasesSoon);
    if (!opens) {
        // The caller waits the whole lock wait, then gets the failure, and the file is untouched.
        QElapsedTimer waited;
        waited.start();
        QVERIFY_THROWS_EXCEPTION(ArchiveError, RecordFile(path, kSize, second));
        QVERIFY2(waited.elapsed() >= kLockWait.count(), qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!holder.released());
        QCOMPARE(QFileInfo(path).size(), 0);
        return;
    }
    RecordFile file(path, kSize, second);
    QCOMPARE(holder.released(), afterRelease);
    if (second == Access::Write)
        QCOMPARE(file.append(QByteArray(kSize, 'x')), 1);
}

void TestRecordLock::lockEndsWithTheFile()
{
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Attestati.pro"_s);
    {
        RecordFile scoped(path, kSize, Access::Write);
    }
    RecordFile closed(path, kSize, Access::Write);
    closed.close();
    // Another copy gets the exclusive lock at once: neither lock outlived its file.
    QElapsedTimer waited;
    waited.start();
    Holder other(path, Access::Write, false);
    QVERIFY(waited.elapsed() < kLockWait.count());
    QVERIFY(!other.released());
}

namespace {

// The lock another open file of `path` would meet asking for `type` over [start, start + length).
struct flock lockMet(const QString &path, short type, off_t start, off_t length)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    struct flock probe {};
    probe.l_type = type;
    probe.l_whence = SEEK_SET;
    probe.l_start = start;
    probe.l_len = length;
    const int result = fd >= 0 ? ::fcntl(fd, F_OFD_GETLK, &probe) : -1;
    if (fd >= 0)
        ::close(fd);
    if (result != 0)
        qFatal("cannot probe the lock of %s", qPrintable(path));
    return probe;
}

} // namespace

// What a file server sees: a byte-range lock from byte 0 to the end of the file and beyond it,
// shared for reading and exclusive for writing, so that a lock asked for on any byte conflicts.
void TestRecordLock::lockIsAByteRangeOverTheWholeFile_data()
{
    QTest::addColumn<Access>("access");
    QTest::addColumn<qint64>("byte");

    for (const Access access : {Access::Read, Access::Write}) {
        const char *name = access == Access::Read ? "read" : "write";
        QTest::addRow("%s, first byte", name) << access << qint64(0);
        QTest::addRow("%s, inside a record", name) << access << qint64(kSize + 7);
        QTest::addRow("%s, far past the end", name) << access << (qint64(1) << 40);
    }
}

void TestRecordLock::lockIsAByteRangeOverTheWholeFile()
{
    QFETCH(Access, access);
    QFETCH(qint64, byte);
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    RecordFile file(path, kSize, Access::Write);
    file.append(QByteArray(kSize, 'a'));
    file.append(QByteArray(kSize, 'b'));
    file.close();

    RecordFile held(path, kSize, access);
    const struct flock met = lockMet(path, F_WRLCK, off_t(byte), 1);
    QCOMPARE(met.l_type, short(access == Access::Write ? F_WRLCK : F_RDLCK));
    QCOMPARE(met.l_start, off_t(0));
    QCOMPARE(met.l_len, off_t(0)); // to the end, however long the file grows
    // A reader is met by a writer only.
    QCOMPARE(lockMet(path, F_RDLCK, off_t(byte), 1).l_type, short(access == Access::Write ? F_WRLCK : F_UNLCK));
}

// Another program's lock on a few bytes, as an NFS or SMB server passes on from another computer:
// the archive is not opened until it goes.
void TestRecordLock::anotherProgramsByteRangeLockIsWaitedFor()
{
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Attestati.pro"_s);
    RecordFile(path, kSize, Access::Write).append(QByteArray(kSize, 'a'));

    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = kSize / 2;
    range.l_len = 3;
    QCOMPARE(::fcntl(fd, F_SETLK, &range), 0);
    QVERIFY_THROWS_EXCEPTION(ArchiveError, RecordFile(path, kSize, Access::Read));
    ::close(fd); // the other program ends
    RecordFile(path, kSize, Access::Read).close();
}

// Unlike a process-wide record lock, the lock is the file's own: another descriptor of the same
// file, opened and closed meanwhile in this process (a backup reading it, a second view), does not
// drop it.
void TestRecordLock::closingAnotherDescriptorKeepsTheLock()
{
    TempProgramFolder folder;
    const QString path = folder.file(u"Archivio_Studenti.pro"_s);
    RecordFile held(path, kSize, Access::Write);
    {
        QFile other(path);
        QVERIFY(other.open(QIODevice::ReadOnly));
        other.close();
    }
    QVERIFY_THROWS_EXCEPTION(ArchiveError, Holder(path, Access::Read, false));
}

QTEST_GUILESS_MAIN(TestRecordLock)
#include "tst_recordlock.moc"
