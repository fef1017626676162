// The lesson workspace: clearing, saving, duplicating and browsing the lessons of the open course,
// the date field and its dialog, the typing rules, the hint line and the participant import.
#include "core/ArchiveError.h"
#include "courses/LessonArchive.h"
#include "reports/PreparedReport.h"
#include "reports/ReportObject.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/courses/Calendario.h"
#include "ui/courses/Corsi.h"
#include "ui/courses/DaConfermare.h"
#include "ui/courses/LessonSheetWindows.h"
#include "ui/courses/ParticipantsBox.h"
#include "ui/courses/TrovaLezioni.h"
#include "ui/students/TrovaStudenti.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;
using LessonFixtures::lesson;

namespace {

// The information message that the first Salva of an unsaved lesson gives; the tests compare it
// whole, so any change to its wording breaks them.
const QString kInserted = u"La scheda corrente è stata inserita in archivio."_s;
// The message that Salva gives when the lesson on screen already has a position, so the record
// there is overwritten rather than appended.
const QString kUpdated = u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s;
// The information message that navigation gives when the course file holds no record, including a
// file that was just made again empty.
const QString kEmpty = u"L'archivio non contiene nessuna scheda."_s;

// How many times a control hears that it lost the focus.
struct FocusOutCount : QObject {
    // Adds the bool result of the type test, so each FocusOut event counts exactly 1 and every
    // other event counts 0.
    int count = 0;
    // Installs itself as the control's event filter; since this object has no parent, destroying
    // it at the end of its scope takes the filter off again.
    explicit FocusOutCount(QWidget *control) { control->installEventFilter(this); }
    // Only watches the events: returning false lets every event, FocusOut included, still reach
    // the control, so the control's own refill on focus-out still runs.
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::FocusOut;
        return false;
    }
};

} // namespace

// The fixture supplies the window, folder, prompter and context members and the start, build,
// finish, showAndActivate, control and recordNextModal helpers used throughout.
class TestCorsiWorkspace : public QObject, private WindowFixture<Corsi>
{
    Q_OBJECT

private:
    // The course file sits in the test's own folder; opening the course does not create it, so
    // tests can check whether a save wrote anything.
    QString courseFile() const { return folder->file(u"Corso Base.gcp"_s); }
    // Shortcut to the workspace's line edit for one record field, by the field's index.
    QLineEdit *edit(LessonRecord::FieldIndex field) { return window->edit(field); }

    // Hides the workspace, opens the course on it and shows it again active, so focus checks see a
    // live window; init uses it and newLessonClearsTheScreen uses it to reopen.
    void openCourse()
    {
        window->hide();
        window->openCourse({courseFile(), u"Corso Base"_s});
        showAndActivate(*window);
    }

    // Fills the three mandatory text fields that start empty; the times already hold their opening
    // value, so after this Salva passes the mandatory check.
    void fillMandatory(const QString &type = u"Tecniche di impasto"_s)
    {
        edit(LessonRecord::Tipo)->setText(type);
        edit(LessonRecord::Data)->setText(u"10/03/2026"_s);
        edit(LessonRecord::Istruttore)->setText(u"Esposito Gennaro"_s);
    }

    // A real left mouse click, so the button's clicked signal fires as it does for the user.
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The handler for the next modal window: the date dialog, driven by `drive`.
    void onCalendar(const std::function<int(Calendario &)> &drive)
    {
        // Queues a handler for the next modal window that the prompter runs; the handler's return
        // value becomes that window's result.
        prompter.modalHandlers.enqueue([drive](QDialog &dialog) {
            auto *calendar = qobject_cast<Calendario *>(&dialog);
            // Any other dialog is rejected with a warning naming it, so the test's later checks
            // fail instead of driving the wrong window.
            if (!calendar) {
                qWarning("the modal window is %s, not the date dialog", qPrintable(dialog.objectName()));
                return int(QDialog::Rejected);
            }
            // `drive` clicks inside the dialog and returns its result, usually dialog.result()
            // after Importa or Annulla.
            return drive(*calendar);
        });
    }

public:
    // What takes the focus from an emptied time or total: the user moving on to another field, or
    // a window or pop-up that gives it back when it goes.
    enum class FocusOut { Tab, ShiftTab, Click, Enter, ModalWindow, PopUp, ApplicationSwitch };
    // Registers the enum with the meta-object system, which QTest needs to use FocusOut as a data
    // column.
    Q_ENUM(FocusOut)

private:
    // Causes exactly one focus loss on `field`: the first four causes move the focus to another
    // control, the last three take it away and give it back to the same field.
    void takeTheFocus(QLineEdit *field, FocusOut cause)
    {
        switch (cause) {
        case FocusOut::Tab:
            QTest::keyClick(field, Qt::Key_Tab);
            break;
        case FocusOut::ShiftTab:
            // Shift+Tab reaches the field as Key_Backtab with the Shift modifier, as a real
            // keyboard sends it.
            QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case FocusOut::Click:
            // Clicking Location, a plain text field that is never refilled, moves the focus
            // without triggering any refill of its own.
            QTest::mouseClick(edit(LessonRecord::Location), Qt::LeftButton);
            break;
        case FocusOut::Enter:
            // In this workspace Enter moves the focus to the next field, as
            // enterMovesAlongTheFields shows.
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case FocusOut::ModalWindow: {
            // Showing and activating a modal dialog parented to the workspace takes the focus;
            // closing it and reactivating the workspace returns the focus to the field.
            QDialog box(window.get()); // as a message box or a secondary window opens over the workspace
            box.setModal(true);
            showAndActivate(box);
            box.close();
            showAndActivate(*window);
            break;
        }
        case FocusOut::PopUp: {
            // A menu opened over the field takes the focus while it is up and gives it back when
            // it closes.
            QMenu menu(window.get()); // as the field's own context menu opens
            menu.addAction(u"Copia"_s);
            menu.popup(field->mapToGlobal(field->rect().center()));
            // A failed QVERIFY here returns only from takeTheFocus, which is why the test slot
            // checks QTest::currentTestFailed afterwards.
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            menu.close();
            break;
        }
        case FocusOut::ApplicationSwitch:
            // Clearing the active window takes the focus from the whole application, as a switch
            // to another program does; reactivating brings it back.
            QApplication::setActiveWindow(nullptr);
            showAndActivate(*window);
            break;
        }
    }

private slots:
    // Runs before each test function and each data row, so every case starts from a freshly built
    // workspace on the opened course with an empty course file.
    void init()
    {
        start();
        build();
        openCourse();
    }

    // Undoes what start and build set up, after each case.
    void cleanup() { finish(); }

