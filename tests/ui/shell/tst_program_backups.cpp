// What the program does with backups by itself: at start, before the password window, a restore
// the last session left unfinished is settled and the user told; at the end, the day's automatic
// backup.
#include "backup/AutomaticBackups.h"
#include "core/CrashPoint.h"
#include "core/ProgramFolder.h"
#include "tests/backup/BackupFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/shell/Avvio.h"
#include "ui/shell/Password.h"
#include "ui/shell/Program.h"
#include "ui/widgets/PictureButton.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace BackupFixtures;
using Kind = FakePrompter::Kind;

namespace {

class SettableClock : public Clock
{
public:
    QDateTime at = kWhen;
    QDateTime now() const override { return at; }
};

// How many messages had been shown when the watched window first appeared.
class MessagesWhenShown : public QObject
{
public:
    explicit MessagesWhenShown(const FakePrompter &prompter) : m_prompter(prompter) {}
    qsizetype seen = -1;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && seen < 0)
            seen = m_prompter.messages().size();
        return false;
    }

private:
    const FakePrompter &m_prompter;
};

} // namespace

class TestProgramBackups : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    SettableClock days;
    Context dayContext{prompter, days};

    QStringList dailyBackups() const
    {
        QStringList names;
        for (const AutomaticBackups::Entry &entry : AutomaticBackups::list(folder->path()))
            if (entry.kind == AutomaticBackups::Kind::Daily)
                names.append(QFileInfo(entry.path).fileName());
        return names;
    }

private slots:
    void init()
    {
        start();
        fill(folder->path(), 4);
        QVERIFY(!QTest::currentTestFailed());
    }

    void cleanup() { finish(); }

    // A restore whose replacing failed, and whose undoing failed too: the next start undoes it,
    // and says so before anyone sees the password window.
    void unfinishedRestoreIsSettledBeforeThePasswordWindow()
    {
        QTemporaryDir out;
        const QString zip = out.filePath(u"vecchio.zip"_s);
        Backup::create(folder->path(), zip, kWhen);
        put(folder->file(u"Archivio_Studenti.pro"_s), records(9, kTraineeSize, 4));
        QVERIFY(!QTest::currentTestFailed());
        const QMap<QString, QByteArray> before = snapshot(folder->path());
        CrashPoint::setObserverForTesting([](QStringView point, qint64 n) {
            if (point == u"applied" && n == 2)
                throw std::runtime_error("the disk failed");
        });
        QVERIFY_THROWS_EXCEPTION(BackupError, Backup::restore(folder->path(), zip, kWhen));
        CrashPoint::setObserverForTesting({});

        const auto program = make<Program>();
        MessagesWhenShown watch(prompter);
        program->password()->installEventFilter(&watch);
        program->start();
        QCOMPARE(watch.seen, 1); // the message came first
        QVERIFY(program->password()->isVisible());
        const QList<FakePrompter::Call> shown = prompter.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, Kind::Warning);
        QVERIFY2(shown.first().text.startsWith(u"Attenzione: un ripristino di backup si era interrotto e non è stato "
                                               u"possibile completarlo"_s),
                 qPrintable(shown.first().text));
        QVERIFY(shown.first().text.contains(QDir::toNativeSeparators(zip)));
        QCOMPARE(snapshot(folder->path()), before);
    }

    void nothingToSettleShowsNothing()
    {
        const auto program = make<Program>();
        program->start();
        QCOMPARE(prompter.calls.size(), 0);
        QVERIFY(program->password()->isVisible());
    }

    // The first end of each day makes the day's backup; the second one that day does not.
    void dailyBackupAtTheEndOnceADay()
    {
        for (const int day : {0, 0, 1}) {
            days.at = kWhen.addDays(day).addSecs(600 * dailyBackups().size());
            Program program(dayContext);
            program.start();
            QSignalSpy quit(&program, &Program::quitRequested);
            QTest::mouseClick(program.avvio()->imgEsci, Qt::LeftButton);
            QCOMPARE(quit.size(), 1);
        }
        QCOMPARE(dailyBackups(), (QStringList{u"Backup_giornaliero_2026-03-08_091507.zip"_s,
                                              u"Backup_giornaliero_2026-03-07_090507.zip"_s}));
        QCOMPARE(prompter.calls.size(), 0);
    }

    // A backup that cannot be made is told, and the program ends all the same.
    void dailyBackupThatCannotBeMadeIsTold()
    {
        put(folder->file(u"Documenti_Allegati/Diploma\tRossi.pdf"_s), "odd"_ba);
        Program program(dayContext);
        program.start();
        QSignalSpy quit(&program, &Program::quitRequested);
        QTest::mouseClick(program.password()->cmdEsci, Qt::LeftButton);
        QCOMPARE(quit.size(), 1);
        QCOMPARE(prompter.onlyMessage(),
                 u"Attenzione: il file \"Documenti_Allegati/Diploma\u2409Rossi.pdf\" della cartella del programma ha un "
                 u"nome che contiene una tabulazione, che un ripristino non accetterebbe. Il backup automatico "
                 u"giornaliero non è stato creato: rinominare il file, o spostarlo fuori dalla cartella del "
                 u"programma. Verrà ritentato alla prossima chiusura di Lievitora."_s);
        QCOMPARE(dailyBackups(), QStringList());
    }
};

QTEST_MAIN(TestProgramBackups)
#include "tst_program_backups.moc"
