// A change to several files, whole or not at all: a child process carries it out and is killed at
// every step; recovery at the next start finds the folder as it was before or as the change makes
// it, and nothing of the change left over.
#include "core/CrashPoint.h"
#include "core/FileJournal.h"
#include "core/FileTransaction.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using Outcome = FileTransaction::Outcome;

Q_DECLARE_METATYPE(FileTransaction::Outcome)

namespace {

// This is the work folder under the root where transactions keep their staged files and journals;
// snapshot leaves it out.
const QString kWork = u"Lavoro"_s;
// rec.pro is replaced in place in records of ten bytes, which is the size replaceInPlace is given.
constexpr int kRecordSize = 10;

using FolderFiles::Files;
using FolderFiles::put;

QByteArray records(int count, char fill)
{
    // For example, records(3, 'r') is 30 bytes of r and records(5, 'R') is 50 bytes of R.
    return QByteArray(count * kRecordSize, fill);
}

// The folder before the change.
const Files kBefore = {
    {u"a.txt"_s, "old a"_ba},
    {u"sub/b.bin"_s, QByteArray(1000, 'b')},
    {u"rec.pro"_s, records(3, 'r')},
    {u"gone.txt"_s, "to be removed"_ba},
    {u"kept.txt"_s, "not part of the change"_ba},
};

// The folder after it.
const Files kAfter = {
    {u"a.txt"_s, "new a, longer than before"_ba},
    {u"sub/b.bin"_s, QByteArray(400, 'B')},
    {u"rec.pro"_s, records(5, 'R')},
    {u"new/deep/c.txt"_s, "a file the folder did not have"_ba},
    {u"kept.txt"_s, "not part of the change"_ba},
};

// How many files the change replaces or removes, in journal order.
constexpr int kChanges = 6;

// Every file under `root` but the work folder.
Files snapshot(const QString &root)
{
    // Files are compared by path and content, with the transaction's own work folder left out.
    return FolderFiles::snapshot(root, {kWork});
}

QStringList leftInWork(const QString &root)
{
    // Hidden entries count too, so any leftover staging or journal file shows up.
    return QDir(root + u'/' + kWork).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The change from kBefore to kAfter, staged and committed. The staging of the first file is a
// step of its own, so that a child can be killed in the middle of staging.
void change(const QString &root, const QString &name = u"prova"_s)
{
    // Every path given to stage, replace and remove is relative to root, while staged files and
    // the journal go under the work folder.
    FileTransaction change(root, root + u'/' + kWork, name);
    change.stage(u"a.txt"_s, kAfter.value(u"a.txt"_s));
    change.replace(u"a.txt"_s);
    // This is the only crash point reached in this file; a child killed here has staged a.txt and
    // nothing else.
    CrashPoint::reached(u"staging", 1);
    change.stage(u"sub/b.bin"_s, kAfter.value(u"sub/b.bin"_s));
    change.replace(u"sub/b.bin"_s);
    change.stage(u"rec.pro"_s, kAfter.value(u"rec.pro"_s));
    // rec.pro grows from 30 to 50 bytes in place rather than being swapped for a new file.
    change.replaceInPlace(u"rec.pro"_s, kRecordSize);
    change.stage(u"new/deep/c.txt"_s, kAfter.value(u"new/deep/c.txt"_s));
    change.replace(u"new/deep/c.txt"_s);
    change.remove(u"gone.txt"_s);
    // Removing a file that does not exist is accepted and still counts as one change.
    change.remove(u"never-there.txt"_s);
    // The note travels with the journal, and recovery hands it back in Recovered::notes.
    change.setNote(u"why"_s, u"a test"_s);
    change.commit();
}

// The child: carries out the change over `root` and is killed at step `point` number `count`.
int runChild(const QStringList &arguments)
{
    // The child expects the root, the point name, a count and a mode; exit code 2 tells the parent
    // the arguments were wrong.
    if (arguments.size() != 4)
        return 2;
    // The last argument is true only for the mode wait, which is used when the parent keeps the
    // child running and kills it itself.
    ChildProcess::killAt(arguments[1], arguments[2].toLongLong(), arguments[3] == u"wait"_s);
    try {
        change(arguments[0]);
    } catch (const FileTransaction::Error &) {
        return 1;
    }
    return 0;
}

} // namespace

class TestFileTransaction : public QObject
{
    Q_OBJECT

private:
    // The folder is replaced in init before each test, which deletes the previous temporary
    // folder.
    std::unique_ptr<QTemporaryDir> m_root;
    QString root() const { return m_root->path(); }
    QString work() const { return root() + u'/' + kWork; }

