// The backups the program makes by itself: the daily one, made once a day and kept for the last
// seven, and the list the backup window shows; pruning passes over what is in use.
#include "backup/AutomaticBackups.h"
#include "backup/RestoreJournal.h"
#include "backup/ZipInUse.h"
#include "core/CrashPoint.h"
#include "core/FileTransaction.h"
#include "tests/backup/BackupFixtures.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace BackupFixtures;
using Kind = AutomaticBackups::Kind;

// Each slot works on a fresh program folder with three trainees, made by init, and reads the
// automatic backup folder through names(); the slots check the once-a-day rule, how many of each
// kind are kept, how list() reads file names and what pruning and leftover removal must spare.
class TestAutomaticBackups : public QObject
{
    Q_OBJECT

private:
    // Replaced in init before every slot, so no slot sees another's backups; the QTemporaryDir
    // being replaced is destroyed and removes its folder with it.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString folder() const { return m_folder->path(); }

    // File names in the automatic backup folder, sorted by name, with hidden files included so
    // stray files would show too; the list is empty while that folder does not exist.
    QStringList names() const
    {
        return QDir(AutomaticBackups::folder(folder())).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        fill(folder(), 3);
        // A QVERIFY inside a helper such as put only leaves that helper, so a failure while
        // filling is caught here, before the slot runs.
        QVERIFY(!QTest::currentTestFailed());
    }

    void dailyBackupIsMadeOnceADay()
    {
        // Until a daily backup exists one is due. Its name carries kWhen as yyyy-MM-dd_HHmmss:
        // 2026-03-07 09:05:07 gives 2026-03-07_090507.
        QVERIFY(AutomaticBackups::dailyDue(folder(), kWhen));
        AutomaticBackups::makeDaily(folder(), kWhen);
        QCOMPARE(names(), QStringList{u"Backup_giornaliero_2026-03-07_090507.zip"_s});
        // The daily backup lists as many files as backedUp() gives for the folder, so it holds the
        // same set as a backup made by hand.
        QCOMPARE(backedUp(folder()).keys().size(),
                 Backup::readManifest(AutomaticBackups::folder(folder()) + u"/Backup_giornaliero_2026-03-07_090507.zip"_s)
                     .files.size());

        // Ten hours on is 19:05 the same day, so none is due; at 00:05 the next day one is, which
        // means the rule follows the calendar date rather than a 24-hour span.
        QVERIFY(!AutomaticBackups::dailyDue(folder(), kWhen.addSecs(3600 * 10)));  // later the same day
        QVERIFY(AutomaticBackups::dailyDue(folder(), QDateTime(kWhen.date().addDays(1), QTime(0, 5))));
        // A backup made before a restore is not the day's backup.
        put(AutomaticBackups::newPath(folder(), Kind::BeforeRestore, kWhen.addDays(2)), "zip"_ba);
        // Only a Kind::BeforeRestore file exists for kWhen + 2 days, so a daily backup is still
        // due that day.
        QVERIFY(AutomaticBackups::dailyDue(folder(), kWhen.addDays(2)));
    }

    void theLastSevenDailyBackupsAreKept()
    {
        const QString beforeRestore = AutomaticBackups::newPath(folder(), Kind::BeforeRestore, kWhen);
        put(beforeRestore, "made before a restore"_ba);
        // Ten days of daily backups are made, from day 0 to day 9. Only the newest seven, days 3
        // to 9, must remain, and the file made before a restore must survive pruning of the daily
        // kind.
        for (int day = 0; day < 10; ++day)
            AutomaticBackups::makeDaily(folder(), kWhen.addDays(day));
        QStringList expected;
        for (int day = 3; day < 10; ++day)
            expected.append(u"Backup_giornaliero_"_s + kWhen.addDays(day).toString(u"yyyy-MM-dd_HHmmss"_s) + u".zip"_s);
        // names() sorts by name, and "Backup_giornaliero_" comes before "Backup_prima_" ('g'
        // before 'p'), so the file made before the restore is last.
        expected.append(QFileInfo(beforeRestore).fileName());
        QCOMPARE(names(), expected);
    }