    void opensOnAClearedScreen()
    {
        QCOMPARE(window->objectName(), u"frmCorsi"_s);
        QCOMPARE(window->windowTitle(), u" Lievitora - Prenotazione Lezioni"_s);
        QCOMPARE(window->lblNome->text(), u"Corso Base"_s);
        QCOMPARE(window->courseFile(), courseFile());
        // The file label stays hidden; only the course name shows in lblNome.
        QVERIFY(!window->lblFile->isVisible());
        QCOMPARE(window->txtPartecipanti->objectName(), u"txtPartecipanti"_s);
        QCOMPARE(window->chkConfermata->objectName(), u"chkConfermata"_s);
        // A new lesson starts with both times at "00:00" and the total at "0"; the refill after an
        // emptied field uses "0:00" instead.
        QCOMPARE(edit(LessonRecord::OraInizio)->text(), u"00:00"_s);
        QCOMPARE(edit(LessonRecord::OraFine)->text(), u"00:00"_s);
        QCOMPARE(edit(LessonRecord::Totale)->text(), u"0"_s);
        QVERIFY(edit(LessonRecord::Tipo)->hasFocus());
        // The date can't be typed into; it changes only through the keys, the calendar and
        // btnData.
        QVERIFY(edit(LessonRecord::Data)->isReadOnly());
        QCOMPARE(window->panInfo->text(), u"Pronto per archiviare una nuova scheda..."_s);
        // Maximum length of each line edit, one entry per record field except the participants and
        // the flag.
        const struct { LessonRecord::FieldIndex field; int length; } limits[] = {
            {LessonRecord::Tipo, 120}, {LessonRecord::Data, 10}, {LessonRecord::OraInizio, 5},
            {LessonRecord::OraFine, 5}, {LessonRecord::Istruttore, 120}, {LessonRecord::Totale, 5},
            {LessonRecord::Location, 120}, {LessonRecord::Note, 500}};
        for (const auto &limit : limits)
            QCOMPARE(edit(limit.field)->maxLength(), limit.length);
        QCOMPARE(edit(LessonRecord::Tipo)->font().family(), u"Verdana"_s);
        QVERIFY(edit(LessonRecord::Tipo)->font().bold());
        // Masks the alignment so that only the horizontal centring is compared, whatever the
        // vertical flag.
        QCOMPARE(edit(LessonRecord::Totale)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        // Opening a course reads no record, so a course with no file shows the new-lesson screen
        // and creates nothing.
        QVERIFY(!QFileInfo::exists(courseFile())); // no record is read on opening
    }

    // Nuovo, and showing the workspace again for the same course or another, start a new lesson.
    void newLessonClearsTheScreen_data()
    {
        QTest::addColumn<bool>("byReopening");
        QTest::newRow("Nuovo") << false;
        QTest::newRow("reopening") << true;
    }

    void newLessonClearsTheScreen()
    {
        QFETCH(bool, byReopening);
        // Puts a lesson at position 3 on screen, ticks the box and moves the focus away from Tipo,
        // so each thing the reset must undo is out of place first.
        window->showLesson(3, lesson(u"Forno"_s));
        window->chkConfermata->setChecked(true);
        edit(LessonRecord::Location)->setFocus();
        if (byReopening)
            openCourse();
        else
            click(window->cmdNuovo);
        QCOMPARE(edit(LessonRecord::OraInizio)->text(), u"00:00"_s);
        QCOMPARE(edit(LessonRecord::Totale)->text(), u"0"_s);
        QVERIFY(edit(LessonRecord::Tipo)->hasFocus());
        // Clearing asks nothing: no message and no modal window reaches the prompter.
        QVERIFY(prompter.calls.isEmpty());
        for (LessonRecord::FieldIndex f : {LessonRecord::Tipo, LessonRecord::Data, LessonRecord::Istruttore,
                                            LessonRecord::Location, LessonRecord::Note})
            QVERIFY(edit(f)->text().isEmpty());
        QVERIFY(window->txtPartecipanti->toPlainText().isEmpty());
        QVERIFY(!window->chkConfermata->isChecked());
        // An empty position label marks an unsaved lesson; Salva appends such a lesson and Duplica
        // refuses it.
        QVERIFY(window->lblPosizione->text().isEmpty());
    }

    void saveStopsAtTheFirstEmptyMandatoryField_data()
    {
        QTest::addColumn<int>("emptied");
        QTest::addColumn<QString>("warning");
        // Rows follow the order of the check; with only one field blanked, each row expects that
        // field's warning alone.
        QTest::newRow("Tipo") << int(LessonRecord::Tipo)
                              << u"Attenzione: per salvare la scheda è necessario indicare il tipo di lezione."_s;
        QTest::newRow("Data") << int(LessonRecord::Data)
                              << u"Attenzione: per salvare la scheda è necessario indicare la data della lezione."_s;
        QTest::newRow("OraInizio") << int(LessonRecord::OraInizio)
                                   << u"Attenzione: per salvare la scheda è necessario indicare l'ora di inizio lezione."_s;
        QTest::newRow("OraFine") << int(LessonRecord::OraFine)
                                 << u"Attenzione: per salvare la scheda è necessario indicare l'ora di fine lezione."_s;
        QTest::newRow("Istruttore") << int(LessonRecord::Istruttore)
                                    << u"Attenzione: per salvare la scheda è necessario indicare il nome dell'istruttore."_s;
    }

    // A time emptied on screen and not left stays empty up to the check.
    void saveStopsAtTheFirstEmptyMandatoryField()
    {
        QFETCH(int, emptied);
        QFETCH(QString, warning);
        fillMandatory();
        auto field = LessonRecord::FieldIndex(emptied);
        // Three blanks count as empty. setText does not move the focus, so no refill happens
        // before Salva, which is what the comment above the test relies on.
        edit(field)->setText(u"   "_s);
        click(window->cmdSalva);
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages()[0].kind, Kind::Warning);
        QCOMPARE(prompter.messages()[0].text, warning);
        // Besides the single warning, the check puts the focus on the offending field.
        QVERIFY(edit(field)->hasFocus());
        QVERIFY(window->lblPosizione->text().isEmpty());
        // A failed check writes nothing: the course file still does not exist.
        QVERIFY(!QFileInfo::exists(courseFile()));
    }

