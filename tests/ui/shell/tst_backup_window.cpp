/*
 * Drives the backup-and-restore window through a fake prompter: each test queues what the file
 * dialog and the confirmations will answer, presses a button, then checks the recorded prompts,
 * the files left in the program folder and the window's list of automatic backups. Every test runs
 * between the fixture's start and finish, with a fresh temporary output folder for the zips it
 * makes and a program folder filled with sample data before the window is shown. Data-driven cases
 * share one body and differ only by the dialog's answer or by how the chosen zip is spoiled.
 */
#include "backup/AutomaticBackups.h"
#include "backup/Backup.h"
#include "core/RecordFile.h"
#include "tests/backup/BackupFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/shell/Avvio.h"
#include "ui/shell/BackupRipristino.h"
#include "ui/widgets/PictureButton.h"

#include <QDir>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <future>
#include <thread>

using namespace BackupFixtures;
using Kind = FakePrompter::Kind;

// Registers FakePrompter::Kind with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(FakePrompter::Kind)

class TestBackupWindow : public QObject, private WindowFixture<BackupRipristino>
{
    Q_OBJECT

private:
    // Zips made by the tests go here, outside the program folder, so snapshots of that folder are
    // not changed by them; recreated in init and deleted in cleanup.
    std::unique_ptr<QTemporaryDir> out;

    QString outFile(const QString &name) const { return out->filePath(name); }

    // The backup of the program folder as it is now.
    QString backupNow()
    {
        // Stamped with the fixed kWhen, so the date a restore confirmation names is known in
        // advance.
        const QString zip = outFile(u"prima.zip"_s);
        Backup::create(folder->path(), zip, kWhen);
        return zip;
    }

    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    void init()
    {
        start();
        out = std::make_unique<QTemporaryDir>();
        fill(folder->path(), 12);
        // fill reports failures through QTest macros inside a helper, which return only from that
        // helper; checking currentTestFailed is what stops init here.
        QVERIFY(!QTest::currentTestFailed());
        showWindow([](BackupRipristino &) {});
    }

    void cleanup()
    {
        finish();
        out.reset();
    }

