/*
 * Tests of Backup::restore against hostile or broken archives and against failures while it runs.
 * Most slots make a backup of the folder filled by init, change the folder, snapshot it, and after
 * a refusal require the same snapshot and no Backup_Automatici folder, which means nothing was
 * written before the refusal. LockHolder keeps an archive locked from another thread, as another
 * running copy would. FailWhileReplacing uses the CrashPoint observer to make the replace step
 * throw, and the undo and recovery paths through automatic backups, the journal and
 * BackupRecovery::run are checked after it. Other slots cover which paths a backup may name, the
 * password file and numbered files, pruning, a low open-file limit and sizes that overflow.
 */
#include "backup/AutomaticBackups.h"
#include "backup/BackupContents.h"
#include "backup/BackupRecovery.h"
#include "core/CrashPoint.h"
#include "core/RecordFile.h"
#include "tests/backup/BackupFixtures.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>

#include <future>
#include <thread>

using namespace BackupFixtures;

namespace {

// Another copy of the program in the middle of a save: it holds the exclusive lock of one archive
// until the test ends.
class LockHolder
{
public:
    // The constructor waits for m_locked, so the test goes on only once the other thread holds the
    // lock. The RecordFile is destroyed, and the lock released, only after the destructor sets
    // m_release. The promises are declared before m_thread, so they exist before the thread uses
    // them.
    LockHolder(const QString &path, int recordSize)
        : m_thread([this, path, recordSize] {
              RecordFile file(path, recordSize, RecordFile::Access::Write);
              m_locked.set_value();
              m_release.get_future().wait();
          })
    {
        m_locked.get_future().wait();
    }
    ~LockHolder()
    {
        m_release.set_value();
        m_thread.join();
    }

private:
    std::promise<void> m_locked;
    std::promise<void> m_release;
    std::thread m_thread;
};

// Built once and used both as a ZIP entry and in its manifest entry, so size and hash agree.
const QByteArray kPhoto = pseudoPicture(1);

} // namespace

class TestRestore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void backedUpPaths_data();
    void backedUpPaths();
    void craftedArchiveIsRefusedWithNothingChanged_data();
    void craftedArchiveIsRefusedWithNothingChanged();
    void bombWithALyingDirectoryIsRefused();
    void archiveHeldByAnotherCopyStopsTheRestore();
    void cancelledRestoreChangesNothing_data();
    void cancelledRestoreChangesNothing();
    void cancellingWhileReplacingIsTooLate();
    void unwritableProgramFolderChangesNothing_data();
    void unwritableProgramFolderChangesNothing();
    void automaticBackupKeepsTheStateBeforeAndOnlyTheLastThree();
    void thousandsOfTestFilesUnderALowOpenFileLimit();
    void passwordFileIsKeptAndUnlistedFilesAreLeftAlone();
    void numberedFilesAboveTheRestoredCountsAreRemoved_data();
    void numberedFilesAboveTheRestoredCountsAreRemoved();
    void restoreStoppedWhileReplacingIsUndoneAndPrunesNothing();
    void restoreNeitherFinishedNorUndoneWaitsForTheNextStart();
    void automaticBackupBeingRestoredIsNeverPruned();
    void sizesBeyondAnyDiskAreRefused();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_out;
};

void TestRestore::init()
{
    // Fresh folders before every slot. fill uses its default of five trainees, which later checks
    // count on (records(5, …), Scheda_Studente_6).
    m_folder = std::make_unique<QTemporaryDir>();
    m_out = std::make_unique<QTemporaryDir>();
    fill(m_folder->path());
    QVERIFY(!QTest::currentTestFailed());
}