    // The child killed at `point`, then the recovery of the next start.
    QList<FileTransaction::Recovered> killedAt(const QString &point, qint64 count)
    {
        // The child gets kill as its mode. A child that ends by itself has passed the point
        // without stopping, which fails the test.
        const ChildProcess::Ended ended = ChildProcess::run({root(), point, QString::number(count), u"kill"_s});
        if (!ended.killed)
            failTest(u"the child was not killed at %1 %2"_s.arg(point).arg(count), LIEVITORA_CALL_SITE);
        // Recovery runs in this process, as it would at the next start.
        return FileTransaction::recover(root(), work());
    }

private slots:
    void init()
    {
        // Each test starts from a fresh folder filled with kBefore.
        m_root = std::make_unique<QTemporaryDir>();
        put(root(), kBefore);
    }

    void commitChangesEveryFileAndLeavesNothingBehind()
    {
        change(root());
        QCOMPARE(snapshot(root()), kAfter);
        QCOMPARE(leftInWork(root()), QStringList());
        // A committed change leaves no journal, so recovery has nothing to report.
        QVERIFY(FileTransaction::recover(root(), work()).isEmpty());
    }

    void killedAtEveryStep_data()
    {
        QTest::addColumn<QString>("point");
        QTest::addColumn<qint64>("count");
        // decided tells whether recovery must finish the change and reach kAfter or drop it and
        // keep kBefore. The boundary is a complete journal on disk.
        QTest::addColumn<bool>("decided");

        // Count 1 matches the CrashPoint::reached call in change(). The other single points carry
        // 0, and applied is counted per change.
        QTest::newRow("while staging") << u"staging"_s << qint64(1) << false;
        QTest::newRow("staged and synced") << u"staged"_s << qint64(0) << false;
        // A half-written journal is not a decision, so the change is dropped.
        QTest::newRow("while writing the journal") << u"journal-half-written"_s << qint64(0) << false;
        QTest::newRow("journal written") << u"journal-written"_s << qint64(0) << true;
        // There is one row per change, killing the child once the first to the sixth change has
        // been applied.
        for (int k = 1; k <= kChanges; ++k)
            QTest::addRow("after change %d", k) << u"applied"_s << qint64(k) << true;
        QTest::newRow("changes synced") << u"synced"_s << qint64(0) << true;
        // The child is killed after the journal is gone: the folder already equals kAfter, and
        // only staged files may remain for recovery to clear.
        QTest::newRow("journal removed") << u"journal-removed"_s << qint64(0) << true;
    }

    void killedAtEveryStep()
    {
        QFETCH(QString, point);
        QFETCH(qint64, count);
        QFETCH(bool, decided);

        const QList<FileTransaction::Recovered> recovered = killedAt(point, count);
        QCOMPARE(snapshot(root()), decided ? kAfter : kBefore);
        QCOMPARE(leftInWork(root()), QStringList());
        if (point == u"journal-removed"_s) {
            QVERIFY(recovered.isEmpty()); // the change was over: only its staged files were left
            return;
        }
        QCOMPARE(recovered.size(), 1);
        QCOMPARE(recovered.first().name, u"prova"_s);
        // A dropped change gives no notes to check, while a completed one returns the note set in
        // change().
        QCOMPARE(recovered.first().outcome, decided ? Outcome::Completed : Outcome::Dropped);
        if (decided)
            QCOMPARE(recovered.first().notes.value(u"why"_s), u"a test"_s);
    }

