// The course menu, the new-course window and the course list: their tags, where closing them
// leads, creating, listing, opening and deleting courses, and the road from the start screen to
// the lesson workspace and back.
#include "core/PasswordFile.h"
#include "courses/CourseCatalogue.h"
#include "tests/support/WindowFixture.h"
#include "ui/courses/ApriCatalogo.h"
#include "ui/courses/Corsi.h"
#include "ui/courses/CreaCatalogo.h"
#include "ui/courses/MenuCorsi.h"
#include "ui/shell/Avvio.h"
#include "ui/shell/Password.h"
#include "ui/shell/Program.h"
#include "ui/widgets/PictureButton.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;

// Registers CallerTag with the meta-type system, which addColumn, QFETCH and the
// value<CallerTag>() reads of spied signal arguments all need.
Q_DECLARE_METATYPE(CallerTag)

namespace {

// Both the open and the delete button show this warning when the list is empty, so two data rows
// share it.
const QString kEmptyList = u"Attenzione: l'elenco non contiene nessun corso."_s;

// Creates or truncates the file at path and writes content, so the default gives a zero-byte
// course file. A failed open records a failure and returns only from this helper, not from the
// calling test.
void makeCourse(const QString &path, const QByteArray &content = {})
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// Lists the files and folders directly inside folder, sorted by name, without . and .., so a test
// can compare the whole folder content with an expected list such as {"Avanzato.gcp", "Base.gcp"}.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each private slot below is one Qt Test function. The fixture's start and finish bracket every
// test and every data row.
class TestCourseCatalogueWindows : public QObject, private ContextFixture
{
    Q_OBJECT

private:
    // Sends a real left mouse click, so the button emits clicked as it would for a user.
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Builds a window through the fixture, shows and activates it, then hands it back owned by the
    // test, so it is destroyed when the test function ends.
    template<class W>
    std::unique_ptr<W> shown()
    {
        auto window = make<W>();
        showAndActivate(*window);
        return window;
    }

private slots:
    // Qt Test calls init before each test function and each data row, and calls cleanup after it.
    void init() { start(); }
    void cleanup() { finish(); }

    // Each row names the control to press, the CallerTag that closed must carry, and the text
    // lblMemory must hold afterwards. An empty control means closing through the window's close
    // box.
    void menuTagsAndWhereClosingLeads_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<CallerTag>("tag");
        QTest::addColumn<QString>("tagText");
        QTest::newRow("icoCrea") << u"icoCrea"_s << CallerTag::Creazione << u"creazione"_s;
        QTest::newRow("btnCrea") << u"btnCrea"_s << CallerTag::Creazione << u"creazione"_s;
        QTest::newRow("icoApri") << u"icoApri"_s << CallerTag::Apertura << u"apertura"_s;
        QTest::newRow("btnApri") << u"btnApri"_s << CallerTag::Apertura << u"apertura"_s;
        QTest::newRow("imgEsci") << u"imgEsci"_s << CallerTag::Avvio << u"avvio"_s;
        QTest::newRow("close box") << QString() << CallerTag::Avvio << u"avvio"_s;
    }

    // Checks the menu's fixed texts and its hidden tag label, then checks that each way out closes
    // the menu once with the expected tag.
    void menuTagsAndWhereClosingLeads()
    {
        QFETCH(QString, control);
        QFETCH(CallerTag, tag);
        QFETCH(QString, tagText);
        auto menu = shown<MenuCorsi>();
        QCOMPARE(menu->windowTitle(), u" Lievitora - Prenotazioni Lezioni"_s);
        QCOMPARE(menu->lblMemory->text(), u"avvio"_s);
        QVERIFY(!menu->lblMemory->isVisible());
        QCOMPARE(menu->btnCrea->text(), u"CREA NUOVO CORSO"_s);
        QCOMPARE(menu->btnApri->text(), u"APRI CORSO ESISTENTE"_s);
        QVERIFY(menu->lblIstruzioni->text().startsWith(u"Utilizzare i pulsanti in calce"_s));
        // The spy must exist before the click, or the emission would not be counted.
        QSignalSpy closed(menu.get(), &CatalogueWindow::closed);
        // close() stands in for the close box, which closes the window without pressing any of its
        // buttons.
        if (control.isEmpty())
            menu->close();
        else
            click(::control<QAbstractButton>(*menu, control));
        QVERIFY(!menu->isVisible());
        QCOMPARE(closed.count(), 1);
        // The first argument of closed is the CallerTag that tells where closing leads.
        QCOMPARE(closed[0][0].value<CallerTag>(), tag);
        QCOMPARE(menu->lblMemory->text(), tagText);
        // Showing the menu again sets the tag back.
        showAndActivate(*menu);
        QCOMPARE(menu->lblMemory->text(), u"avvio"_s);
    }