void TestRestore::backedUpPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");

    // Accepted are the program's own files and folders, even a logo fill does not make; refused
    // are files left out of backups, automatic backups, "." or ".." segments, empty segments,
    // absolute or drive paths, backslashes, a trailing slash, the empty path and a ".gcp" outside
    // the known places.
    const struct {
        const char16_t *path;
        bool accepted;
    } rows[] = {
        {u"Archivio_Studenti.pro", true},
        {u"Archivio_Attestati.pro", true},
        {u"Corso base.gcp", true},
        {u"unins000.dll", true},
        {u"Anagrafica/Scheda_Studente_1.jpg", true},
        {u"Archivio_Prove/Prove_Studente_1.pro", true},
        {u"Documenti_Allegati/.riservati/documento.txt", true},
        {u"Attestati/Logo_3.jpg", true},
        {u"lievitora", false},
        {u"Guida.pdf", false},
        {u"Archivio_Lezioni_Corso.xls", false},
        {u"Backup_Automatici/Backup_prima_del_ripristino_x.zip", false},
        {u"../x", false},
        {u"Anagrafica/../../x", false},
        {u"Anagrafica/./x.jpg", false},
        {u"Anagrafica//x.jpg", false},
        {u"/etc/x", false},
        {u"C:\\x", false},
        {u"C:/x", false},
        {u"Anagrafica\\..\\..\\x", false},
        {u"Anagrafica/", false},
        {u"", false},
        {u"Altro/x.gcp", false},
    };
    // The path is passed as an argument to "%s", not used as the format itself, so a "%" in a path
    // could not be read as a format.
    for (const auto &row : rows)
        QTest::addRow("%s", qPrintable(QString::fromUtf16(row.path))) << QString::fromUtf16(row.path) << row.accepted;
}

void TestRestore::backedUpPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(BackupContents::isBackedUpPath(path), accepted);
}

void TestRestore::craftedArchiveIsRefusedWithNothingChanged_data()
{
    QTest::addColumn<QList<ZipEntry>>("entries");
    QTest::addColumn<QList<BackupManifest::Entry>>("manifest");
    QTest::addColumn<bool>("withManifest");
    QTest::addColumn<Reason>("reason");

    // withManifest comes last with a default, so only the "no manifest" row has to give it.
    const auto row = [](const char *name, const QList<ZipEntry> &entries, const QList<BackupManifest::Entry> &manifest,
                        Reason reason, bool withManifest = true) {
        QTest::newRow(name) << entries << manifest << withManifest << reason;
    };
    const QByteArray evil = "evil"_ba;
    const QString photo = u"Anagrafica/Scheda_Studente_1.jpg"_s;
    const QByteArray trainees = records(2, kTraineeSize, 50);
    const QList<ZipEntry> good = {{u"Archivio_Studenti.pro"_s, trainees}, {photo, kPhoto}};
    const QList<BackupManifest::Entry> goodList = {listed(u"Archivio_Studenti.pro"_s, trainees), listed(photo, kPhoto)};

    // Each unsafe name is put both in the ZIP and in the manifest; "lievitora" is refused only
    // because backups leave it out.
    for (const QString &name : {u"../x"_s, u"/etc/x"_s, u"C:\\x"_s, u"Anagrafica/../../x"_s, u"lievitora"_s})
        row(qPrintable(u"entry "_s + name), good + QList<ZipEntry>{{name, evil}}, goodList + QList{listed(name, evil)},
            Reason::UnsafeEntry);
    // Either side alone is enough: an unsafe name only in the ZIP, or only in the manifest.
    row("unsafe entry left out of the manifest", good + QList<ZipEntry>{{u"../x"_s, evil}}, goodList, Reason::UnsafeEntry);
    row("unsafe path only in the manifest", good, goodList + QList{listed(u"/etc/x"_s, evil)}, Reason::UnsafeEntry);

    // A bomb: a megabyte of zeros where the manifest promises ten bytes.
    const QByteArray zeros(1 << 20, '\0');
    // The manifest entry takes size and hash from the first 10 zeros, while the ZIP holds 1 MiB of
    // them.
    BackupManifest::Entry small = listed(photo, zeros.left(10));
    row("larger than the manifest says", {{u"Archivio_Studenti.pro"_s, trainees}, {photo, zeros}},
        {goodList.first(), small}, Reason::Damaged);
    BackupManifest::Entry wrongHash = listed(photo, kPhoto);
    // Right size, but the hash of another picture.
    wrongHash.sha256 = listed(photo, pseudoPicture(2)).sha256;
    row("wrong hash", good, {goodList.first(), wrongHash}, Reason::Damaged);
    row("entry not in the manifest", good + QList<ZipEntry>{{u"Attestati/Logo_1.jpg"_s, evil}}, goodList, Reason::Damaged);
    // The ZIP holds only the trainee archive, while the manifest also lists the photo.
    row("manifest file missing from the ZIP", {good.first()}, goodList, Reason::Damaged);
    row("no manifest", good, goodList, Reason::NotABackup, false);
}