    // A staged file damaged after the change was decided: nothing more is done, the journal
    // stays, and a change that supersedes it puts the old files back.
    void damagedStagingIsLeftForTheCallerToUndo()
    {
        // The child is killed after the first change, so the staged files of prova are still
        // needed to finish it.
        const ChildProcess::Ended ended = ChildProcess::run({root(), u"applied"_s, u"1"_s, u"kill"_s});
        QVERIFY(ended.killed);
        const QString staged = work() + u"/prova.preparazione/rec.pro"_s;
        // The staged rec.pro is overwritten with 50 bytes of X: the same size but other content,
        // so it no longer matches what the journal recorded.
        put(staged, records(5, 'X'));

        QList<FileTransaction::Recovered> recovered = FileTransaction::recover(root(), work());
        QCOMPARE(recovered.size(), 1);
        // NotWhole names in detail the staged file that does not match.
        QCOMPARE(recovered.first().outcome, Outcome::NotWhole);
        QCOMPARE(recovered.first().detail, u"rec.pro"_s);
        const QStringList targets = recovered.first().targets;
        // targets holds all six paths the change touches.
        QCOMPARE(targets.size(), kChanges);
        // The journal is kept, so the same NotWhole is reported again below.
        QVERIFY(leftInWork(root()).contains(u"prova.giornale"_s));
        // Found again at the next start, still not whole.
        recovered = FileTransaction::recover(root(), work());
        QCOMPARE(recovered.size(), 1);
        QCOMPARE(recovered.first().outcome, Outcome::NotWhole);

        {
            FileTransaction undo(root(), work(), u"annullamento"_s);
            for (const QString &target : targets) {
                // Paths in kBefore get their old content back, and the others, new/deep/c.txt and
                // never-there.txt, are removed.
                if (kBefore.contains(target)) {
                    undo.stage(target, kBefore.value(target));
                    undo.replace(target);
                } else {
                    undo.remove(target);
                }
            }
            // supersede names the stuck change, so committing the undo also ends prova's journal;
            // that is why the work folder ends empty.
            undo.supersede(u"prova"_s);
            undo.commit();
        }
        QCOMPARE(snapshot(root()), kBefore);
        QCOMPARE(leftInWork(root()), QStringList());
    }

    // The undo killed once decided: the next start finishes the undo and forgets the change it undoes.
    void supersedingChangeKilledOnceDecided()
    {
        // The child is killed after two applied changes, with prova's journal already decided.
        const ChildProcess::Ended ended = ChildProcess::run({root(), u"applied"_s, u"2"_s, u"kill"_s});
        QVERIFY(ended.killed);
        // decided reports decided changes without carrying them out, so their targets and notes
        // can be used to build the undo.
        QCOMPARE(FileTransaction::decided(work()).size(), 1);
        FileTransaction::Recovered found = FileTransaction::decided(work()).first();
        QCOMPARE(found.notes.value(u"why"_s), u"a test"_s);

        // Throwing at journal-written stops the undo right after its own journal is complete, as a
        // kill at that point would.
        CrashPoint::setObserverForTesting([](QStringView point, qint64) {
            if (point == u"journal-written")
                throw std::runtime_error("stopped here");
        });
        try {
            FileTransaction undo(root(), work(), u"annullamento"_s);
            for (const QString &target : found.targets) {
                if (kBefore.contains(target)) {
                    undo.stage(target, kBefore.value(target));
                    undo.replace(target);
                } else {
                    undo.remove(target);
                }
            }
            undo.supersede(found.name);
            undo.commit();
            // This is reached only if commit returned without throwing.
            QFAIL("the undo was not stopped");
        } catch (const std::runtime_error &) {
        }
        // The observer is reset so that later tests run without it.
        CrashPoint::setObserverForTesting({});

        const QList<FileTransaction::Recovered> recovered = FileTransaction::recover(root(), work());
        // Only the undo is reported: the superseded prova is not completed on top of it, and the
        // folder ends as kBefore.
        QCOMPARE(recovered.size(), 1);
        QCOMPARE(recovered.first().name, u"annullamento"_s);
        QCOMPARE(recovered.first().outcome, Outcome::Completed);
        QCOMPARE(snapshot(root()), kBefore);
        QCOMPARE(leftInWork(root()), QStringList());
    }

