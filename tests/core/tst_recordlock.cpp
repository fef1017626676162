#include "core/RecordFile.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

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

QTEST_GUILESS_MAIN(TestRecordLock)
#include "tst_recordlock.moc"