void TestRestore::craftedArchiveIsRefusedWithNothingChanged()
{
    QFETCH(QList<ZipEntry>, entries);
    QFETCH(QList<BackupManifest::Entry>, manifest);
    QFETCH(bool, withManifest);
    QFETCH(Reason, reason);

    const QString zip = m_out->filePath(u"crafted.zip"_s);
    writeZip(zip, entries, manifest, withManifest);
    QVERIFY(!QTest::currentTestFailed());
    const QMap<QString, QByteArray> before = snapshot(m_folder->path());

    try {
        Backup::restore(m_folder->path(), zip, kWhen);
        QFAIL("the crafted archive was restored");
    } catch (const BackupError &error) {
        QCOMPARE(error.reason(), reason);
    }
    // No file differs, and neither the automatic backup folder nor an "x" in either folder or
    // above them was created, so the refusal came before any write.
    QCOMPARE(snapshot(m_folder->path()), before);
    QVERIFY(!QFileInfo::exists(m_folder->filePath(u"Backup_Automatici"_s)));
    QVERIFY(!QFileInfo::exists(m_out->filePath(u"x"_s)));
    QVERIFY(!QFileInfo::exists(QDir(m_folder->path()).absoluteFilePath(u"../x"_s)));
}

// The ZIP's own directory and the manifest both promise ten bytes; the entry inflates to a megabyte.
void TestRestore::bombWithALyingDirectoryIsRefused()
{
    const QString photo = u"Anagrafica/Scheda_Studente_1.jpg"_s;
    const QByteArray zeros(1 << 20, '\0');
    const QString zip = m_out->filePath(u"bomb.zip"_s);
    writeZip(zip, {{photo, zeros}}, {listed(photo, zeros.left(10))});
    QVERIFY(!QTest::currentTestFailed());

    // Rewrite the entry's uncompressed size in the central directory: 1 MiB becomes 10.
    QFile file(zip);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype central = bytes.indexOf("PK\x01\x02");
    QVERIFY(central > 0);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + central + 24), quint32(zeros.size()));
    qToLittleEndian<quint32>(10, bytes.data() + central + 24);
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    const QMap<QString, QByteArray> before = snapshot(m_folder->path());

    try {
        Backup::restore(m_folder->path(), zip, kWhen);
        QFAIL("the bomb was restored");
    } catch (const BackupError &error) {
        QCOMPARE(error.reason(), Reason::Damaged);
    }
    QCOMPARE(snapshot(m_folder->path()), before);
    QVERIFY(!QFileInfo::exists(m_folder->filePath(u"Backup_Automatici"_s)));
}

void TestRestore::archiveHeldByAnotherCopyStopsTheRestore()
{
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    put(m_folder->filePath(u"Archivio_Studenti.pro"_s), records(9, kTraineeSize, 30));
    put(m_folder->filePath(u"Anagrafica/Scheda_Studente_2.jpg"_s), pseudoPicture(77));
    QVERIFY(!QTest::currentTestFailed());
    const QMap<QString, QByteArray> before = snapshot(m_folder->path());

    {
        // The lock is held only inside this block, so the snapshot below is taken after the other
        // copy has let go.
        LockHolder other(m_folder->filePath(u"Corso base.gcp"_s), kLessonSize);
        try {
            Backup::restore(m_folder->path(), zip, kWhen);
            QFAIL("the restore went on past a held archive");
        } catch (const BackupError &error) {
            QCOMPARE(error.reason(), Reason::Busy);
            // detail() names the held archive by its relative path.
            QCOMPARE(error.detail(), u"Corso base.gcp"_s);
        }
    }
    QCOMPARE(snapshot(m_folder->path()), before);
    QVERIFY(!QFileInfo::exists(m_folder->filePath(u"Backup_Automatici"_s)));
}

void TestRestore::cancelledRestoreChangesNothing_data()
{
    QTest::addColumn<int>("percent"); // cancelled when the bar reaches it

    // 10% falls while the backup is being checked, 70% while the current state is being saved.
    QTest::newRow("while checking the backup") << 10;
    QTest::newRow("while saving the current state") << 70;
}

