// A restore stopped at any moment: a child process restores an older backup over a program folder
// and is killed (SIGKILL) at every step, stopped by a full disk, or refused by a read-only folder.
// The recovery of the next start then leaves the folder byte for byte as it was or as the backup
// makes it, with nothing of the restore left in the automatic-backups folder but the backup of the
// state before it.
#include "backup/AutomaticBackups.h"
#include "backup/BackupRecovery.h"
#include "core/CrashPoint.h"
#include "tests/backup/BackupFixtures.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace BackupFixtures;
using Outcome = BackupRecovery::Report::Outcome;
using Files = QMap<QString, QByteArray>;

Q_DECLARE_METATYPE(BackupRecovery::Report::Outcome)

namespace {

const QString kRestoreFlag = u"restore"_s;

// The folder the backup is made of: three trainees, as the school had them some time ago, with
// their own photos, tests and courses; two certificates.
void fillOlder(const QString &folder)
{
    fill(folder, 3);
    put(folder + u"/Corso base.gcp"_s, records(2, kLessonSize, 90));
    put(folder + u"/Anagrafica/Scheda_Studente_2.jpg"_s, pseudoPicture(202));
    put(folder + u"/Archivio_Prove/Prove_Studente_1.pro"_s, records(1, kTestSize, 91));
}

// The folder now: five trainees, three certificates, a course the backup does not have, another
// password.
void fillNow(const QString &folder)
{
    fill(folder, 5);
    put(folder + u"/Archivio_Attestati.pro"_s, records(3, kCertificateSize, 20));
    put(folder + u"/Attestati/Logo_3.jpg"_s, pseudoPicture(103));
    put(folder + u"/Corso nuovo.gcp"_s, records(1, kLessonSize, 50));
    put(folder + u"/unins000.dll"_s, "[Accesso]\r\nValore=77\r\n"_ba);
}

// Everything in the automatic-backups folder but finished backup ZIPs: what a restore must not leave.
QStringList leftovers(const QString &folder)
{
    QStringList left;
    const QDir automatic(AutomaticBackups::folder(folder));
    for (const QString &name : automatic.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!(name.startsWith(u"Backup_prima_del_ripristino_"_s) && name.endsWith(u".zip"_s)))
            left.append(name);
    return left;
}

// The child: restores `zip` over `folder`, killed at step `point` number `count`, or (point
// "limit") with files limited to `count` bytes. Exits 0 when the restore went through, 1 when it
// stopped with a BackupError.
int runChild(const QStringList &arguments)
{
    if (arguments.size() != 5 || arguments[0] != kRestoreFlag)
        return 2;
    const QString folder = arguments[1], zip = arguments[2], point = arguments[3];
    const qint64 count = arguments[4].toLongLong();
    std::optional<FileSizeLimit> limit;
    if (point == u"limit"_s)
        limit.emplace(count);
    else
        ChildProcess::killAt(point, count);
    try {
        Backup::restore(folder, zip, kWhen);
    } catch (const BackupError &) {
        return 1;
    }
    return 0;
}

// A fixture made once for the whole test: the backup, the folder before it and after it, and how
// many steps of each kind the restore takes.
struct Scenario {
    QTemporaryDir out;
    QString zip;
    Files before;
    Files after;
    qint64 staged = 0;
    qint64 changes = 0;
    qint64 automaticBackupSize = 0;
    qint64 largestFile = 0;

    Scenario()
    {
        QTemporaryDir older, now;
        fillOlder(older.path());
        fillNow(now.path());
        zip = out.filePath(u"vecchio.zip"_s);
        Backup::create(older.path(), zip, kWhen.addDays(-30));
        before = snapshot(now.path());
        for (const QByteArray &bytes : std::as_const(before))
            largestFile = qMax<qint64>(largestFile, bytes.size());

        CrashPoint::setObserverForTesting([this](QStringView point, qint64 n) {
            if (point == u"staging")
                staged = n;
            else if (point == u"applied")
                changes = n;
        });
        const Backup::Restored restored = Backup::restore(now.path(), zip, kWhen);
        CrashPoint::setObserverForTesting({});
        after = snapshot(now.path());
        automaticBackupSize = QFileInfo(restored.automaticBackup).size();
    }
};

Scenario &scenario()
{
    static Scenario made;
    return made;
}

} // namespace

