/*
 * Tests of making backups with Backup::create, and of reading them back with Backup::restore, on
 * program folders built by fill. Each slot makes its own temporary source, target and output
 * folders and compares relative-path snapshots, using backedUp() as the expected content. Appender
 * runs a writer thread that keeps appending records to the trainee archive under its lock while
 * backups are taken, to show that a record is never half copied. Failures are forced through the
 * progress callback, a read-only target folder and a FileSizeLimit, and every failure must leave
 * no file behind.
 */
#include "backup/BackupContents.h"
#include "core/RecordFile.h"
#include "tests/backup/BackupFixtures.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempProgramFolder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace BackupFixtures;

namespace {

// Another copy of the program adding trainees one after the other. Each append holds the exclusive
// lock and writes its record in two halves with a pause between, as a slow disk would: a reader
// that ignored the lock would catch half records.
class Appender
{
public:
    // m_thread is declared after the atomics, so they are already set up when the thread starts
    // running here in the initialiser list.
    explicit Appender(const QString &path) : m_thread([this, path] { run(path); }) {}
    // m_stop is only read between appends, so an append under way finishes, lock released, before
    // join returns.
    ~Appender()
    {
        m_stop = true;
        m_thread.join();
    }
    int appended() const { return m_appended; }
    bool failed() const { return m_failed; }

private:
    void run(const QString &path)
    {
        try {
            while (!m_stop) {
                // The Write lock is held from here until lock.close(). count() gives the next
                // index: with three trainees the first append is index 3, written at byte 3 × 3389
                // = 10167.
                RecordFile lock(path, kTraineeSize, RecordFile::Access::Write);
                const int index = lock.count();
                const QByteArray bytes = record(index, kTraineeSize);
                QFile file(path);
                if (!file.open(QIODevice::ReadWrite) || !file.seek(qint64(index) * kTraineeSize))
                    throw ArchiveError(path);
                // 3389 / 2 writes 1694 bytes, then the other 1695. The flush puts the first half
                // in the file before the pause, so a torn record really exists for a while.
                file.write(bytes.left(kTraineeSize / 2));
                file.flush();
                std::this_thread::sleep_for(std::chrono::microseconds(300));
                file.write(bytes.mid(kTraineeSize / 2));
                file.close();
                // The file is closed before the lock is released, so anyone taking the lock
                // afterwards sees only whole records.
                lock.close();
                ++m_appended;
                // A person types between two saves; a lock taken back at once would starve readers.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        } catch (...) {
            // Any exception ends the thread; the test reads failed() so that an appender that died
            // is not taken for a clean run.
            m_failed = true;
        }
    }

    // Atomics because the test thread reads them while the appender writes them.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_appended{0};
    std::thread m_thread;
};

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void proposedNameCarriesDateAndTime();
    void backupThenRestoreGivesIdenticalFiles_data();
    void backupThenRestoreGivesIdenticalFiles();
    void manifestListsEveryFileWithSizeAndHash();
    void recordAppendedDuringBackupIsWholeOrAbsent();
    void failedBackupLeavesNoFile_data();
    void failedBackupLeavesNoFile();
    void progressReachesTheTotal();
    void coursesInAnyLetterCaseAreBackedUp();
    void oddNameStopsTheBackupNamingIt_data();
    void oddNameStopsTheBackupNamingIt();
    void compressedFilesAreStoredAsTheyAre();
};

void TestBackup::proposedNameCarriesDateAndTime()
{
    // Only hours and minutes go into the name: 09:05:07 becomes 0905.
    QCOMPARE(Backup::proposedFileName(kWhen), u"Lievitora_Backup_2026-03-07_0905.zip"_s);
}

void TestBackup::backupThenRestoreGivesIdenticalFiles_data()
{
    QTest::addColumn<int>("trainees");
    QTest::addColumn<bool>("targetHasOlderData");

    QTest::newRow("into an empty folder") << 12 << false;
    QTest::newRow("over other data") << 12 << true;
    // With 0 trainees, records(0, …) is empty, so the trainee archive is a file of zero bytes.
    QTest::newRow("no trainees") << 0 << false;
}

void TestBackup::backupThenRestoreGivesIdenticalFiles()
{
    QFETCH(int, trainees);
    QFETCH(bool, targetHasOlderData);

    QTemporaryDir source, target, out;
    fill(source.path(), trainees);
    if (targetHasOlderData) {
        // The older target has three more trainees (15 against 12) and a different course and
        // password file, so the restore has something to replace, remove and keep.
        fill(target.path(), trainees + 3);
        put(target.filePath(u"Corso base.gcp"_s), records(9, kLessonSize, 40));
        put(target.filePath(u"unins000.dll"_s), "[Accesso]\r\nValore=FFEE\r\n"_ba);
    }
    QVERIFY(!QTest::currentTestFailed());
    const QMap<QString, QByteArray> before = snapshot(target.path());

    const QString zip = out.filePath(Backup::proposedFileName(kWhen));
    const Backup::Summary summary = Backup::create(source.path(), zip, kWhen);
    const QMap<QString, QByteArray> expected = backedUp(source.path());
    // With 12 trainees expected holds 33 files: the trainee archive, 12 photos, 12 test files, 2
    // attachments, 2 courses, the certificate archive, 2 logos and the password file.
    QCOMPARE(summary.files, expected.size());
    QCOMPARE(summary.zipSize, QFileInfo(zip).size());

    // The restore first saves the target as it was into an automatic backup and returns its path.
    const Backup::Restored restored = Backup::restore(target.path(), zip, kWhen);
    QVERIFY(QFileInfo::exists(restored.automaticBackup));

    const QMap<QString, QByteArray> after = snapshot(target.path());
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        // When the target already has a password file it keeps its own; when the target is empty,
        // the file from the backup is written.
        if (it.key() == u"unins000.dll"_s && before.contains(it.key()))
            continue; // the current password is kept
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    // What the backup does not hold stays as it was, the password file too; but photos and tests
    // of trainees the backup does not have are gone (they would be a new trainee's).
    for (auto it = before.begin(); it != before.end(); ++it) {
        // numberedBy reads the number in a trainee's file name. In the "over other data" row,
        // trainees 13 to 15 exist only in the target, so their photos and tests must be removed.
        const std::optional<BackupContents::Numbered> numbered = BackupContents::numberedBy(it.key());
        if (numbered && numbered->number > trainees)
            QVERIFY2(!after.contains(it.key()), qPrintable(it.key()));
        else if (!expected.contains(it.key()) || it.key() == u"unins000.dll"_s)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
    // The kept password file is not counted as restored: 33 files over older data give 32.
    QCOMPARE(restored.files, expected.size() - (before.contains(u"unins000.dll"_s) ? 1 : 0));
}

void TestBackup::manifestListsEveryFileWithSizeAndHash()
{
    QTemporaryDir source, out;
    fill(source.path());
    QVERIFY(!QTest::currentTestFailed());
    const QString zip = out.filePath(u"b.zip"_s);
    Backup::create(source.path(), zip, kWhen);

    const BackupManifest manifest = Backup::readManifest(zip);
    // The manifest records the time handed to create, not the time the file was written.
    QCOMPARE(manifest.created, kWhen);
    QVERIFY(!manifest.version.isEmpty());
    const QMap<QString, QByteArray> expected = backedUp(source.path());
    QMap<QString, QByteArray> listed;
    for (const BackupManifest::Entry &entry : manifest.files) {
        QCOMPARE(entry.size, expected.value(entry.path).size());
        listed.insert(entry.path, entry.sha256);
    }
    QCOMPARE(listed.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(listed.value(it.key()), QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256).toHex());
    // ".riservati" begins with a dot, so it is hidden on Unix; the backup must still go through
    // it.
    QVERIFY(listed.contains(u"Documenti_Allegati/.riservati/documento.txt"_s));
}

void TestBackup::recordAppendedDuringBackupIsWholeOrAbsent()
{
    QTemporaryDir source, out;
    fill(source.path(), 3);
    QVERIFY(!QTest::currentTestFailed());
    const QString archive = source.filePath(u"Archivio_Studenti.pro"_s);

    QList<QString> zips;
    {
        Appender appender(archive);
        // At least 40 backups, and more until 50 records have been appended; the check on i makes
        // the slot fail after 2000 rounds instead of hanging.
        for (int i = 0; i < 40 || appender.appended() < 50; ++i) {
            const QString zip = out.filePath(u"b%1.zip"_s.arg(i));
            Backup::create(source.path(), zip, kWhen);
            zips.append(zip);
            QVERIFY(i < 2000);
        }
        QVERIFY(!appender.failed());
    }

    int grew = 0;
    qint64 lastSize = -1;
    for (const QString &zip : zips) {
        QTemporaryDir restored;
        Backup::restore(restored.path(), zip, kWhen);
        QFile file(restored.filePath(u"Archivio_Studenti.pro"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A size that is not a multiple of 3389 would mean a half-copied record; each whole record
        // must also carry its own index.
        QCOMPARE(bytes.size() % kTraineeSize, 0);
        for (int i = 0; i < bytes.size() / kTraineeSize; ++i)
            QVERIFY2(isIntactRecord(bytes.mid(qsizetype(i) * kTraineeSize, kTraineeSize), i),
                     qPrintable(u"%1 record %2"_s.arg(zip).arg(i + 1)));
        // The first zip counts too, because lastSize starts at -1. More than two changes of size
        // show the backups overlapped with the appends.
        grew += bytes.size() != lastSize;
        lastSize = bytes.size();
    }
    QVERIFY2(grew > 2, "the backups never saw the archive grow");
}

void TestBackup::failedBackupLeavesNoFile_data()
{
    QTest::addColumn<bool>("readOnlyTarget");
    QTest::addColumn<int>("cancelAfterCalls"); // -1: never
    // 20'000 bytes is less than the photos alone: 12 pictures of 4000 bytes each, which fill
    // writes.
    QTest::addColumn<qint64>("sizeLimit");     // of any file written, as a full disk; 0: none
    QTest::addColumn<Reason>("reason");

    QTest::newRow("read-only target folder") << true << -1 << qint64(0) << Reason::CannotWrite;
    QTest::newRow("cancelled at once") << false << 0 << qint64(0) << Reason::Cancelled;
    QTest::newRow("cancelled half way") << false << 6 << qint64(0) << Reason::Cancelled;
    QTest::newRow("disk full") << false << -1 << qint64(20'000) << Reason::CannotWrite;
}

void TestBackup::failedBackupLeavesNoFile()
{
    QFETCH(bool, readOnlyTarget);
    QFETCH(int, cancelAfterCalls);
    QFETCH(qint64, sizeLimit);
    QFETCH(Reason, reason);

    QTemporaryDir source, out;
    fill(source.path(), 12);
    QVERIFY(!QTest::currentTestFailed());
    const QString zip = out.filePath(u"Lievitora_Backup.zip"_s);
    if (readOnlyTarget)
        QVERIFY(QFile::setPermissions(out.path(), QFile::ReadOwner | QFile::ExeOwner));

    int calls = 0;
    // Each call adds one to calls. With cancelAfterCalls 0 the first call already returns false (0
    // < 0); with 6 calls one to six go on and the seventh cancels. With -1 it never cancels.
    const BackupProgress progress = [&](qint64, qint64) { return cancelAfterCalls < 0 || calls++ < cancelAfterCalls; };
    try {
        // The limit belongs to the try block, so it is gone before the checks that follow.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(sizeLimit);
        Backup::create(source.path(), zip, kWhen, progress);
        QFAIL("the backup did not fail");
    } catch (const BackupError &error) {
        QCOMPARE(error.reason(), reason);
    }
    // Write permission comes back before listing, and so that QTemporaryDir can delete the folder
    // later.
    QFile::setPermissions(out.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!QFileInfo::exists(zip));
    // Hidden entries are listed too, so no half-written temporary file may remain either.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestBackup::progressReachesTheTotal()
{
    QTemporaryDir source, out;
    fill(source.path());
    QVERIFY(!QTest::currentTestFailed());
    qint64 lastDone = -1, lastTotal = -1;
    bool backwards = false;
    Backup::create(source.path(), out.filePath(u"b.zip"_s), kWhen, [&](qint64 done, qint64 total) {
        // Once set, backwards stays true, so a single step back anywhere is caught even if later
        // values rise again.
        backwards = backwards || done < lastDone;
        lastDone = done;
        lastTotal = total;
        return true;
    });
    QVERIFY(!backwards);
    qint64 total = 0;
    for (const QByteArray &bytes : backedUp(source.path()))
        total += bytes.size();
    // Progress counts the bytes of the backed-up files, not the size of the ZIP: both the final
    // total and the final done must equal their sum.
    QCOMPARE(lastTotal, total);
    QCOMPARE(lastDone, total);
}

// The course list shows every file ending in ".gcp" whatever its letter case: so does the backup.
void TestBackup::coursesInAnyLetterCaseAreBackedUp()
{
    QTemporaryDir source, target, out;
    fill(source.path(), 2);
    put(source.filePath(u"Corso serale.GCP"_s), records(3, kLessonSize, 60));
    put(source.filePath(u"Corso misto.Gcp"_s), records(1, kLessonSize, 70));
    // A file ending in ".gcp" inside Anagrafica is not a course: the four courses are base,
    // avanzato, serale and misto.
    put(source.filePath(u"Anagrafica/vecchio.gcp"_s), "a photo folder's file, not a course"_ba);
    QVERIFY(!QTest::currentTestFailed());

    const QString zip = out.filePath(u"b.zip"_s);
    Backup::create(source.path(), zip, kWhen);
    QStringList paths;
    for (const BackupManifest::Entry &entry : Backup::readManifest(zip).files)
        paths.append(entry.path);
    for (const QString &course : {u"Corso serale.GCP"_s, u"Corso misto.Gcp"_s, u"Corso base.gcp"_s})
        QVERIFY2(paths.contains(course), qPrintable(course));
    QCOMPARE(BackupContents::overview(Backup::readManifest(zip).files).courses, 4);

    Backup::restore(target.path(), zip, kWhen);
    QCOMPARE(snapshot(target.path()).value(u"Corso serale.GCP"_s), records(3, kLessonSize, 60));
    // recordSizeOf also recognises the extension in capitals.
    QCOMPARE(BackupContents::recordSizeOf(u"Corso serale.GCP"_s), kLessonSize);
}

// A file put into a data folder by hand, whose name no restore would take: the backup stops and
// names it, whatever copy of the program might be running.
void TestBackup::oddNameStopsTheBackupNamingIt_data()
{
    QTest::addColumn<QString>("path");
    // Tab, line break, colon and backslash are all allowed in a Linux file name, so put can create
    // these files; "copia\\Prove_Studente_1.pro" is a single name, not two folders.
    QTest::newRow("tab") << u"Documenti_Allegati/Diploma\tRossi.pdf"_s;
    QTest::newRow("line break") << u"Anagrafica/foto\nvecchia.jpg"_s;
    QTest::newRow("colon") << u"Attestati/Logo:1.jpg"_s;
    QTest::newRow("backslash") << u"Archivio_Prove/copia\\Prove_Studente_1.pro"_s;
}

void TestBackup::oddNameStopsTheBackupNamingIt()
{
    QFETCH(QString, path);
    QTemporaryDir source, out;
    fill(source.path(), 2);
    put(source.filePath(path), "odd"_ba);
    QVERIFY(!QTest::currentTestFailed());

    const QString zip = out.filePath(u"b.zip"_s);
    try {
        Backup::create(source.path(), zip, kWhen);
        QFAIL("a backup was made with a name no restore takes");
    } catch (const BackupError &error) {
        QCOMPARE(error.reason(), Reason::BadName);
        // detail() is exactly the relative path of the odd file, so it can be shown to the user as
        // it is.
        QCOMPARE(error.detail(), path);
    }
    QVERIFY(!QFileInfo::exists(zip));
}

// A picture or a PDF is stored as it is: its bytes are in the ZIP whole, even when they would
// deflate well; other files are deflated.
void TestBackup::compressedFilesAreStoredAsTheyAre()
{
    QTemporaryDir source, out;
    // 200'000 bytes of 'a': the PDF is stored, so the ZIP is bigger than 200'000; the text file
    // deflates to very little, so headers, manifest and all stay under 220'000.
    const QByteArray compressible(200'000, 'a');
    put(source.filePath(u"Documenti_Allegati/scansione.pdf"_s), compressible);
    put(source.filePath(u"Documenti_Allegati/note.txt"_s), compressible);
    QVERIFY(!QTest::currentTestFailed());
    const QString zip = out.filePath(u"b.zip"_s);
    const Backup::Summary summary = Backup::create(source.path(), zip, kWhen);
    QVERIFY2(summary.zipSize > compressible.size() && summary.zipSize < compressible.size() + 20'000,
             qPrintable(QString::number(summary.zipSize)));
}

QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