void TestRestore::cancelledRestoreChangesNothing()
{
    QFETCH(int, percent);

    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    put(m_folder->filePath(u"Archivio_Studenti.pro"_s), records(9, kTraineeSize, 30));
    QVERIFY(!QTest::currentTestFailed());
    const QMap<QString, QByteArray> before = snapshot(m_folder->path());

    try {
        // The callback cancels once done × 100 ≥ total × percent; for example with a total of 1000
        // and 10%, done = 100 gives 10000 < 10000, which is false.
        Backup::restore(m_folder->path(), zip, kWhen, [&](qint64 done, qint64 total) { return done * 100 < total * percent; });
        QFAIL("the restore was not cancelled");
    } catch (const BackupError &error) {
        QCOMPARE(error.reason(), Reason::Cancelled);
    }
    QCOMPARE(snapshot(m_folder->path()), before);
    QVERIFY(!QFileInfo::exists(m_folder->filePath(u"Backup_Automatici"_s)));
}

void TestRestore::cancellingWhileReplacingIsTooLate()
{
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    const QMap<QString, QByteArray> expected = backedUp(m_folder->path());
    put(m_folder->filePath(u"Archivio_Studenti.pro"_s), records(9, kTraineeSize, 30));
    QVERIFY(!QTest::currentTestFailed());

    qint64 last = -1;
    // From 95% on the callback asks to cancel, yet the restore must finish, because by then the
    // files are being replaced; last ≥ 90 shows the calls did reach that stage.
    Backup::restore(m_folder->path(), zip, kWhen, [&](qint64 done, qint64 total) {
        last = done * 100 / total;
        return done * 100 < total * 95;
    });
    QCOMPARE(backedUp(m_folder->path()), expected);
    QVERIFY(last >= 90);
}

void TestRestore::unwritableProgramFolderChangesNothing_data()
{
    QTest::addColumn<QString>("readOnly"); // relative to the program folder

    QTest::newRow("the trainee archive") << u"Archivio_Studenti.pro"_s;
    QTest::newRow("the whole folder") << u"."_s;
}

void TestRestore::unwritableProgramFolderChangesNothing()
{
    QFETCH(QString, readOnly);

    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    put(m_folder->filePath(u"Archivio_Studenti.pro"_s), records(9, kTraineeSize, 30));
    QVERIFY(!QTest::currentTestFailed());
    const QMap<QString, QByteArray> before = snapshot(m_folder->path());
    const QString path = QDir(m_folder->path()).filePath(readOnly);
    const QFile::Permissions permissions = QFile::permissions(path);
    // The first row makes one archive read-only, the second the whole program folder; the old
    // permissions are saved to be put back.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));

    try {
        Backup::restore(m_folder->path(), zip, kWhen);
        QFAIL("the restore wrote into a read-only place");
    } catch (const BackupError &error) {
        QCOMPARE(error.reason(), Reason::CannotWrite);
    }
    // Permissions come back before the snapshot, so the folder can be read in full and later
    // deleted.
    QVERIFY(QFile::setPermissions(path, permissions));
    QCOMPARE(snapshot(m_folder->path()), before);
    QVERIFY(!QFileInfo::exists(m_folder->filePath(u"Backup_Automatici"_s)));
}

void TestRestore::automaticBackupKeepsTheStateBeforeAndOnlyTheLastThree()
{
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);

    QStringList made;
    QMap<QString, QByteArray> stateBeforeFirst;
    for (int i = 0; i < 5; ++i) {
        // The certificate archive changes before every round (3 to 7 records, seeds 0 to 4), so
        // each automatic backup holds a different state.
        put(m_folder->filePath(u"Archivio_Attestati.pro"_s), records(i + 3, kCertificateSize, i));
        QVERIFY(!QTest::currentTestFailed());
        if (i == 4)
            stateBeforeFirst = backedUp(m_folder->path());
        const Backup::Restored restored = Backup::restore(m_folder->path(), zip, kWhen.addSecs(3600 * i));
        made.append(QFileInfo(restored.automaticBackup).fileName());
    }
    // Backups are made an hour apart; the first one, made at kWhen, carries 2026-03-07_090507.
    QCOMPARE(made.first(), u"Backup_prima_del_ripristino_2026-03-07_090507.zip"_s);

    const QDir automatic(m_folder->filePath(u"Backup_Automatici"_s));
    // Only the last three of the five remain, and nothing else is in the folder.
    QCOMPARE(automatic.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), made.mid(2));

    // The newest holds the program folder as it was just before the last restore.
    QTemporaryDir back;
    Backup::restore(back.path(), automatic.filePath(made.last()), kWhen);
    QCOMPARE(backedUp(back.path()), stateBeforeFirst);

    // Never part of a backup.
    const BackupManifest manifest = Backup::readManifest(automatic.filePath(made.last()));
    for (const BackupManifest::Entry &entry : manifest.files)
        QVERIFY2(!entry.path.startsWith(u"Backup_Automatici"_s), qPrintable(entry.path));
}