    // Setting text before the window is shown proves that showing it clears the field: "vecchio"
    // is gone afterwards.
    void newCourseWindowOpensEmptyAndFocused()
    {
        auto window = make<CreaCatalogo>();
        window->txtFile->setText(u"vecchio"_s);
        showAndActivate(*window);
        QCOMPARE(window->windowTitle(), u" Lievitora - Creazione nuovo corso"_s);
        QVERIFY(window->txtFile->text().isEmpty());
        QVERIFY(window->txtFile->hasFocus());
        QCOMPARE(window->txtFile->maxLength(), 250);
        QCOMPARE(window->txtFile->font().family(), u"Verdana"_s);
        QVERIFY(window->txtFile->font().bold());
    }

    void newCourseNameDropsTheRefusedCharacters()
    {
        auto window = shown<CreaCatalogo>();
        QTest::keyClicks(window->txtFile, u"a\"b*c/d:e<f>g?h\\i|j"_s);
        // These five characters are sent as raw key presses that carry only text and key code 0.
        // None of them may appear in the final text.
        for (QChar c : u"°ÇÑçñ"_s) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(window->txtFile, &press);
        }
        QCOMPARE(window->txtFile->text(), u"abcdefghi|j"_s);
    }

    // message holds only the start of the expected text, which is compared with startsWith. For
    // example, "  Corso Base  " is trimmed and gets ".gcp" appended, giving "Corso Base.gcp". A
    // name that is only spaces counts as empty.
    void createCourse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("filesAfter");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("message"); // its start
        QTest::addColumn<bool>("closes");
        const QString created = u"Il file di archivio relativo al nuovo corso è stato creato con successo."_s;
        const QString exists = u"Attenzione: il nome assegnato al corso è già stato utilizzato"_s;
        const QString unsafe = u"Attenzione: il nome del corso non può essere . oppure .., né contenere"_s;
        QTest::newRow("created") << u"  Corso Base  "_s << QStringList() << QStringList{u"Corso Base.gcp"_s}
                                 << Kind::Information << created << true;
        QTest::newRow("empty") << u"   "_s << QStringList() << QStringList() << Kind::Warning
                               << u"Attenzione: per creare l'archivio del corso è necessario indicarne il nome."_s
                               << false;
        QTest::newRow("exists") << u"Corso Base"_s << QStringList{u"Corso Base.gcp"_s}
                                << QStringList{u"Corso Base.gcp"_s} << Kind::Warning << exists << false;
        // Typing the existing name in other letter case still counts as taken, so the name check
        // ignores case.
        QTest::newRow("exists in other case") << u"corso base"_s << QStringList{u"Corso Base.gcp"_s}
                                              << QStringList{u"Corso Base.gcp"_s} << Kind::Warning << exists << false;
        // The pasted rows skip the key filter, so the check on apply must refuse separators, line
        // breaks, colons and a bare "..", even with surrounding spaces.
        QTest::newRow("pasted separator") << u"../Corso"_s << QStringList() << QStringList() << Kind::Warning
                                          << unsafe << false;
        QTest::newRow("pasted line break") << u"Corso\nBase"_s << QStringList() << QStringList() << Kind::Warning
                                           << unsafe << false;
        QTest::newRow("pasted colon") << u"Corso: Base"_s << QStringList() << QStringList() << Kind::Warning
                                      << unsafe << false;
        QTest::newRow("pasted parent folder alone") << u" .. "_s << QStringList() << QStringList() << Kind::Warning
                                                    << unsafe << false;
        // Runs of dots inside a longer name are accepted. Only a name that is just . or .. is
        // refused.
        QTest::newRow("dots inside") << u"Corso... avanzato"_s << QStringList()
                                     << QStringList{u"Corso... avanzato.gcp"_s} << Kind::Information << created << true;
    }

    // Every apply must give exactly one message. A refused name leaves the window open with its
    // text kept. A created course closes the window with the Avvio tag.
    void createCourse()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, filesAfter);
        QFETCH(Kind, kind);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        // Existing courses hold the 4 bytes "dati", and the size check below proves that a refused
        // create did not overwrite them.
        for (const QString &name : std::as_const(existing))
            makeCourse(folder->file(name), "dati");
        auto window = shown<CreaCatalogo>();
        QSignalSpy closed(window.get(), &CatalogueWindow::closed);
        // setText bypasses the keyboard filter, which is how pasted text arrives.
        window->txtFile->setText(typed); // as a paste puts it there
        click(window->btnApplica);

        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages()[0].kind, kind);
        QVERIFY2(prompter.messages()[0].text.startsWith(message), qPrintable(prompter.messages()[0].text));
        // Comparing the whole folder proves that at most the one expected file was added.
        QCOMPARE(filesIn(folder->path()), filesAfter);
        for (const QString &name : std::as_const(existing))
            QCOMPARE(QFileInfo(folder->file(name)).size(), qint64(4));
        QCOMPARE(closed.count(), closes ? 1 : 0);
        QCOMPARE(window->isVisible(), !closes);
        if (!closes)
            QCOMPARE(window->txtFile->text(), typed);
        if (closes)
            QCOMPARE(closed[0][0].value<CallerTag>(), CallerTag::Avvio);
    }

    // The folder turns read-only after the window is shown, so only creating the file fails. A
    // warning is shown, the window stays open, and no file appears.
    void createInAReadOnlyFolderIsReported()
    {
        auto window = shown<CreaCatalogo>();
        folder->makeReadOnly();
        window->txtFile->setText(u"Corso Base"_s);
        click(window->btnApplica);
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages()[0].kind, Kind::Warning);
        QVERIFY(prompter.messages()[0].text.startsWith(u"Attenzione: il sistema non permette di creare"_s));
        QVERIFY(window->isVisible());
        QVERIFY(filesIn(folder->path()).isEmpty());
    }

    // Cancelling closes the window once and creates nothing, even with a valid name typed.
    void cancelClosesTheNewCourseWindow()
    {
        auto window = shown<CreaCatalogo>();
        QSignalSpy closed(window.get(), &CatalogueWindow::closed);
        window->txtFile->setText(u"Corso Base"_s);
        click(window->btnAnnulla);
        QCOMPARE(closed.count(), 1);
        QVERIFY(filesIn(folder->path()).isEmpty());
    }

    // Only .gcp files directly in the folder are listed, so note.txt and the file in the sotto
    // subfolder are left out. The three names come out sorted, and the count line reads 3.
    void courseListShowsOnlyCourseFiles()
    {
        for (const QString &name : {u"zeta.gcp"_s, u"Alfa.gcp"_s, u"beta.gcp"_s, u"note.txt"_s})
            makeCourse(folder->file(name));
        QVERIFY(QDir(folder->path()).mkdir(u"sotto"_s));
        makeCourse(folder->file(u"sotto/Nascosto.gcp"_s));
        auto window = shown<ApriCatalogo>();
        QCOMPARE(window->windowTitle(), u" Lievitora - Prenotazione Lezioni"_s);
        QCOMPARE(itemTexts(window->lstFiles), (QStringList{u"Alfa.gcp"_s, u"beta.gcp"_s, u"zeta.gcp"_s}));
        QCOMPARE(window->lblCreati->text(), u"Sono stati creati 3 corsi."_s);
        QCOMPARE(window->lstFiles->font().family(), u"Courier New"_s);
        QCOMPARE(window->lblMemory->text(), u"avvio"_s);
    }

    // With no course the count line keeps what it showed; a deletion always rewrites it.
    void countLineRules()
    {
        // With an empty folder the first showing gives a count of 0.
        auto window = shown<ApriCatalogo>();
        QCOMPARE(window->lblCreati->text(), u"Sono stati creati 0 corsi."_s);
        window->hide();
        makeCourse(folder->file(u"Base.gcp"_s));
        makeCourse(folder->file(u"Avanzato.gcp"_s));
        showAndActivate(*window);
        QCOMPARE(window->lblCreati->text(), u"Sono stati creati 2 corsi."_s);
        window->hide();
        QFile::remove(folder->file(u"Base.gcp"_s));
        QFile::remove(folder->file(u"Avanzato.gcp"_s));
        // The list is reread on every showing, but with no course left the count line keeps its
        // earlier "2".
        showAndActivate(*window);
        QCOMPARE(window->lstFiles->count(), 0);
        QCOMPARE(window->lblCreati->text(), u"Sono stati creati 2 corsi."_s);

        window->hide();
        // Deleting the only course empties the list and rewrites the count line to 0.
        makeCourse(folder->file(u"Ultimo.gcp"_s));
        showAndActivate(*window);
        clickRow(window->lstFiles, 0);
        click(window->btnElimina);
        QCOMPARE(window->lstFiles->count(), 0);
        QCOMPARE(window->lblCreati->text(), u"Sono stati creati 0 corsi."_s);
    }

    // With an empty list both buttons give the same warning. With a course listed but none
    // selected, each button has its own warning.
    void openAndDeleteNeedASelection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("anyCourse");
        QTest::addColumn<QString>("warning");
        QTest::newRow("open, empty list") << u"btnApri"_s << false << kEmptyList;
        QTest::newRow("delete, empty list") << u"btnElimina"_s << false << kEmptyList;
        QTest::newRow("open, nothing selected")
            << u"btnApri"_s << true
            << u"Attenzione: selezionare il corso di interesse dall'elenco prima di premere il pulsante Apri archivio."_s;
        QTest::newRow("delete, nothing selected")
            << u"btnElimina"_s << true
            << u"Attenzione: selezionare dall'elenco l'archivio da eliminare prima di premere il pulsante del cestino."_s;
    }

    // A refused press keeps the window open, emits no courseChosen and leaves the single course
    // file in place.
    void openAndDeleteNeedASelection()
    {
        QFETCH(QString, button);
        QFETCH(bool, anyCourse);
        QFETCH(QString, warning);
        if (anyCourse)
            makeCourse(folder->file(u"Base.gcp"_s));
        auto window = shown<ApriCatalogo>();
        QSignalSpy chosen(window.get(), &ApriCatalogo::courseChosen);
        click(control<QAbstractButton>(*window, button));
        QCOMPARE(prompter.onlyMessage(), warning);
        QCOMPARE(prompter.messages()[0].kind, Kind::Warning);
        QVERIFY(window->isVisible());
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(filesIn(folder->path()).size(), anyCourse ? 1 : 0);
    }

    // Only the last ".gcp" is removed to build the name, so "v1.2.gcp.gcp" gives "v1.2.gcp".
    void openHandsTheCourseOn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Base.gcp"_s << u"Base"_s;
        QTest::newRow("gcp and dots in the name") << u"v1.2.gcp.gcp"_s << u"v1.2.gcp"_s;
    }

    // Opening emits courseChosen with the full path and the name, but not closed. The tag becomes
    // "corsi" and the window hides.
    void openHandsTheCourseOn()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        makeCourse(folder->file(file));
        auto window = shown<ApriCatalogo>();
        QSignalSpy chosen(window.get(), &ApriCatalogo::courseChosen);
        QSignalSpy closed(window.get(), &CatalogueWindow::closed);
        clickRow(window->lstFiles, 0);
        click(window->btnApri);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(closed.count(), 0);
        const auto course = chosen[0][0].value<CourseCatalogue::OpenCourse>();
        QCOMPARE(course.path, folder->file(file));
        QCOMPARE(course.name, name);
        QCOMPARE(window->lblMemory->text(), u"corsi"_s);
        QVERIFY(!window->isVisible());
    }

    // Closing the window with a row selected but without pressing open still emits closed with
    // Avvio, and emits no courseChosen.
    void closingWithASelectionLeadsToTheStartScreen()
    {
        makeCourse(folder->file(u"Base.gcp"_s));
        auto window = shown<ApriCatalogo>();
        QSignalSpy chosen(window.get(), &ApriCatalogo::courseChosen);
        QSignalSpy closed(window.get(), &CatalogueWindow::closed);
        clickRow(window->lstFiles, 0);
        window->close();
        QCOMPARE(chosen.count(), 0);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed[0][0].value<CallerTag>(), CallerTag::Avvio);
    }

    // "yes" deletes Base.gcp and reports success. "no" keeps both files and shows only the
    // question. A yes in a read-only folder keeps both files and reports the failure text as a
    // warning.
    void deleteCourse_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("answer"); // the message after the question, if any
        QTest::newRow("yes") << true << false << QStringList{u"Avanzato.gcp"_s}
                             << u"L'archivio del corso è stato eliminato con successo."_s;
        QTest::newRow("no") << false << false << QStringList{u"Avanzato.gcp"_s, u"Base.gcp"_s} << QString();
        QTest::newRow("yes, read-only folder") << true << true << QStringList{u"Avanzato.gcp"_s, u"Base.gcp"_s}
                                               << CourseCatalogue::deleteFailedMessage();
    }

    void deleteCourse()
    {
        QFETCH(bool, yes);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, listed);
        QFETCH(QString, answer);
        // The list is sorted, so row 1 is Base.gcp, as the check two lines down confirms. Its 5897
        // bytes make it differ from the empty Avanzato.gcp.
        makeCourse(folder->file(u"Base.gcp"_s), QByteArray(5897, 'x'));
        makeCourse(folder->file(u"Avanzato.gcp"_s));
        auto window = shown<ApriCatalogo>();
        clickRow(window->lstFiles, 1);
        QCOMPARE(window->lstFiles->currentItem()->text(), u"Base.gcp"_s);
        if (readOnly)
            folder->makeReadOnly();
        // The queued answer is consumed by the confirmation that the delete button asks for.
        prompter.confirmAnswers.enqueue(yes);
        click(window->btnElimina);

        QCOMPARE(prompter.calls[0].kind, Kind::Confirm);
        QCOMPARE(prompter.calls[0].text, CourseCatalogue::deleteQuestion());
        // The question is counted as the first message, so a run that produces an answer has two
        // messages and a run without one has one.
        QCOMPARE(prompter.messages().size(), answer.isEmpty() ? 1 : 2); // the question first
        if (!answer.isEmpty()) {
            QCOMPARE(prompter.messages()[1].text, answer);
            QCOMPARE(prompter.messages()[1].kind, readOnly ? Kind::Warning : Kind::Information);
        }
        QCOMPARE(filesIn(folder->path()), listed);
        // The list must match the folder after the answer, so it is refreshed, and the window
        // stays open with its tag still "avvio".
        QCOMPARE(itemTexts(window->lstFiles), listed);
        QVERIFY(window->isVisible());
        QCOMPARE(window->lblMemory->text(), u"avvio"_s);
    }

    // The queued handler runs when the help dialog is shown modally. It reads the lblTitolo
    // heading and rejects the dialog, so the test never blocks.
    void helpOfTheCatalogue()
    {
        auto window = shown<MenuCorsi>();
        QString title;
        prompter.modalHandlers.enqueue([&title](QDialog &dialog) {
            if (auto *heading = dialog.findChild<QLabel *>(u"lblTitolo"_s))
                title = heading->text();
            return int(QDialog::Rejected);
        });
        click(window->imgGuida);
        QCOMPARE(title, u"Gestione corsi e lezioni"_s);
    }

    // Start screen, course menu, new course, start screen, course menu, course list, workspace,
    // start screen: each step shows one window.
    void fromTheStartScreenToTheWorkspaceAndBack()
    {
        // The password is stored before start, so typing the same text and pressing OK passes the
        // password window.
        auto program = make<Program>();
        PasswordFile::store(u"pomodorobianco"_s);
        program->start();
        program->password()->txtPassword->setText(u"pomodorobianco"_s);
        QTest::mouseClick(program->password()->cmdOK, Qt::LeftButton);
        // Collects the object names of all visible top-level widgets, so each check proves that
        // exactly one window is on screen.
        const auto visible = [] {
            QStringList names;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    names << w->objectName();
            return names;
        };
        QCOMPARE(visible(), QStringList{u"frmAvvio"_s});

        // btnApp02 and, further down, imgApp02 on the start screen both lead to the course menu.
        click(program->avvio()->btnApp02);
        QCOMPARE(visible(), QStringList{u"frmMenuCorsi"_s});
        click(program->menuCorsi()->btnCrea);
        QCOMPARE(visible(), QStringList{u"frmCreaCatalogo"_s});
        program->creaCatalogo()->txtFile->setText(u"Corso Base"_s);
        click(program->creaCatalogo()->btnApplica);
        // A successful create returns to the start screen rather than to the course menu.
        QCOMPARE(visible(), QStringList{u"frmAvvio"_s});

        click(program->avvio()->imgApp02);
        click(program->menuCorsi()->icoApri);
        QCOMPARE(visible(), QStringList{u"frmApriCatalogo"_s});
        clickRow(program->apriCatalogo()->lstFiles, 0);
        click(program->apriCatalogo()->btnApri);
        // Opening the new course hides the list and shows the workspace, filled with the course
        // name and its file path.
        QCOMPARE(visible(), QStringList{u"frmCorsi"_s});
        QCOMPARE(program->corsi()->lblNome->text(), u"Corso Base"_s);
        QCOMPARE(program->corsi()->courseFile(), folder->file(u"Corso Base.gcp"_s));

        // Closing the workspace returns to the start screen, and so does imgEsci on the course
        // menu.
        program->corsi()->close();
        QCOMPARE(visible(), QStringList{u"frmAvvio"_s});
        click(program->avvio()->btnApp02);
        click(program->menuCorsi()->imgEsci);
        QCOMPARE(visible(), QStringList{u"frmAvvio"_s});
    }
};

// Creates the application object and runs every test slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCourseCatalogueWindows)
#include "tst_course_catalogue_windows.moc"