    void listNewestFirstWithKindAndDate()
    {
        const QDir automatic(AutomaticBackups::folder(folder()));
        QVERIFY(automatic.mkpath(u"."_s));
        put(automatic.filePath(u"Backup_giornaliero_2026-03-05_180000.zip"_s), QByteArray(10, 'a'));
        put(automatic.filePath(u"Backup_prima_del_ripristino_2026-03-06_093000.zip"_s), QByteArray(20, 'b'));
        put(automatic.filePath(u"Backup_prima_del_ripristino_2026-03-06_093000_2.zip"_s), QByteArray(30, 'c'));
        put(automatic.filePath(u"Backup_giornaliero_2026-13-45_990000.zip"_s), "no such date"_ba);
        put(automatic.filePath(u"copia.zip"_s), "not one of ours"_ba);
        put(automatic.filePath(u"Backup_giornaliero_2026-03-07_180000.zip.AbC123"_s), "unfinished"_ba);

        // Of the six files only three are read as backups: month 13, a foreign name and a name
        // with a suffix after ".zip" are passed over. The three come newest first, and of the two
        // with the same time, the one ending in "_2" comes first.
        const QList<AutomaticBackups::Entry> entries = AutomaticBackups::list(folder());
        QCOMPARE(entries.size(), 3);
        QCOMPARE(QFileInfo(entries[0].path).fileName(), u"Backup_prima_del_ripristino_2026-03-06_093000_2.zip"_s);
        QCOMPARE(entries[1].kind, Kind::BeforeRestore);
        QCOMPARE(entries[1].size, 20);
        QCOMPARE(entries[2].kind, Kind::Daily);
        QCOMPARE(entries[2].made, QDateTime(QDate(2026, 3, 5), QTime(18, 0)));
    }

    // One that another copy of the program restores (or writes) at this moment stays.
    void pruningPassesOverABackupInUse()
    {
        for (int day = 0; day < AutomaticBackups::kDailyKept; ++day)
            AutomaticBackups::makeDaily(folder(), kWhen.addDays(day));
        // list() is newest first, so its last entry is the oldest daily backup, the one the next
        // makeDaily would remove.
        const QString oldest = AutomaticBackups::list(folder()).last().path;
        {
            const ZipInUse::Hold restoring(oldest);
            // While the Hold lasts, makeDaily has to pass over the oldest, which leaves kDailyKept
            // + 1 files; once the Hold has gone out of scope, an explicit prune removes it.
            AutomaticBackups::makeDaily(folder(), kWhen.addDays(20));
            QVERIFY(QFileInfo::exists(oldest));
            QCOMPARE(names().size(), AutomaticBackups::kDailyKept + 1);
        }
        AutomaticBackups::prune(folder(), Kind::Daily, AutomaticBackups::kDailyKept);
        QVERIFY(!QFileInfo::exists(oldest));
    }

    // The backup of the state before a restore that has not ended is the way back: it stays.
    void pruningKeepsTheBackupAnUnfinishedRestoreNeeds()
    {
        QStringList made;
        // One more before-restore backup than the number kept, each one second apart, so without
        // the journal the prune would remove made.first().
        for (int i = 0; i <= AutomaticBackups::kBeforeRestoreKept; ++i) {
            made.append(AutomaticBackups::newPath(folder(), Kind::BeforeRestore, kWhen.addSecs(i)));
            put(made.last(), "zip"_ba);
        }
        // The observer throws at the "journal-written" point, so the transaction stops with its
        // journal on disk naming made.first() as the way back. The observer is cleared straight
        // after, so later slots run without it.
        CrashPoint::setObserverForTesting([](QStringView point, qint64) {
            if (point == u"journal-written")
                throw std::runtime_error("stopped");
        });
        try {
            FileTransaction restore(folder(), AutomaticBackups::folder(folder()), RestoreJournal::restoreName());
            restore.stage(u"Corso base.gcp"_s, records(1, kLessonSize));
            restore.replace(u"Corso base.gcp"_s);
            RestoreJournal::note(restore, RestoreJournal::Kind::Restore, u"b.zip"_s, made.first());
            restore.commit();
        } catch (const std::runtime_error &) {
        }
        CrashPoint::setObserverForTesting({});

        // Every file must stay, made.first() included, because the journal left by the stopped
        // restore refers to it.
        AutomaticBackups::prune(folder(), Kind::BeforeRestore, AutomaticBackups::kBeforeRestoreKept);
        for (const QString &path : made)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    }

    void leftoversOfAnInterruptedBackupGoUnlessInUse()
    {
        const QDir automatic(AutomaticBackups::folder(folder()));
        QVERIFY(automatic.mkpath(u"."_s));
        const QString dead = automatic.filePath(u"Backup_giornaliero_2026-03-07_180000.zip.AbC123"_s);
        const QString writing = automatic.filePath(u"Backup_giornaliero_2026-03-07_180001.zip.XyZ789"_s);
        const QString finished = automatic.filePath(u"Backup_giornaliero_2026-03-06_180000.zip"_s);
        for (const QString &path : {dead, writing, finished})
            put(path, "zip"_ba);
        // Only the leftover held by another copy is spared: the dead ".AbC123" file goes, and the
        // finished ZIP is not a leftover at all.
        const ZipInUse::Hold other(writing);
        AutomaticBackups::removeLeftovers(folder());
        QVERIFY(!QFileInfo::exists(dead));
        QVERIFY(QFileInfo::exists(writing));
        QVERIFY(QFileInfo::exists(finished));
    }
};

QTEST_GUILESS_MAIN(TestAutomaticBackups)
#include "tst_automaticbackups.moc"