void TestRestore::thousandsOfTestFilesUnderALowOpenFileLimit()
{
    QTemporaryDir large;
    // 1500 trainees mean 1500 test files and 1500 photos, more than the soft limit of 1024 set
    // below.
    fill(large.path(), 1500); // 1500 test files, each locked during the restore
    QVERIFY(!QTest::currentTestFailed());
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(large.path(), zip, kWhen);
    const QMap<QString, QByteArray> expected = backedUp(large.path());

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The soft limit can be lowered only as far as the hard limit allows; with a hard limit under
    // 2000 the slot is skipped.
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < 2000)
        QSKIP("the hard limit of open files is below what the test needs");
    rlimit low = saved;
    low.rlim_cur = 1024; // the usual soft limit of a desktop session
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
    try {
        QTemporaryDir target;
        Backup::restore(target.path(), zip, kWhen);
        ::setrlimit(RLIMIT_NOFILE, &saved);
        QCOMPARE(backedUp(target.path()), expected);
    } catch (const BackupError &error) {
        ::setrlimit(RLIMIT_NOFILE, &saved);
        QFAIL(qPrintable(u"restore failed: "_s + error.detail()));
    }
}

void TestRestore::passwordFileIsKeptAndUnlistedFilesAreLeftAlone()
{
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    const QByteArray newPassword = "[Accesso]\r\nValore=99AA\r\n"_ba;
    put(m_folder->filePath(u"unins000.dll"_s), newPassword);
    // "Sfondo" has no trainee number, so it is kept even in a folder of numbered photos.
    put(m_folder->filePath(u"Anagrafica/Sfondo.jpg"_s), pseudoPicture(99)); // not named after a trainee
    put(m_folder->filePath(u"Corso nuovo.gcp"_s), records(1, kLessonSize));
    put(m_folder->filePath(u"Archivio_Studenti.pro"_s), records(20, kTraineeSize, 5));
    QVERIFY(!QTest::currentTestFailed());

    Backup::restore(m_folder->path(), zip, kWhen);
    const QMap<QString, QByteArray> after = snapshot(m_folder->path());
    QCOMPARE(after.value(u"unins000.dll"_s), newPassword);
    QCOMPARE(after.value(u"Anagrafica/Sfondo.jpg"_s), pseudoPicture(99));
    QCOMPARE(after.value(u"Corso nuovo.gcp"_s), records(1, kLessonSize));
    // The trainee archive comes back from the backup with fill's five records; the course missing
    // from the backup stays.
    QCOMPARE(after.value(u"Archivio_Studenti.pro"_s), records(5, kTraineeSize));
}

// Photos, tests and logos numbered above the record counts of the archives the backup brings
// back would belong to the next new records: they go (the automatic backup keeps them).
void TestRestore::numberedFilesAboveTheRestoredCountsAreRemoved_data()
{
    QTest::addColumn<QStringList>("extra");       // files put into the folder after the backup
    QTest::addColumn<QStringList>("removed");     // of those, the ones the restore takes away
    QTest::addColumn<bool>("backupHasCertificates");

    const QStringList trainee6 = {u"Anagrafica/Scheda_Studente_6.jpg"_s, u"Archivio_Prove/Prove_Studente_6.pro"_s};
    // Trainee 6 is above the 5 restored trainees, and logo 3 is above the 2 restored certificates.
    QTest::newRow("a later trainee") << trainee6 << trainee6 << true;
    QTest::newRow("a later certificate") << QStringList{u"Attestati/Logo_3.jpg"_s} << QStringList{u"Attestati/Logo_3.jpg"_s} << true;
    // When the backup has no certificate archive there is no count to compare with, so logo 3
    // stays.
    QTest::newRow("no certificate archive in the backup") << QStringList{u"Attestati/Logo_3.jpg"_s} << QStringList() << false;
    // A leading zero, a suffix after ".jpg", a subfolder or a number that is not digits: none of
    // these counts as a numbered file.
    QTest::newRow("names the program does not write")
        << QStringList{u"Anagrafica/Scheda_Studente_07.jpg"_s, u"Anagrafica/Scheda_Studente_8.jpg.bak"_s,
                       u"Anagrafica/vecchie/Scheda_Studente_9.jpg"_s, u"Archivio_Prove/Prove_Studente_x.pro"_s}
        << QStringList() << true;
}