    // The footer button of the start window must open a new modal dialog, parented to that window,
    // on each click, and leave none behind once it is closed.
    void footerButtonOpensAFreshModalWindow()
    {
        const auto avvio = make<Avvio>();
        auto *button = ::control<PictureButton>(*avvio, "imgBackup");
        QVERIFY(button);
        QCOMPARE(button->hint(), u"Backup e ripristino"_s);
        QCOMPARE(button->accessibleName(), u"Backup e ripristino"_s);
        QVERIFY(!button->icon().isNull());
        // In the footer, right of the credits icon.
        QCOMPARE(button->y(), avvio->imgCopyright->y());
        QVERIFY(button->x() >= avvio->imgCopyright->geometry().right());

        QList<QDialog *> seen;
        for (int i = 0; i < 2; ++i)
            prompter.modalHandlers.enqueue([&](QDialog &dialog) {
                seen << &dialog;
                // QCOMPARE and QVERIFY return from the enclosing function on failure; wrapping
                // them in a void lambda lets them compile inside a handler that must still return
                // a dialog code.
                [&] {
                    QCOMPARE(dialog.objectName(), u"frmBackupRipristino"_s);
                    QCOMPARE(dialog.parentWidget(), avvio.get());
                    QVERIFY(dialog.isModal());
                    QCOMPARE(::control<QPushButton>(dialog, "btnCreaBackup")->text(), u"Crea backup"_s);
                    QCOMPARE(::control<QPushButton>(dialog, "btnRipristinaBackup")->text(), u"Ripristina backup"_s);
                    QCOMPARE(::control<QPushButton>(dialog, "btnChiudi")->text(), u"Chiudi"_s);
                }();
                // Rejected stands for the user closing the window.
                return int(QDialog::Rejected);
            });
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        // Two calls means the two modal openings and nothing else was prompted.
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls[0].kind, Kind::Modal);
        QCOMPARE(prompter.calls[0].text, u" Lievitora - Backup e ripristino"_s);
        QCOMPARE(seen.size(), 2);
        // No QDialog child is left, so each window was destroyed after closing rather than hidden
        // and reused.
        QCOMPARE(avvio->findChildren<QDialog *>().size(), 0);
    }

    void createBackupProposesADatedNameInTheHomeFolder()
    {
        const QString zip = outFile(u"scelto.zip"_s);
        prompter.fileAnswers.enqueue(zip);
        click(window->btnCreaBackup);

        QCOMPARE(prompter.fileRequests.size(), 1);
        const FileDialogRequest &request = prompter.fileRequests.first();
        QCOMPARE(request.title, u"Crea backup"_s);
        // The proposed name is built from the home folder and the fixture clock's time, down to
        // the minute.
        QCOMPARE(request.proposedName, QDir::homePath() + u"/Lievitora_Backup_2026-03-07_0905.zip"_s);
        QCOMPARE(request.defaultSuffix, u"zip"_s);
        QVERIFY(request.filter.contains(u"*.zip"_s));

        const QList<FakePrompter::Call> shown = prompter.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, Kind::Information);
        // QVERIFY2 prints the real text on failure; the count must match the files backedUp says a
        // backup holds.
        QVERIFY2(shown.first().text.contains(u"File salvati: %1"_s.arg(backedUp(folder->path()).size())),
                 qPrintable(shown.first().text));
        QVERIFY(shown.first().text.contains(u"Dimensione del backup: "_s));
        // The manifest lists exactly the files a backup of this folder should hold.
        QCOMPARE(Backup::readManifest(zip).files.size(), backedUp(folder->path()).size());
    }

    // A cancelled dialog must end silently; a chosen path in a folder that cannot be written must
    // end with one error.
    void createBackupStopsQuietlyOrWarns_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QList<FakePrompter::Call>>("messages");

        QTest::newRow("dialog cancelled") << false << QList<FakePrompter::Call>{};
        QTest::newRow("read-only folder") << true << QList<FakePrompter::Call>{{Kind::Error, u"Attenzione: "_s}};
    }

    void createBackupStopsQuietlyOrWarns()
    {
        QFETCH(bool, chosen);
        QFETCH(QList<FakePrompter::Call>, messages);

        const QString zip = outFile(u"scelto.zip"_s);
        if (chosen)
            prompter.fileAnswers.enqueue(zip);
        // The output folder is made read-only before the click so writing the zip fails, and made
        // writable right after so the temporary folder can still be deleted.
        QVERIFY(QFile::setPermissions(out->path(), QFile::ReadOwner | QFile::ExeOwner));
        click(window->btnCreaBackup);
        QFile::setPermissions(out->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QList<FakePrompter::Call> shown = prompter.messages();
        QCOMPARE(shown.size(), messages.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].kind, messages[i].kind);
            // Texts are checked by prefix only, since the rest of each message varies.
            QVERIFY2(shown[i].text.startsWith(messages[i].text), qPrintable(shown[i].text));
        }
        // In both rows no zip is left behind, not even a partial one.
        QVERIFY(!QFileInfo::exists(zip));
    }

    void restoreAsksNamingTheDateThenRestores()
    {
        const QString zip = backupNow();
        // kept is the archive as it was when backed up; overwriting it with 30 records gives the
        // restore something to undo.
        const QByteArray kept = snapshot(folder->path()).value(u"Archivio_Studenti.pro"_s);
        put(folder->file(u"Archivio_Studenti.pro"_s), records(30, kTraineeSize, 9));
        QVERIFY(!QTest::currentTestFailed());

        prompter.fileAnswers.enqueue(zip);
        prompter.confirmAnswers.enqueue(true);
        click(window->btnRipristinaBackup);

        QCOMPARE(prompter.fileRequests.size(), 1);
        QCOMPARE(prompter.fileRequests.first().title, u"Ripristina backup"_s);
        const QList<FakePrompter::Call> shown = prompter.messages();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].kind, Kind::Confirm);
        for (const QString &part : {u"del 07/03/2026 alle 09:05"_s, u"12 schede"_s, u"12 foto"_s, u"2 corsi"_s,
                                    u"2 attestati"_s, u"2 loghi"_s, u"password attuale"_s})
            QVERIFY2(shown[0].text.contains(part), qPrintable(part + u" in: "_s + shown[0].text));
        QCOMPARE(shown[1].kind, Kind::Information);
        QVERIFY2(shown[1].text.startsWith(u"Ripristino completato"_s), qPrintable(shown[1].text));
        // Before restoring, a backup of the current state is made, its name carrying the time down
        // to the second.
        QVERIFY(shown[1].text.contains(u"Backup_prima_del_ripristino_2026-03-07_090507.zip"_s));
        // The archive is back to the bytes it had when the backup was made.
        QCOMPARE(snapshot(folder->path()).value(u"Archivio_Studenti.pro"_s), kept);
    }

    // Every row must end before any file is written: a No ends after one confirmation, a file that
    // is not a backup or that holds a path leaving the folder is refused without asking, and an
    // archive held open elsewhere is found only after the Yes.
    void restoreStopsWithNothingChanged_data()
    {
        QTest::addColumn<QString>("zipKind");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QList<FakePrompter::Call>>("messages");

        QTest::newRow("answered No") << u"backup"_s << false
                                     << QList<FakePrompter::Call>{{Kind::Confirm, u"Ripristinare il backup del"_s}};
        QTest::newRow("not a backup") << u"text"_s << true
                                      << QList<FakePrompter::Call>{
                                             {Kind::Warning, u"Attenzione: il file scelto non è un backup di Lievitora."_s}};
        QTest::newRow("unsafe path") << u"unsafe"_s << true
                                     << QList<FakePrompter::Call>{{Kind::Warning, u"Attenzione: il backup contiene"_s}};
        QTest::newRow("archive in use") << u"busy"_s << true
                                        << QList<FakePrompter::Call>{
                                               {Kind::Confirm, u"Ripristinare"_s},
                                               {Kind::Warning, u"Attenzione: l'archivio \"Archivio_Studenti.pro\" è in uso"_s}};
    }

    void restoreStopsWithNothingChanged()
    {
        QFETCH(QString, zipKind);
        QFETCH(bool, answer);
        QFETCH(QList<FakePrompter::Call>, messages);

        QString zip = backupNow();
        if (zipKind == u"text"_s) {
            zip = outFile(u"note.zip"_s);
            put(zip, "not a zip"_ba);
        } else if (zipKind == u"unsafe"_s) {
            zip = outFile(u"evil.zip"_s);
            // An entry whose name climbs out of the destination folder with "../".
            writeZip(zip, {{u"../evil"_s, "x"_ba}}, {listed(u"../evil"_s, "x"_ba)});
        }
        put(folder->file(u"Archivio_Studenti.pro"_s), records(30, kTraineeSize, 9));
        QVERIFY(!QTest::currentTestFailed());
        const QMap<QString, QByteArray> before = snapshot(folder->path());

        prompter.fileAnswers.enqueue(zip);
        prompter.confirmAnswers.enqueue(answer);
        // For the busy row another thread opens the archive for writing and keeps it open; waiting
        // on locked makes sure the file is held before the click, and release lets the thread
        // close it afterwards so it can be joined.
        std::promise<void> locked, release;
        std::thread other;
        if (zipKind == u"busy"_s) {
            other = std::thread([&] {
                RecordFile file(folder->file(u"Archivio_Studenti.pro"_s), kTraineeSize, RecordFile::Access::Write);
                locked.set_value();
                release.get_future().wait();
            });
            locked.get_future().wait();
        }
        click(window->btnRipristinaBackup);
        // Only the busy row started a thread.
        if (other.joinable()) {
            release.set_value();
            other.join();
        }

        const QList<FakePrompter::Call> shown = prompter.messages();
        QCOMPARE(shown.size(), messages.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].kind, messages[i].kind);
            QVERIFY2(shown[i].text.startsWith(messages[i].text), qPrintable(shown[i].text));
        }
        // The whole folder must match its earlier snapshot byte for byte.
        QCOMPARE(snapshot(folder->path()), before);
    }

    // The automatic backups, newest first with their date and kind: one is restored by choosing it
    // and pressing Ripristina (or by a double click), then answering Yes.
    void automaticBackupIsRestoredFromTheList()
    {
        // An empty list shows a placeholder line and keeps the restore button disabled.
        QCOMPARE(itemTexts(window->lstAutomatici), QStringList{u"Nessun backup automatico"_s});
        QVERIFY(!window->btnRipristinaAutomatico->isEnabled());

        // A daily backup dated a day before kWhen, so it sorts below the one made next.
        AutomaticBackups::makeDaily(folder->path(), kWhen.addDays(-1));
        const QMap<QString, QByteArray> yesterday = backedUp(folder->path());
        put(folder->file(u"Archivio_Studenti.pro"_s), records(30, kTraineeSize, 9));
        QVERIFY(!QTest::currentTestFailed());
        const QString zip = backupNow();
        prompter.fileAnswers.enqueue(zip);
        click(window->btnRipristinaBackup); // makes the backup of the state before it, listed too
        // Clears the record so the messages checked below start from zero.
        prompter.clear();

        // Two entries, newest first: the pre-restore backup made by the click above, then the
        // daily one.
        QCOMPARE(window->lstAutomatici->topLevelItemCount(), 2);
        const QTreeWidgetItem *newest = window->lstAutomatici->topLevelItem(0);
        QCOMPARE(newest->text(0), u"07/03/2026 09:05"_s);
        QCOMPARE(newest->text(1), u"Prima di un ripristino"_s);
        const QTreeWidgetItem *daily = window->lstAutomatici->topLevelItem(1);
        QCOMPARE(daily->text(0), u"06/03/2026 09:05"_s);
        QCOMPARE(daily->text(1), u"Backup giornaliero"_s);
        QVERIFY2(daily->text(2).endsWith(u" kB"_s), qPrintable(daily->text(2)));

        // Selecting a line is what enables the restore button.
        clickRow(window->lstAutomatici, 1);
        QVERIFY(window->btnRipristinaAutomatico->isEnabled());
        click(window->btnRipristinaAutomatico);
        const QList<FakePrompter::Call> shown = prompter.messages();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].kind, Kind::Confirm);
        QVERIFY2(shown[0].text.startsWith(u"Ripristinare il backup del 06/03/2026 alle 09:05?"_s), qPrintable(shown[0].text));
        QVERIFY2(shown[1].text.startsWith(u"Ripristino completato"_s), qPrintable(shown[1].text));
        // The folder again holds what the daily backup saved.
        QCOMPARE(backedUp(folder->path()), yesterday);
        // The restore just done added its own pre-restore backup to the list.
        QCOMPARE(window->lstAutomatici->topLevelItemCount(), 3);

        // A double click on a line does the same.
        prompter.clear();
        // Answering No makes the double click stop after its one confirmation.
        prompter.confirmAnswers.enqueue(false);
        doubleClickRow(window->lstAutomatici, 0);
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages().first().kind, Kind::Confirm);
    }

    // A file put into a data folder by hand whose name a restore would refuse: the message names it
    // and says why, instead of blaming another copy of the program.
    void oddFileNameIsNamedInTheMessage()
    {
        // A file name with a tab in it, placed by hand in a data folder.
        put(folder->file(u"Documenti_Allegati/Diploma\tRossi.pdf"_s), "odd"_ba);
        QVERIFY(!QTest::currentTestFailed());
        const QString zip = outFile(u"scelto.zip"_s);
        prompter.fileAnswers.enqueue(zip);
        click(window->btnCreaBackup);
        // The message shows the tab as the visible control picture character, so the name can be
        // read.
        QCOMPARE(prompter.onlyMessage(),
                 u"Attenzione: il file \"Documenti_Allegati/Diploma\u2409Rossi.pdf\" della cartella del programma ha un "
                 u"nome che contiene una tabulazione, che un ripristino non accetterebbe. Rinominarlo, o spostarlo fuori "
                 u"dalla cartella del programma, e riprovare. Il backup non è stato creato."_s);
        QCOMPARE(prompter.messages().first().kind, Kind::Error);
        QVERIFY(!QFileInfo::exists(zip));
    }

    // A folder the restore would write into is read-only: the message names it, nothing changes.
    void readOnlyFolderIsNamedBeforeAnythingChanges()
    {
        const QString zip = backupNow();
        put(folder->file(u"Archivio_Studenti.pro"_s), records(30, kTraineeSize, 9));
        QVERIFY(!QTest::currentTestFailed());
        const QMap<QString, QByteArray> before = snapshot(folder->path());
        const QString photos = folder->file(u"Anagrafica"_s);
        // Only the photo folder is made read-only; it is made writable again after the click so
        // cleanup can remove it.
        QVERIFY(QFile::setPermissions(photos, QFile::ReadOwner | QFile::ExeOwner));
        prompter.fileAnswers.enqueue(zip);
        click(window->btnRipristinaBackup);
        QVERIFY(QFile::setPermissions(photos, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        const QList<FakePrompter::Call> shown = prompter.messages();
        // The first message is the confirmation; the second names the folder that cannot be
        // written.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].kind, Kind::Error);
        QCOMPARE(shown[1].text, u"Attenzione: il ripristino deve scrivere in \"Anagrafica\", ma il sistema non lo "
                                u"permette. Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                u"installazione del programma e nelle sue cartelle. Nessun file della cartella del "
                                u"programma è stato modificato."_s);
        QCOMPARE(snapshot(folder->path()), before);
    }

    void closeButtonClosesTheWindow()
    {
        // Closing hides the window without asking anything.
        click(window->btnChiudi);
        QVERIFY(!window->isVisible());
        QCOMPARE(prompter.calls.size(), 0);
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around each.
QTEST_MAIN(TestBackupWindow)
#include "tst_backup_window.moc"