    void saveTwiceAppendsOnceThenOverwrites()
    {
        fillMandatory();
        // The box is given "\n" line breaks; the record stores them as "\r\n", as the offset check
        // below shows.
        window->txtPartecipanti->setPlainText(u"Rossi Mario (cel. 333)\nBianchi Anna (cel. )"_s);
        edit(LessonRecord::Note)->setText(u"  con blank  "_s);
        window->chkConfermata->setChecked(true);
        click(window->cmdSalva);
        // The first Salva of an unsaved lesson appends it as record 1 and shows that position.
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        QCOMPARE(prompter.onlyMessage(), kInserted);
        QCOMPARE(prompter.messages()[0].kind, Kind::Information);

        // The second Salva, now at position 1, overwrites record 1 instead of appending, so the
        // file stays one record long.
        edit(LessonRecord::Totale)->setText(u"2"_s);
        click(window->cmdSalva);
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        QCOMPARE(prompter.messages().size(), 2);
        QCOMPARE(prompter.messages()[1].text, kUpdated);

        const QByteArray bytes = LessonFixtures::bytesOf(courseFile());
        // One record is 5897 bytes; duplicateThenSave checks three records as 3 × 5897.
        QCOMPARE(bytes.size(), 5897);
        // The participants start at offset 265: 22 characters, CR LF, 20 characters and a
        // terminating zero byte make the 45 bytes compared.
        QCOMPARE(bytes.mid(265, 45), "Rossi Mario (cel. 333)\r\nBianchi Anna (cel. )\0"_ba);
        // The total written by the second save, "2", is followed by a zero byte, confirming the
        // overwrite.
        QCOMPARE(bytes.mid(5266, 2), "2\0"_ba);
        // The note keeps its leading and trailing blanks: 13 characters plus the zero byte.
        QCOMPARE(bytes.mid(5393, 14), "  con blank  \0"_ba);
        // The last three bytes of the record, from offset 5894, hold the flag written for a ticked
        // box; checkBoxKeepsItsStateForOtherContents overwrites this same span.
        QCOMPARE(bytes.mid(5894, 3), QByteArray("\x53\xec\x00", 3));
    }

    // Duplica keeps everything but the date, the number and the tick; Salva appends the copy.
    void duplicateThenSave()
    {
        // Two fixture records, then a third saved ticked, so the duplicate has a stored, confirmed
        // source.
        LessonFixtures::fill(courseFile(), 2);
        Lesson confirmed = lesson(u"Stesura"_s);
        confirmed[LessonRecord::Confermata] = LessonRecord::confirmedText(true);
        QVERIFY(!LessonArchive::save(courseFile(), u""_s, confirmed).failed);
        click(window->cmdUltimo);
        QCOMPARE(window->lblPosizione->text(), u"3"_s);
        QVERIFY(window->chkConfermata->isChecked());
        // Drops the prompts so far, so onlyMessage below sees only the message from Duplica.
        prompter.clear();

        // Duplica clears the position, date and tick, keeps every other field and puts the focus
        // on Data for the new date.
        click(window->cmdDuplica);
        QCOMPARE(prompter.onlyMessage(), LessonArchive::duplicateReadyMessage());
        QCOMPARE(prompter.messages()[0].kind, Kind::Information);
        QVERIFY(window->lblPosizione->text().isEmpty());
        QVERIFY(edit(LessonRecord::Data)->text().isEmpty());
        QVERIFY(!window->chkConfermata->isChecked());
        QVERIFY(edit(LessonRecord::Data)->hasFocus());
        QCOMPARE(edit(LessonRecord::Tipo)->text(), u"Stesura"_s);
        QCOMPARE(window->txtPartecipanti->storedText(), confirmed[LessonRecord::Partecipanti]);
        // Duplica writes nothing; the file still holds three records.
        QCOMPARE(QFileInfo(courseFile()).size(), qint64(3 * 5897));

        edit(LessonRecord::Data)->setText(u"17/03/2026"_s);
        click(window->cmdSalva);
        // With the position empty, Salva appends the copy as record 4.
        QCOMPARE(window->lblPosizione->text(), u"4"_s);
        Lesson copy = confirmed;
        copy[LessonRecord::Data] = u"17/03/2026"_s;
        copy[LessonRecord::Confermata] = LessonRecord::confirmedText(false);
        // The stored copy equals the source except for the new date and the cleared flag, and
        // record 3 is left as it was.
        QCOMPARE(LessonArchive::read(courseFile(), 4), copy);
        QCOMPARE(LessonArchive::read(courseFile(), 3), confirmed);
    }

    void duplicateNeedsAStoredLesson()
    {
        // The screen holds a lesson that was never saved (empty position), so Duplica warns and
        // leaves the date and the rest untouched.
        fillMandatory();
        click(window->cmdDuplica);
        QCOMPARE(prompter.onlyMessage(), LessonArchive::duplicateNeedsStoredRecordMessage());
        QCOMPARE(prompter.messages()[0].kind, Kind::Warning);
        QCOMPARE(edit(LessonRecord::Data)->text(), u"10/03/2026"_s);
    }

    void navigation_data()
    {
        // Columns: records in the file, the button's object name, the position shown before, the
        // position expected after, Tipo afterwards and the expected message (null for none).
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelAfter");
        QTest::addColumn<QString>("type"); // the type on screen afterwards
        QTest::addColumn<QString>("message");
        // "typed" in the type column means nothing was loaded, so Tipo still shows what the test
        // typed.
        const QString typed = u"typed"_s;
        QTest::newRow("first") << 3 << u"cmdPrimo"_s << u"2"_s << u"1"_s << u"Lezione 1"_s << QString();
        QTest::newRow("last") << 3 << u"cmdUltimo"_s << u""_s << u"3"_s << u"Lezione 3"_s << QString();
        // From a new lesson (empty position) both Avanti and Indietro load record 1.
        QTest::newRow("next from new") << 3 << u"cmdAvanti"_s << u""_s << u"1"_s << u"Lezione 1"_s << QString();
        QTest::newRow("previous from new") << 3 << u"cmdIndietro"_s << u""_s << u"1"_s << u"Lezione 1"_s << QString();
        QTest::newRow("next") << 3 << u"cmdAvanti"_s << u"1"_s << u"2"_s << u"Lezione 2"_s << QString();
        QTest::newRow("previous") << 3 << u"cmdIndietro"_s << u"3"_s << u"2"_s << u"Lezione 2"_s << QString();
        // At either end the move does nothing: the position stays and the typed text is not
        // replaced.
        QTest::newRow("next on the last") << 3 << u"cmdAvanti"_s << u"3"_s << u"3"_s << typed << QString();
        QTest::newRow("previous on the first") << 3 << u"cmdIndietro"_s << u"1"_s << u"1"_s << typed << QString();
        QTest::newRow("first, empty") << 0 << u"cmdPrimo"_s << u""_s << u""_s << typed << kEmpty;
        QTest::newRow("last, empty") << 0 << u"cmdUltimo"_s << u""_s << u""_s << typed << kEmpty;
        // Even starting from position 2, an empty file only reports that it is empty and clears
        // the position label.
        QTest::newRow("next, empty") << 0 << u"cmdAvanti"_s << u"2"_s << u""_s << typed << kEmpty;
        QTest::newRow("previous, empty") << 0 << u"cmdIndietro"_s << u""_s << u""_s << typed << kEmpty;
    }