void TestRestore::numberedFilesAboveTheRestoredCountsAreRemoved()
{
    QFETCH(QStringList, extra);
    QFETCH(QStringList, removed);
    QFETCH(bool, backupHasCertificates);

    if (!backupHasCertificates)
        QVERIFY(QFile::remove(m_folder->filePath(u"Archivio_Attestati.pro"_s)));
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    // The archives grow to 6 trainees and 3 certificates, so the extra files match records that
    // really exist before the restore.
    put(m_folder->filePath(u"Archivio_Studenti.pro"_s), records(6, kTraineeSize));
    put(m_folder->filePath(u"Archivio_Attestati.pro"_s), records(3, kCertificateSize));
    for (const QString &path : extra)
        put(m_folder->filePath(path), pseudoPicture(int(path.size())));
    QVERIFY(!QTest::currentTestFailed());
    const QMap<QString, QByteArray> before = snapshot(m_folder->path());

    const Backup::Restored restored = Backup::restore(m_folder->path(), zip, kWhen);
    QCOMPARE(restored.removed, removed.size());
    const QMap<QString, QByteArray> after = snapshot(m_folder->path());
    for (const QString &path : extra)
        QCOMPARE(after.contains(path), !removed.contains(path));
    // The automatic backup holds them.
    QTemporaryDir back;
    // Restoring the automatic backup into an empty folder shows that every removed file was saved
    // there with its bytes.
    Backup::restore(back.path(), restored.automaticBackup, kWhen);
    for (const QString &path : removed)
        QCOMPARE(snapshot(back.path()).value(path), before.value(path));
}

namespace {
// Throws at the `at`-th file a change replaces, the first `times` times it gets there: a disk that
// fails in the middle of the restore (and of its second try).
class FailWhileReplacing
{
public:
    FailWhileReplacing(qint64 at, int times)
    {
        // failed lives in the mutable lambda: it throws on the first `times` arrivals at point
        // "applied" with n equal to at, then lets it pass. With (3, 2) the restore and its second
        // try fail, and the undo goes through.
        CrashPoint::setObserverForTesting([at, times, failed = 0](QStringView point, qint64 n) mutable {
            if (point == u"applied" && n == at && failed++ < times)
                throw std::runtime_error("the disk failed");
        });
    }
    // Clearing the observer on destruction keeps later code free of it, even when the slot leaves
    // early.
    ~FailWhileReplacing() { CrashPoint::setObserverForTesting({}); }
};

QStringList automaticBackups(const QString &folder)
{
    // Only ".zip" files, so leftovers with other endings are not counted.
    return QDir(AutomaticBackups::folder(folder)).entryList({u"*.zip"_s}, QDir::Files, QDir::Name);
}
} // namespace