    // Another process (here or on another computer) in the middle of its change is left alone.
    void changeOfARunningProcessIsLeftAlone()
    {
        // The child stays alive at the second applied change, and start returns the handle that
        // kill needs.
        const qint64 child = ChildProcess::start({root(), u"applied"_s, u"2"_s, u"wait"_s});
        const Files halfway = snapshot(root());
        // Recovery must leave the journal of a running process untouched, reporting nothing and
        // changing no file.
        QVERIFY(FileTransaction::recover(root(), work()).isEmpty());
        QCOMPARE(snapshot(root()), halfway);
        QVERIFY(leftInWork(root()).contains(u"prova.giornale"_s));

        ChildProcess::kill(child);
        const QList<FileTransaction::Recovered> recovered = FileTransaction::recover(root(), work());
        QCOMPARE(recovered.size(), 1);
        // Once the child is dead, the same journal is finished as Completed.
        QCOMPARE(recovered.first().outcome, Outcome::Completed);
        QCOMPARE(snapshot(root()), kAfter);
    }

    // A folder the change must write into became read-only: the journal stays until it can.
    void unwritableFolderKeepsTheJournalUntilItCanFinish()
    {
        const ChildProcess::Ended ended = ChildProcess::run({root(), u"journal-written"_s, u"0"_s, u"kill"_s});
        QVERIFY(ended.killed);
        const QString sub = root() + u"/sub"_s;
        // With read and execute permission only, sub/b.bin cannot be replaced inside sub.
        QVERIFY(QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner));
        QList<FileTransaction::Recovered> recovered = FileTransaction::recover(root(), work());
        // Permissions are restored before the checks, so a failing check still leaves a writable
        // folder.
        QVERIFY(QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(recovered.size(), 1);
        // Failed names in detail the file that could not be written, and the journal is kept for
        // the next try.
        QCOMPARE(recovered.first().outcome, Outcome::Failed);
        QCOMPARE(recovered.first().detail, u"sub/b.bin"_s);
        QVERIFY(leftInWork(root()).contains(u"prova.giornale"_s));

        // With sub writable again, the second recovery completes the change and clears the work
        // folder.
        recovered = FileTransaction::recover(root(), work());
        QCOMPARE(recovered.size(), 1);
        QCOMPARE(recovered.first().outcome, Outcome::Completed);
        QCOMPARE(snapshot(root()), kAfter);
        QCOMPARE(leftInWork(root()), QStringList());
    }

    // A full disk while staging: nothing changed, nothing left.
    void fullDiskWhileStagingChangesNothing()
    {
        {
            // A 300-byte limit lets the 25-byte a.txt through but not the 400-byte sub/b.bin, so
            // staging fails at the second file.
            FileSizeLimit limit(300);
            QVERIFY(limit.isSet());
            try {
                change(root());
                QFAIL("a file larger than the disk allows was staged");
            } catch (const FileTransaction::Error &error) {
                // The failure comes before the journal is written, so the error says the change
                // was not decided.
                QVERIFY(!error.decided());
                QCOMPARE(error.detail(), u"sub/b.bin"_s);
            }
        }
        QCOMPARE(snapshot(root()), kBefore);
        QCOMPARE(leftInWork(root()), QStringList());
    }