    void navigation()
    {
        QFETCH(int, records);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, labelAfter);
        QFETCH(QString, type);
        QFETCH(QString, message);
        LessonFixtures::fill(courseFile(), records);
        // A sentinel in Tipo: it is replaced only when a record is actually loaded.
        edit(LessonRecord::Tipo)->setText(u"typed"_s);
        // Sets the current position directly, as a previous navigation would have left it.
        window->lblPosizione->setText(label);
        // Finds the button by its object name, so the data rows can name it.
        click(control<QAbstractButton>(*window, button));
        QCOMPARE(window->lblPosizione->text(), labelAfter);
        QCOMPARE(edit(LessonRecord::Tipo)->text(), type);
        if (message.isEmpty()) {
            QVERIFY(prompter.messages().isEmpty());
        } else {
            QCOMPARE(prompter.onlyMessage(), message);
            QCOMPARE(prompter.messages()[0].kind, Kind::Information);
        }
    }

    void showsEveryFieldOfAStoredLesson()
    {
        // The blanks around the type are stored and shown again; loading does not trim.
        Lesson stored = lesson(u"  Igiene  "_s);
        stored[LessonRecord::Confermata] = LessonRecord::confirmedText(true);
        QVERIFY(!LessonArchive::save(courseFile(), u""_s, stored).failed);
        click(window->cmdPrimo);
        // window->lesson() reads the screen back as a Lesson; it must equal the stored one field
        // by field.
        QCOMPARE(window->lesson(), stored);
        // The box shows the stored participants on separate lines.
        QCOMPARE(window->txtPartecipanti->toPlainText(), u"Rossi Mario (cel. 333 1234567)\nBianchi Anna (cel. )"_s);
        QCOMPARE(edit(LessonRecord::Tipo)->text(), u"  Igiene  "_s);
        QVERIFY(window->chkConfermata->isChecked());
    }

    // A flag that is neither "Sì" nor "No" leaves the check box as it was.
    void checkBoxKeepsItsStateForOtherContents_data()
    {
        // flag: the three raw bytes written at offset 5894; before: the box's state before
        // loading; after: its expected state.
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("Sì") << QByteArray("\x53\xec\x00", 3) << false << true;
        QTest::newRow("No") << QByteArray("No\0", 3) << true << false;
        QTest::newRow("zeros, ticked") << QByteArray(3, '\0') << true << true;
        QTest::newRow("zeros, unticked") << QByteArray(3, '\0') << false << false;
        QTest::newRow("other text") << QByteArray("OK\0", 3) << true << true;
    }

    void checkBoxKeepsItsStateForOtherContents()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, before);
        QFETCH(bool, after);
        // Serialises one fixture lesson, patches its flag bytes and writes it as the whole file,
        // so the file holds exactly one record.
        QByteArray record = lesson(u"Forno"_s).toBytes();
        record.replace(5894, 3, flag);
        QFile file(courseFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(record);
        file.close();
        window->chkConfermata->setChecked(before);
        click(window->cmdPrimo);
        // The load succeeds at position 1 whatever the flag bytes hold.
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        QCOMPARE(window->chkConfermata->isChecked(), after);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Kind>("kind");
        // The same access message comes in a plain box from Salva and in an error box from
        // navigation.
        QTest::newRow("save: plain box") << u"cmdSalva"_s << Kind::Plain;
        QTest::newRow("first: error box") << u"cmdPrimo"_s << Kind::Error;
        QTest::newRow("next: error box") << u"cmdAvanti"_s << Kind::Error;
    }

    void failures()
    {
        QFETCH(QString, button);
        QFETCH(Kind, kind);
        fillMandatory();
        // With the folder read-only, the course file, which does not exist yet, cannot be created
        // or read.
        folder->makeReadOnly();
        click(control<QAbstractButton>(*window, button));
        QCOMPARE(prompter.onlyMessage(), Messages::archiveAccess());
        QCOMPARE(prompter.messages()[0].kind, kind);
        // A failed action changes nothing on screen: no position and the typed type.
        QVERIFY(window->lblPosizione->text().isEmpty());
        QCOMPARE(edit(LessonRecord::Tipo)->text(), u"Tecniche di impasto"_s);
    }

    // A course file deleted since it was opened is made again, empty, by the next action.
    void aVanishedCourseFileComesBackEmpty()
    {
        // Writes one record and deletes the file, so the workspace's open course points at a
        // missing file.
        LessonFixtures::fill(courseFile(), 1);
        QVERIFY(QFile::remove(courseFile()));
        click(window->cmdUltimo);
        QCOMPARE(prompter.onlyMessage(), kEmpty);
        // The navigation recreates the file with zero bytes and reports it as empty.
        QCOMPARE(QFileInfo(courseFile()).size(), qint64(0));
    }

    void todayButtonWritesTheDate()
    {
        // btnData writes today's date as the fixture sets it, in day/month/year form with
        // two-digit day and month.
        click(window->btnData);
        QCOMPARE(edit(LessonRecord::Data)->text(), u"07/03/2026"_s);
    }

    void dateFieldKeys_data()
    {
        // key: the key pressed in the date field; date: its text afterwards; opensCalendar:
        // whether the dialog runs; focus: the object name holding the focus afterwards.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("date");       // afterwards
        QTest::addColumn<bool>("opensCalendar");
        QTest::addColumn<QString>("focus");
        // Backspace and Delete empty the read-only field without opening the dialog.
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << QString() << false << u"txtData"_s;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << QString() << false << u"txtData"_s;
        // Enter and keypad Enter keep the date and move the focus to the start time.
        QTest::newRow("Enter") << int(Qt::Key_Return) << u"01/02/2026"_s << false << u"txtOraInizio"_s;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << u"01/02/2026"_s << false << u"txtOraInizio"_s;
        // Every other key, printable or not, opens the calendar and leaves the date as it was when
        // the dialog is cancelled.
        QTest::newRow("a letter") << int(Qt::Key_A) << u"01/02/2026"_s << true << u"txtData"_s;
        QTest::newRow("a digit") << int(Qt::Key_5) << u"01/02/2026"_s << true << u"txtData"_s;
        QTest::newRow("space") << int(Qt::Key_Space) << u"01/02/2026"_s << true << u"txtData"_s;
        QTest::newRow("F2") << int(Qt::Key_F2) << u"01/02/2026"_s << true << u"txtData"_s;
    }

    void dateFieldKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, date);
        QFETCH(bool, opensCalendar);
        QFETCH(QString, focus);
        QLineEdit *field = edit(LessonRecord::Data);
        field->setText(u"01/02/2026"_s);
        field->setFocus();
        QString tag;
        // Records the tag that the dialog was opened with, then cancels it with Annulla.
        onCalendar([&tag](Calendario &dialog) {
            tag = dialog.lblMemory->text();
            QTest::mouseClick(dialog.btnAnnulla, Qt::LeftButton);
            return dialog.result();
        });
        QTest::keyClick(field, Qt::Key(key));
        QCOMPARE(field->text(), date);
        // The handler is used up only if a modal window ran, so an empty queue means the calendar
        // opened.
        QCOMPARE(prompter.modalHandlers.isEmpty(), opensCalendar);
        // The workspace opens the calendar with the tag "corsi_data" in lblMemory.
        if (opensCalendar)
            QCOMPARE(tag, u"corsi_data"_s);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // Drops the handler left unused by the rows that open no dialog, so it cannot answer a
        // later window.
        prompter.modalHandlers.clear();
    }

    void calendarImportsTheChosenDate()
    {
        edit(LessonRecord::Data)->setText(u"01/02/2026"_s);
        onCalendar([](Calendario &dialog) {
            // QCOMPARE returns with no value on failure, which compiles only in a void function;
            // the inner lambda lets a failed check end there while the dialog is still answered.
            [&] {
                QCOMPARE(dialog.windowTitle(), u" Importazione data"_s);
                // The dialog opens on today's date, not on the date already in the field.
                QCOMPARE(dialog.calAppuntamenti->selectedDate(), QDate(2026, 3, 7)); // today
                QCOMPARE(dialog.calAppuntamenti->firstDayOfWeek(), Qt::Monday);
                QCOMPARE(dialog.calAppuntamenti->locale().language(), QLocale::Italian);
                QCOMPARE(dialog.btnAnnulla->text(), u"Annulla"_s);
                QCOMPARE(dialog.btnImporta->text(), u"Importa"_s);
            }();
            dialog.calAppuntamenti->setSelectedDate(QDate(2026, 4, 9));
            QTest::mouseClick(dialog.btnImporta, Qt::LeftButton);
            // Importa accepts the dialog; its result is handed back as the modal window's result.
            return dialog.result();
        });
        window->openCalendar();
        // The date chosen in the dialog reaches the field in the same day/month/year form btnData
        // uses.
        QCOMPARE(edit(LessonRecord::Data)->text(), u"09/04/2026"_s);
        QCOMPARE(prompter.calls.size(), 1);
        // The calendar was the only prompter call, run as a modal window.
        QCOMPARE(prompter.calls[0].kind, Kind::Modal);
    }

    // Importa acts only for the tag "corsi_data".
    void calendarUnderAnotherTagImportsNothing()
    {
        // Built directly and shown modelessly, so each click can be checked without the workspace.
        Calendario dialog(context, window.get());
        QSignalSpy chosen(&dialog, &Calendario::dateChosen);
        dialog.show();
        // The tag is compared case by case: a partial tag, an empty one and an upper-case one each
        // leave the dialog open and emit nothing.
        for (const QString &tag : {u"corsi"_s, u""_s, u"CORSI_DATA"_s}) {
            dialog.lblMemory->setText(tag);
            QTest::mouseClick(dialog.btnImporta, Qt::LeftButton);
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(chosen.count(), 0);
        // Blanks around the tag are ignored: " corsi_data " matches, emits dateChosen once and
        // closes the dialog.
        dialog.lblMemory->setText(u" corsi_data "_s);
        QTest::mouseClick(dialog.btnImporta, Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void enterMovesAlongTheFields()
    {
        // The focus order that Enter follows from Tipo; the loop presses Enter in every field but
        // the last one.
        const char *const order[] = {"txtTipo", "txtData", "txtOraInizio", "txtOraFine", "txtIstruttore",
                                     "txtPartecipanti"};
        edit(LessonRecord::Tipo)->setFocus();
        for (const char *expected : order) {
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(expected));
            // Enter is not pressed in the participants box, since there it would add a line.
            if (qstrcmp(expected, "txtPartecipanti") != 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // Enter in the participants box is a new line.
        QTest::keyClicks(window->txtPartecipanti, u"Rossi"_s);
        QTest::keyClick(window->txtPartecipanti, Qt::Key_Return);
        QTest::keyClicks(window->txtPartecipanti, u"Neri"_s);
        // Line breaks typed with Enter are stored as CR LF.
        QCOMPARE(window->txtPartecipanti->storedText(), u"Rossi\r\nNeri"_s);
        QVERIFY(window->txtPartecipanti->hasFocus());

        // From the total, Enter moves to Location and Note and then wraps around to Tipo.
        edit(LessonRecord::Totale)->setFocus();
        for (const char *expected : {"txtLocation", "txtNote", "txtTipo"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(expected));
        }
    }

    void totalTakesOnlyDigits()
    {
        QLineEdit *total = edit(LessonRecord::Totale);
        total->setFocus();
        total->selectAll();
        // Only digits are taken: "1a2 -3.x" becomes "123".
        QTest::keyClicks(total, u"1a2 -3.x"_s);
        QCOMPARE(total->text(), u"123"_s);
        // Left puts the caret between 2 and 3; Backspace removes the 2, leaving "13" with the
        // caret before the 3.
        QTest::keyClick(total, Qt::Key_Left);
        QTest::keyClick(total, Qt::Key_Backspace);
        QCOMPARE(total->text(), u"13"_s);
        // Home is one of the keys the total drops, so Delete then removes the 3 and leaves "1".
        QTest::keyClick(total, Qt::Key_Home); // dropped: the caret stays before the 3
        QTest::keyClick(total, Qt::Key_Delete);
        QCOMPARE(total->text(), u"1"_s);
        QApplication::clipboard()->setText(u"x9"_s);
        // A paste holding any non-digit is refused whole: "x9" adds no 9.
        total->paste();
        QCOMPARE(total->text(), u"1"_s);
    }

    // Screen and file never disagree: an emptied time or total is refilled only when the user
    // leaves it, and Salva stores whatever the screen then shows.
    void emptiedFieldRefilledOnlyWhenLeft_data()
    {
        // field: the emptied time or total; cause: how it loses the focus; shown and stored as
        // their own comments say.
        QTest::addColumn<int>("field");
        QTest::addColumn<FocusOut>("cause");
        QTest::addColumn<QString>("shown");  // the field's text once the focus-out is over
        QTest::addColumn<QString>("stored"); // what Salva stores; null when Salva stops at the field
        // Times are refilled with "0:00" and the total with "0", not with the opening "00:00".
        const struct { LessonRecord::FieldIndex field; const char *name; QString refill; } fields[] = {
            {LessonRecord::OraInizio, "start time", u"0:00"_s},
            {LessonRecord::OraFine, "end time", u"0:00"_s},
            {LessonRecord::Totale, "total", u"0"_s},
        };
        // leaves is true when the focus goes to another field, the only case that refills.
        const struct { FocusOut cause; const char *name; bool leaves; } causes[] = {
            {FocusOut::Tab, "Tab", true},
            {FocusOut::ShiftTab, "Shift+Tab", true},
            {FocusOut::Click, "click on another field", true},
            {FocusOut::Enter, "Enter", true},
            {FocusOut::ModalWindow, "modal window", false},
            {FocusOut::PopUp, "pop-up", false},
            {FocusOut::ApplicationSwitch, "application switch", false},
        };
        for (const auto &f : fields) {
            for (const auto &c : causes) {
                // Example: "start time, Tab" shows "0:00", while "start time, pop-up" stays empty.
                const QString shown = c.leaves ? f.refill : u""_s;
                // When the field is not left, an empty time stops Salva (null stored) but an empty
                // total is not a mandatory field and is stored empty; e.g. "total, modal window"
                // stores "".
                const QString stored = c.leaves || f.field == LessonRecord::Totale ? shown : QString();
                // Row names read as "end time, Shift+Tab" and so on: 3 fields × 7 causes = 21
                // rows.
                QTest::addRow("%s, %s", f.name, c.name) << int(f.field) << c.cause << shown << stored;
            }
        }
    }

    void emptiedFieldRefilledOnlyWhenLeft()
    {
        QFETCH(int, field);
        QFETCH(FocusOut, cause);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        fillMandatory();
        QLineEdit *emptied = edit(LessonRecord::FieldIndex(field));
        emptied->setFocus();
        emptied->selectAll();
        // Empties the field by typing, as the user would, rather than by setText.
        QTest::keyClick(emptied, Qt::Key_Backspace);
        QVERIFY(emptied->text().isEmpty());

        // Installed only after emptying, so it counts just the focus loss that the cause produces.
        FocusOutCount focusOuts(emptied);
        takeTheFocus(emptied, cause);
        // A QVERIFY failing inside takeTheFocus returned only from there; stop here so later
        // checks do not run on a broken state.
        if (QTest::currentTestFailed())
            return;
        // Exactly one focus-out: the refill decision must rest on that single event.
        QCOMPARE(focusOuts.count, 1);
        QCOMPARE(emptied->text(), shown);

        click(window->cmdSalva);
        // A null stored value means Salva must stop at the empty time with its warning and write
        // nothing.
        if (stored.isNull()) {
            QVERIFY(prompter.onlyMessage().contains(u"necessario indicare l'ora"_s));
            QVERIFY(!QFileInfo::exists(courseFile()));
        } else {
            QCOMPARE(prompter.onlyMessage(), kInserted);
            // Otherwise record 1 holds exactly what the field showed: the refill, or empty for the
            // total.
            QCOMPARE(LessonArchive::read(courseFile(), 1)[LessonRecord::FieldIndex(field)], stored);
        }
        // Salva leaves the field's text as it was, so the screen still matches the file.
        QCOMPARE(emptied->text(), shown);
    }

    // The total takes the digits and the editing keys; every other key is dropped, except Enter,
    // Tab and Shift+Tab, which move on. The field starts as "12" with the caret after the 1.
    void totalFieldKeys_data()
    {
        QTest::addColumn<int>("key");
        // Key modifiers go with the key, so the keypad, Ctrl and Shift cases reach the field as
        // real keys would.
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        // caret: the cursor position afterwards; the field starts at "12" with the caret at 1.
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("focus"); // the control that has the focus afterwards
        const QString total = u"txtTotale"_s;
        // A default-constructed flag set holds no modifiers.
        const Qt::KeyboardModifiers none;
        // A digit goes in at the caret: "1|2" + 5 gives "152" with the caret at 2.
        QTest::newRow("digit") << int(Qt::Key_5) << none << u"152"_s << 2 << total;
        QTest::newRow("keypad digit") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier) << u"172"_s << 2
                                      << total;
        // Backspace removes the 1 before the caret, leaving "2" with the caret at 0; Delete
        // removes the 2 after it, leaving "1".
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << u"2"_s << 0 << total;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << u"1"_s << 1 << total;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << u"12"_s << 0 << total;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << u"12"_s << 2 << total;
        QTest::newRow("letter") << int(Qt::Key_A) << none << u"12"_s << 1 << total;
        QTest::newRow("blank") << int(Qt::Key_Space) << none << u"12"_s << 1 << total;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << u"12"_s << 1 << total;
        QTest::newRow("comma") << int(Qt::Key_Comma) << none << u"12"_s << 1 << total;
        // Home, End, Ctrl+A and Ctrl+V are dropped: text and caret both stay.
        QTest::newRow("Home") << int(Qt::Key_Home) << none << u"12"_s << 1 << total;
        QTest::newRow("End") << int(Qt::Key_End) << none << u"12"_s << 1 << total;
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << u"12"_s << 1
                                << total;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << u"12"_s << 1
                                << total;
        // Enter and Tab move on to Location, Shift+Tab back to Istruttore, with the text left as
        // it was.
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << u"12"_s << 1 << u"txtLocation"_s;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << u"12"_s << 1 << u"txtLocation"_s;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"12"_s << 1
                                   << u"txtIstruttore"_s;
    }

    void totalFieldKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, focus);
        // A digit on the clipboard, so an accepted Ctrl+V would show up as "192".
        QApplication::clipboard()->setText(u"9"_s);
        QLineEdit *total = edit(LessonRecord::Totale);
        total->setFocus();
        // The text is set after the focus, so no focus change empties or refills it before the
        // key.
        total->setText(u"12"_s);
        total->setCursorPosition(1);
        QTest::keyClick(total, Qt::Key(key), modifiers);
        QCOMPARE(total->text(), text);
        QCOMPARE(total->cursorPosition(), caret);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    void leftEmptyFieldsAreRefilled_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterLeaving");
        // Two blanks count as empty and are refilled; a real time such as "9:30" is kept; the note
        // is never refilled.
        QTest::newRow("start time") << int(LessonRecord::OraInizio) << u"  "_s << u"0:00"_s;
        QTest::newRow("end time") << int(LessonRecord::OraFine) << u""_s << u"0:00"_s;
        QTest::newRow("total") << int(LessonRecord::Totale) << u""_s << u"0"_s;
        QTest::newRow("start time kept") << int(LessonRecord::OraInizio) << u"9:30"_s << u"9:30"_s;
        QTest::newRow("note not refilled") << int(LessonRecord::Note) << u""_s << u""_s;
    }

    void leftEmptyFieldsAreRefilled()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, afterLeaving);
        QLineEdit *e = edit(LessonRecord::FieldIndex(field));
        e->setFocus();
        e->setText(typed);
        // Moving the focus to Location takes it from the tested field, which is what triggers the
        // refill.
        edit(LessonRecord::Location)->setFocus();
        QCOMPARE(e->text(), afterLeaving);
    }

    // The date field loses the focus to its dialog and keeps its text.
    void dateFieldIsNotRefilled()
    {
        QLineEdit *date = edit(LessonRecord::Data);
        date->setFocus();
        edit(LessonRecord::Location)->setFocus();
        // The date is not refilled: the field starts empty and stays empty after losing the focus.
        QVERIFY(date->text().isEmpty());
    }

    // A time left empty is refilled and then passes the check.
    void refilledTimePassesTheCheck()
    {
        fillMandatory();
        edit(LessonRecord::OraFine)->setFocus();
        // Emptied while focused; moving the focus to Tipo then refills it.
        edit(LessonRecord::OraFine)->clear();
        edit(LessonRecord::Tipo)->setFocus();
        click(window->cmdSalva);
        QCOMPARE(prompter.onlyMessage(), kInserted);
        // The refilled "0:00" passes the mandatory check and is what gets stored.
        QCOMPARE(LessonArchive::read(courseFile(), 1)[LessonRecord::OraFine], u"0:00"_s);
    }

    void participantsBoxTypingStopsAtTheCapacity()
    {
        // The box holds at most 5000 characters, each line break counting as the two of CR LF:
        // 4997 + 2 = 4999, a second Enter would make 5001 and is dropped, "a" reaches 5000 and "b"
        // is dropped.
        window->txtPartecipanti->setStoredText(QString(4997, u'x'));
        QTextCursor end = window->txtPartecipanti->textCursor();
        end.movePosition(QTextCursor::End);
        window->txtPartecipanti->setTextCursor(end);
        window->txtPartecipanti->setFocus();
        QTest::keyClick(window->txtPartecipanti, Qt::Key_Return); // two characters: 4999
        QTest::keyClick(window->txtPartecipanti, Qt::Key_Return); // would be 5001: dropped
        QTest::keyClicks(window->txtPartecipanti, u"ab"_s);       // "a" fits, "b" does not
        QCOMPARE(window->txtPartecipanti->storedText(), QString(4997, u'x') + u"\r\na"_s);
        QApplication::clipboard()->setText(u"more"_s);
        window->txtPartecipanti->paste();
        // The box is already full, so the paste leaves it at exactly 5000.
        QCOMPARE(window->txtPartecipanti->storedText().size(), 5000);
    }

    // An import past the capacity stays on screen; the save keeps the first 5000 characters.
    void importedTextPastTheCapacityIsCutAtTheSave()
    {
        fillMandatory();
        window->txtPartecipanti->setStoredText(QString(4990, u'p'));
        // Appending bypasses the typing limit: 4990 + CR LF + 23 characters = 5015.
        window->appendParticipant(u"Verdi Anna (cel. 320 1)"_s);
        QCOMPARE(window->txtPartecipanti->storedText().size(), 4990 + 2 + 23);
        click(window->cmdSalva);
        const Lesson stored = LessonArchive::read(courseFile(), 1);
        // The save keeps only the first 5000: 4990 + 2 leaves 8 characters, "Verdi An".
        QCOMPARE(stored[LessonRecord::Partecipanti], QString(4990, u'p') + u"\r\nVerdi An"_s);
    }

    void participantImportFromTheTraineeSearch()
    {
        // Two trainees in the student archive, so the search finds rows 0 and 1.
        QVERIFY(!StudentArchive::save(u""_s, StudentFixtures::trainee(u"Rossi Mario"_s), {}).failed);
        QVERIFY(!StudentArchive::save(u""_s, StudentFixtures::trainee(u"Verdi Anna"_s), {}).failed);
        // The total is noted here to show below that importing participants leaves it unchanged.
        edit(LessonRecord::Totale)->setText(u"0"_s);
        // The two empty lines at the end are dropped before each import appends its line.
        window->txtPartecipanti->setStoredText(u"Bianchi Rosa (cel. 1)\r\n\r\n"_s);
        QString tag;
        // Two imports, each one search dialog: the handler presses Cerca and double-clicks row 0,
        // then row 1.
        for (int row : {0, 1}) {
            prompter.modalHandlers.enqueue([&tag, row](QDialog &dialog) {
                auto *search = qobject_cast<TrovaStudenti *>(&dialog);
                if (!search)
                    return int(QDialog::Rejected);
                tag = search->lblMemory->text();
                QTest::mouseClick(search->btnCerca, Qt::LeftButton);
                doubleClickRow(search->list->lstRecords, row);
                return search->result();
            });
            click(window->btnImpPartecipanti);
        }
        QCOMPARE(tag, u"corsi"_s);
        // Both queued handlers were used, so each click opened exactly one search.
        QVERIFY(prompter.modalHandlers.isEmpty());
        QCOMPARE(window->txtPartecipanti->storedText(),
                 u"Bianchi Rosa (cel. 1)\r\nRossi Mario (cel. 333 1234567)\r\nVerdi Anna (cel. 333 1234567)"_s);
        // Three participants on screen take two line breaks, so no empty line was left between
        // them.
        QCOMPARE(window->txtPartecipanti->toPlainText().count(u'\n'), 2);
        QCOMPARE(edit(LessonRecord::Totale)->text(), u"0"_s);
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Hint shown in panInfo for each control; the label and the two backgrounds have an empty
        // hint.
        const struct { const char *control; const char16_t *hint; } rows[] = {
            {"cmdNuovo", u"Prepara la schermata per l'inserimento di una nuova scheda."},
            {"cmdDuplica", u"Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
            {"cmdSalva", u"Salva la scheda corrente in archivio."},
            {"cmdTrova", u"Trova schede in archivio."},
            {"cmdAnteprima", u"Visualizza l'anteprima di stampa della scheda."},
            {"cmdStampa", u"Stampa la scheda."},
            {"cmdPrimo", u"Visualizza la prima scheda in archivio."},
            {"cmdIndietro", u"Visualizza la scheda precedente in archivio."},
            {"cmdAvanti", u"Visualizza la scheda successiva in archivio."},
            {"cmdUltimo", u"Visualizza l'ultima scheda in archivio."},
            {"cmdExcel", u"Esporta l'archivio in un file di Microsoft Excel."},
            {"cmdDaConfermare", u"Visualizza il riepilogo delle lezioni da confermare."},
            {"cmdGuida", u"Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", u"Esci da questa schermata di lavoro."},
            {"btnData", u"Inserisci la data odierna."},
            {"btnImpPartecipanti", u"Importa i partecipanti dall'archivio degli iscritti."},
            {"chkConfermata", u"Spunta questa casella per annotare che la lezione è confermata."},
            {"lblNome", u""},
            {"bkgScheda", u""},
            {"bkgCornice", u""},
        };
        for (const auto &row : rows)
            QTest::newRow(row.control) << QString::fromLatin1(row.control) << QString::fromUtf16(row.hint);
    }

    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QEvent enter(QEvent::Enter);
        // Entering cmdEsci first puts a non-empty hint in the panel, so an empty expected hint
        // proves the control cleared it.
        QApplication::sendEvent(window->cmdEsci, &enter); // a text that the blanks must empty
        auto *target = window->findChild<QWidget *>(control);
        QVERIFY(target);
        QApplication::sendEvent(target, &enter);
        QCOMPARE(window->panInfo->text(), hint);
        // Picture buttons also carry the hint as their tooltip, and each has an accessible name
        // and an icon.
        if (auto *button = qobject_cast<PictureButton *>(target)) {
            QCOMPARE(button->toolTip(), hint);
            QVERIFY(!button->accessibleName().isEmpty());
            QVERIFY(!button->icon().isNull());
        }
    }

    void toolbarOpensTheLessonWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("search") << u"cmdTrova"_s << u"frmTrovaLezioni"_s;
        QTest::newRow("unconfirmed") << u"cmdDaConfermare"_s << u"frmDaConfermare"_s;
        QTest::newRow("export") << u"cmdExcel"_s << u"frmExpCorso"_s;
        QTest::newRow("preview") << u"cmdAnteprima"_s << u"frmAnteprimaLezione"_s;
        QTest::newRow("print") << u"cmdStampa"_s << u"frmStampaLezione"_s;
    }

    void toolbarOpensTheLessonWindows()
    {
        QFETCH(QString, button);
        // This local QString hides the window member, hence this->window when clicking.
        QFETCH(QString, window);
        OpenedWindow opened;
        // Records the object name and tag of the next modal window instead of running it.
        recordNextModal(prompter, opened);
        click(control<QAbstractButton>(*this->window, button));
        QCOMPARE(opened.name, window);
        // Only the lesson search is opened with a tag, "corsi".
        if (button == u"cmdTrova"_s)
            QCOMPARE(opened.tag, u"corsi"_s);
    }

    // A lesson picked in the search or in the unconfirmed list comes onto the workspace with its
    // number; the flag follows the stored one.
    void pickedLessonsComeOntoTheWorkspace_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("search") << u"cmdTrova"_s;
        QTest::newRow("unconfirmed") << u"cmdDaConfermare"_s;
    }

    void pickedLessonsComeOntoTheWorkspace()
    {
        QFETCH(QString, button);
        // Three records, and the box ticked, so loading a record must also reset the tick.
        LessonFixtures::fill(courseFile(), 3);
        window->chkConfermata->setChecked(true);
        prompter.modalHandlers.enqueue([](QDialog &dialog) {
            // The search fills its list only after Cerca; the unconfirmed list fills itself when
            // shown.
            dialog.show(); // as running it modally does; the unconfirmed list fills itself then
            QListView *list = nullptr;
            if (auto *search = qobject_cast<TrovaLezioni *>(&dialog)) {
                QTest::mouseClick(search->btnCerca, Qt::LeftButton);
                list = search->list->lstRecords;
            } else if (auto *unconfirmed = qobject_cast<DaConfermare *>(&dialog)) {
                list = unconfirmed->list->lstRecords;
            }
            // Any other window, or a list without the three records, is rejected so the checks
            // below fail.
            if (!list || rowCount(list) != 3)
                return int(QDialog::Rejected);
            // Double-clicking row 1, the second row, picks record 2.
            doubleClickRow(list, 1);
            return dialog.result();
        });
        click(control<QAbstractButton>(*window, button));
        QCOMPARE(window->lblPosizione->text(), u"2"_s);
        QCOMPARE(window->lesson(), lesson(u"Lezione 2"_s));
        // The tick follows the stored record 2, which leaves the box unticked.
        QVERIFY(!window->chkConfermata->isChecked());
    }

    // The sheet shows the lesson as it is on screen, saved or not.
    void sheetShowsTheScreen()
    {
        // A position set on screen with no record behind it; the sheet prints it as "Lezione n.
        // 7".
        window->lblPosizione->setText(u"7"_s);
        fillMandatory(u"Forno e cottura"_s);
        window->txtPartecipanti->setPlainText(u"Rossi Mario\nVerdi Anna"_s);
        QStringList type;
        QStringList number;
        QStringList participants;
        // Collects the texts of the prepared report's first page: the type, the page heading and
        // the participant lines.
        prompter.onDocument = [&](const Report::Document &document) {
            const auto *sheet = dynamic_cast<const Report::PreparedReport *>(&document);
            if (!sheet)
                return;
            for (const Report::Object *o : sheet->find(0, u"txtTipo"))
                type << o->joinedText();
            for (const Report::Object *o : sheet->find(0, u"txtPagina"))
                number << o->joinedText();
            for (const Report::Object *o : sheet->find(0, u"txtPartecipanti"))
                participants << o->lines;
        };
        prompter.modalHandlers.enqueue([](QDialog &dialog) {
            // The handler presses Stampa in the preview and returns its result.
            if (auto *preview = qobject_cast<AnteprimaLezione *>(&dialog))
                QTest::mouseClick(preview->btnStampa, Qt::LeftButton);
            return dialog.result();
        });
        click(window->cmdAnteprima);
        QCOMPARE(type, QStringList{u"Forno e cottura"_s});
        QCOMPARE(number, QStringList{u"Lezione n. 7"_s});
        QCOMPARE(participants, (QStringList{u"Rossi Mario"_s, u"Verdi Anna"_s}));
        // Neither preview nor print writes the course file.
        QVERIFY(!QFileInfo::exists(courseFile()));
    }

    void helpAndExit()
    {
        QString title;
        // Reads the heading of the help window, then rejects it.
        prompter.modalHandlers.enqueue([&title](QDialog &dialog) {
            if (auto *heading = dialog.findChild<QLabel *>(u"lblTitolo"_s))
                title = heading->text();
            return int(QDialog::Rejected);
        });
        click(window->cmdGuida);
        QCOMPARE(title, u"App Prenotazione Lezioni"_s);

        // Esci emits the workspace's closed signal exactly once and hides the window.
        QSignalSpy closed(window.get(), &Workspace::closed);
        click(window->cmdEsci);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!window->isVisible());
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included at the end
// of the file.
QTEST_MAIN(TestCorsiWorkspace)
#include "tst_corsi_workspace.moc"