// Replacing fails twice (the restore and its second try): everything is put back from the
// automatic backup, and no automatic backup is pruned, that of this restore included.
void TestRestore::restoreStoppedWhileReplacingIsUndoneAndPrunesNothing()
{
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    // kBeforeRestoreKept restores fill the quota, so the next one would normally prune the oldest.
    for (int i = 0; i < AutomaticBackups::kBeforeRestoreKept; ++i)
        Backup::restore(m_folder->path(), zip, kWhen.addSecs(60 * i));
    put(m_folder->filePath(u"Archivio_Studenti.pro"_s), records(8, kTraineeSize, 3));
    put(m_folder->filePath(u"Anagrafica/Scheda_Studente_8.jpg"_s), pseudoPicture(8));
    QVERIFY(!QTest::currentTestFailed());
    const QMap<QString, QByteArray> before = snapshot(m_folder->path());
    const QStringList older = automaticBackups(m_folder->path());
    QCOMPARE(older.size(), AutomaticBackups::kBeforeRestoreKept);

    try {
        const FailWhileReplacing failing(3, 2);
        Backup::restore(m_folder->path(), zip, kWhen.addDays(1));
        QFAIL("the restore went through");
    } catch (const BackupError &error) {
        QCOMPARE(error.reason(), Reason::RestoreUndone);
        // detail() is the automatic backup the folder was put back from, named after kWhen plus
        // one day.
        QCOMPARE(QFileInfo(error.detail()).fileName(), u"Backup_prima_del_ripristino_2026-03-08_090507.zip"_s);
    }
    QCOMPARE(snapshot(m_folder->path()), before);
    QCOMPARE(automaticBackups(m_folder->path()), older + QStringList{u"Backup_prima_del_ripristino_2026-03-08_090507.zip"_s});
    // No folder is left behind inside the automatic backup folder.
    QCOMPARE(QDir(AutomaticBackups::folder(m_folder->path())).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    // After the undo, recovery at start-up finds nothing to settle.
    QVERIFY(BackupRecovery::run(m_folder->path()).isEmpty());
}

// Replacing and undoing both fail: the journal stays, no other restore starts, and the next
// start settles it.
void TestRestore::restoreNeitherFinishedNorUndoneWaitsForTheNextStart()
{
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    const QMap<QString, QByteArray> expected = backedUp(m_folder->path());
    put(m_folder->filePath(u"Archivio_Studenti.pro"_s), records(8, kTraineeSize, 3));
    QVERIFY(!QTest::currentTestFailed());

    {
        // With (2, 3) the restore, its second try and the undo all fail, so the journal stays;
        // while it exists a new restore is refused as Unfinished.
        const FailWhileReplacing failing(2, 3);
        try {
            Backup::restore(m_folder->path(), zip, kWhen);
            QFAIL("the restore went through");
        } catch (const BackupError &error) {
            QCOMPARE(error.reason(), Reason::RestoreIncomplete);
        }
        try {
            Backup::restore(m_folder->path(), zip, kWhen.addSecs(1));
            QFAIL("a second restore started over an unfinished one");
        } catch (const BackupError &error) {
            QCOMPARE(error.reason(), Reason::Unfinished);
        }
    }
    // The observer is gone, so recovery can undo the restore: the trainee archive is back to its 8
    // records, and only then can a new restore succeed.
    const QList<BackupRecovery::Report> reports = BackupRecovery::run(m_folder->path());
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().outcome, BackupRecovery::Report::Outcome::Undone);
    QCOMPARE(reports.first().source, zip);
    QCOMPARE(snapshot(m_folder->path()).value(u"Archivio_Studenti.pro"_s), records(8, kTraineeSize, 3));
    Backup::restore(m_folder->path(), zip, kWhen.addSecs(2));
    QCOMPARE(backedUp(m_folder->path()), expected);
}

void TestRestore::automaticBackupBeingRestoredIsNeverPruned()
{
    const QString zip = m_out->filePath(u"b.zip"_s);
    Backup::create(m_folder->path(), zip, kWhen);
    QStringList made;
    // This fills the quota, so the next before-restore backup would prune made.first().
    for (int i = 0; i < AutomaticBackups::kBeforeRestoreKept; ++i)
        made.append(Backup::restore(m_folder->path(), zip, kWhen.addSecs(60 * i)).automaticBackup);

    // The oldest one, restored: it would be the one to go.
    Backup::restore(m_folder->path(), made.first(), kWhen.addSecs(3600));
    QVERIFY(QFileInfo::exists(made.first()));
    QCOMPARE(automaticBackups(m_folder->path()).size(), AutomaticBackups::kBeforeRestoreKept + 1);
}

void TestRestore::sizesBeyondAnyDiskAreRefused()
{
    BackupManifest manifest;
    // 9000 entries of 2^50 bytes add up to more than a qint64 holds, since 2^63 is reached at 8192
    // entries, so totalSize must throw. Ten of them, 10 × 2^50, add up normally.
    for (int i = 0; i < 9000; ++i)
        manifest.files.append({u"Documenti_Allegati/%1"_s.arg(i), qint64(1) << 50, QByteArray(64, 'a')});
    QVERIFY_THROWS_EXCEPTION(BackupError, manifest.totalSize());
    manifest.files.resize(10);
    QCOMPARE(manifest.totalSize(), qint64(10) << 50);
}

QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