    void secondChangeOfTheSameNameGetsItsOwn()
    {
        FileTransaction first(root(), work(), u"nome"_s);
        FileTransaction second(root(), work(), u"nome"_s);
        QCOMPARE(first.name(), u"nome"_s);
        // A name already in use under the work folder gets _2 appended, so the two journals do not
        // collide.
        QCOMPARE(second.name(), u"nome_2"_s);
    }

    void targetsOutsideTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("target");
        // Parent steps, absolute paths, doubled or dot segments, backslashes, an empty path and a
        // control character must all be refused.
        for (const char *target : {"../x", "/etc/x", "a/../../x", "a//b", "./a", "a\\b", "", "a/\tb"})
            QTest::newRow(target) << QString::fromLatin1(target);
    }

    void targetsOutsideTheFolderAreRefused()
    {
        QFETCH(QString, target);
        FileTransaction change(root(), work(), u"prova"_s);
        QVERIFY_THROWS_EXCEPTION(FileTransaction::Error, change.remove(target));
        // stagedPath must refuse the same paths as remove.
        QVERIFY_THROWS_EXCEPTION(FileTransaction::Error, change.stagedPath(target));
    }

    void journalRoundTripAndDamage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readable");

        FileJournal::Journal journal;
        journal.notes.insert(u"backup"_s, u"Backup_prima_del_ripristino_x.zip"_s);
        journal.supersedes = u"ripristino"_s;
        const QByteArray sha(64, 'a');
        // There is one change of each kind, with a 64-character hex hash. Only an in-place replace
        // carries a record size.
        journal.changes = {{FileJournal::Change::Kind::Replace, u"Anagrafica/Scheda_Studente_1.jpg"_s, 12, sha, 0},
                           {FileJournal::Change::Kind::ReplaceInPlace, u"Archivio_Studenti.pro"_s, 3389, sha, 3389},
                           {FileJournal::Change::Kind::Remove, u"Attestati/Logo_9.jpg"_s, 0, {}, 0}};
        const QByteArray good = FileJournal::encode(journal);
        QTest::newRow("whole") << good << true;
        // Losing the last three bytes, or the whole text, must make decode fail.
        QTest::newRow("cut short") << good.left(good.size() - 3) << false;
        QTest::newRow("empty") << QByteArray() << false;
        // Each damaged copy changes one thing in the encoded text: a target leaving the folder, a
        // target listed twice, a hash with non-hex letters, a negative size, or a zero record size
        // for an in-place replace.
        QByteArray outside = good;
        outside.replace("Attestati/Logo_9.jpg", "../../Logo_9.jpg");
        QTest::newRow("a target outside") << outside << false;
        QByteArray twice = good;
        twice.replace("Attestati/Logo_9.jpg", "Archivio_Studenti.pro");
        QTest::newRow("a target twice") << twice << false;
        QByteArray badHash = good;
        badHash.replace(sha, QByteArray(64, 'z'));
        QTest::newRow("a hash that is not one") << badHash << false;
        QByteArray negative = good;
        negative.replace("\"size\":12", "\"size\":-12");
        QTest::newRow("a negative size") << negative << false;
        QByteArray noRecord = good;
        noRecord.replace("\"recordSize\":3389", "\"recordSize\":0");
        QTest::newRow("in place without a record size") << noRecord << false;
    }

    void journalRoundTripAndDamage()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, readable);
        const std::optional<FileJournal::Journal> journal = FileJournal::decode(text);
        QCOMPARE(journal.has_value(), readable);
        if (journal)
            QCOMPARE(FileJournal::encode(*journal), text);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // When its first argument is ChildProcess::kFlag, the program acts as the child, and the
    // arguments after the flag go to runChild.
    if (argc > 1 && qstrcmp(argv[1], ChildProcess::kFlag) == 0)
        return runChild(app.arguments().mid(2));
    TestFileTransaction test;
    // A custom main is needed to branch into the child; these two lines then run the tests as
    // QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filetransaction.moc"