class TestRestoreCrash : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString folder() const { return m_folder->path(); }

    // The next start: every report, and the folder as the backup or as before.
    QList<BackupRecovery::Report> nextStart(bool restored)
    {
        const QList<BackupRecovery::Report> reports = BackupRecovery::run(folder());
        [&] {
            QCOMPARE(snapshot(folder()), restored ? scenario().after : scenario().before);
            QCOMPARE(leftovers(folder()), QStringList());
        }();
        return reports;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scenario().changes > 10);
        QVERIFY(scenario().before != scenario().after);
        // Trainees 4 and 5 lose photo and tests, certificate 3 its logo; "Corso nuovo.gcp" stays.
        QVERIFY(!scenario().after.contains(u"Anagrafica/Scheda_Studente_4.jpg"_s));
        QVERIFY(!scenario().after.contains(u"Archivio_Prove/Prove_Studente_5.pro"_s));
        QVERIFY(!scenario().after.contains(u"Attestati/Logo_3.jpg"_s));
        QVERIFY(scenario().after.contains(u"Corso nuovo.gcp"_s));
    }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        fillNow(folder());
    }

    void killedAtEveryStep_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<Outcome>("outcome");

        const qint64 staged = scenario().staged;
        for (const qint64 k : {qint64(1), staged / 2, staged})
            QTest::addRow("staging file %lld", k) << u"staging"_s << k << Outcome::NotStarted;
        QTest::newRow("automatic backup made") << u"automatic-backup"_s << qint64(0) << Outcome::NotStarted;
        QTest::newRow("staged files synced") << u"staged"_s << qint64(0) << Outcome::NotStarted;
        QTest::newRow("writing the journal") << u"journal-half-written"_s << qint64(0) << Outcome::NotStarted;
        QTest::newRow("journal written") << u"journal-written"_s << qint64(0) << Outcome::Completed;
        for (qint64 k = 1; k <= scenario().changes; ++k)
            QTest::addRow("after file %lld", k) << u"applied"_s << k << Outcome::Completed;
        QTest::newRow("files synced") << u"synced"_s << qint64(0) << Outcome::Completed;
    }

    void killedAtEveryStep()
    {
        QFETCH(QString, point);
        QFETCH(qint64, count);
        QFETCH(Outcome, outcome);

        const ChildProcess::Ended ended =
            ChildProcess::run({kRestoreFlag, folder(), scenario().zip, point, QString::number(count)});
        QVERIFY2(ended.killed, "the child was not killed where it should have been");
        const QList<BackupRecovery::Report> reports = nextStart(outcome == Outcome::Completed);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().outcome, outcome);
        if (outcome == Outcome::Completed) {
            QCOMPARE(reports.first().source, scenario().zip);
            QVERIFY(QFileInfo::exists(reports.first().automaticBackup));
        }
        // The next start has nothing more to do.
        QVERIFY(BackupRecovery::run(folder()).isEmpty());
    }

    // The restore had finished; only its staged files were left.
    void killedOnceFinished()
    {
        const ChildProcess::Ended ended =
            ChildProcess::run({kRestoreFlag, folder(), scenario().zip, u"journal-removed"_s, u"0"_s});
        QVERIFY(ended.killed);
        QVERIFY(nextStart(true).isEmpty());
    }

    // A full disk (a limit on file sizes) at several points: the restore stops by itself, with
    // the folder as it was; the next start has nothing to do.
    void fullDiskStopsTheRestore_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("restored");

        QTest::newRow("while staging") << scenario().largestFile / 2 << false;
        QTest::newRow("while saving the state before") << scenario().automaticBackupSize / 2 << false;
        QTest::newRow("room enough") << scenario().automaticBackupSize * 4 << true;
    }

    void fullDiskStopsTheRestore()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, restored);

        const ChildProcess::Ended ended =
            ChildProcess::run({kRestoreFlag, folder(), scenario().zip, u"limit"_s, QString::number(limit)});
        QVERIFY(!ended.killed);
        QCOMPARE(ended.exitCode, restored ? 0 : 1);
        QCOMPARE(snapshot(folder()), restored ? scenario().after : scenario().before);
        QCOMPARE(leftovers(folder()), QStringList());
        QVERIFY(nextStart(restored).isEmpty());
    }

    // A folder the restore must write into is read-only: checked before anything changes.
    void readOnlySubfolderStopsItBeforeAnything()
    {
        const QString tests = folder() + u"/Archivio_Prove"_s;
        QVERIFY(QFile::setPermissions(tests, QFile::ReadOwner | QFile::ExeOwner));
        const ChildProcess::Ended ended =
            ChildProcess::run({kRestoreFlag, folder(), scenario().zip, u"none"_s, u"0"_s});
        QVERIFY(QFile::setPermissions(tests, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(ended.exitCode, 1);
        QVERIFY(nextStart(false).isEmpty());
        QVERIFY(!QFileInfo::exists(AutomaticBackups::folder(folder())));
    }

    // A folder that turned read-only after the restore was decided: neither finishing nor undoing
    // can write there, so the journal waits for the start after the folder is writable again.
    void folderReadOnlyAtTheNextStartWaitsForIt()
    {
        const ChildProcess::Ended ended =
            ChildProcess::run({kRestoreFlag, folder(), scenario().zip, u"applied"_s, u"2"_s});
        QVERIFY(ended.killed);
        const QString photos = folder() + u"/Anagrafica"_s;
        QVERIFY(QFile::setPermissions(photos, QFile::ReadOwner | QFile::ExeOwner));
        const QList<BackupRecovery::Report> failed = BackupRecovery::run(folder());
        QVERIFY(QFile::setPermissions(photos, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().outcome, Outcome::Failed);
        QVERIFY2(failed.first().detail.startsWith(u"Anagrafica/"_s), qPrintable(failed.first().detail));

        const QList<BackupRecovery::Report> reports = nextStart(true);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().outcome, Outcome::Completed);
    }

    // Staged files damaged after the restore was decided: it cannot be finished, so the next
    // start puts back the state before it from the automatic backup, even when killed while doing so.
    void damagedStagingIsUndoneFromTheAutomaticBackup_data()
    {
        QTest::addColumn<QString>("undoKilledAt");
        QTest::addColumn<qint64>("count");
        QTest::newRow("undone at once") << QString() << qint64(0);
        QTest::newRow("undo killed while staging") << u"staging"_s << qint64(1);
        QTest::newRow("undo killed once decided") << u"journal-written"_s << qint64(0);
        QTest::newRow("undo killed after a file") << u"applied"_s << qint64(1);
    }

    void damagedStagingIsUndoneFromTheAutomaticBackup()
    {
        QFETCH(QString, undoKilledAt);
        QFETCH(qint64, count);

        const ChildProcess::Ended ended =
            ChildProcess::run({kRestoreFlag, folder(), scenario().zip, u"applied"_s, u"3"_s});
        QVERIFY(ended.killed);
        const QDir automatic(AutomaticBackups::folder(folder()));
        const QStringList staging = automatic.entryList({u"*.preparazione"_s}, QDir::Dirs);
        QCOMPARE(staging.size(), 1);
        put(automatic.filePath(staging.first() + u"/Archivio_Studenti.pro"_s), "damaged"_ba);

        if (!undoKilledAt.isEmpty()) {
            // The recovery itself is the child now.
            const ChildProcess::Ended undo =
                ChildProcess::run({u"recover"_s, folder(), undoKilledAt, QString::number(count)});
            QVERIFY(undo.killed);
        }
        const QList<BackupRecovery::Report> reports = nextStart(false);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().outcome, Outcome::Undone);
        QVERIFY(BackupRecovery::run(folder()).isEmpty());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], ChildProcess::kFlag) == 0) {
        const QStringList arguments = app.arguments().mid(2);
        if (arguments.size() == 4 && arguments[0] == u"recover"_s) {
            ChildProcess::killAt(arguments[2], arguments[3].toLongLong());
            BackupRecovery::run(arguments[1]);
            return 0;
        }
        return runChild(arguments);
    }
    TestRestoreCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_restore_crash.moc"
