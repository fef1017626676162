/*
 * Tests the trainee workspace window, Studenti. Each test gets a freshly built, shown and
 * activated window from WindowFixture, drives it with simulated clicks, keys, Enter events and
 * pointer moves, and checks the edits, the position label, the photo box, the hint line and what
 * reached the fake prompter: messages, file requests, opened URLs and modal dialogs. The files on
 * disk are checked too, the archive at StudentRecord::path() and each record's photo at
 * PhotoFile::path(n). StudentFixtures builds ready-made archives. Each stored record is 3389
 * bytes, so an insertion grows the file by that much and an update leaves its size alone.
 */
#include "core/RecordFile.h"
#include "students/PhotoFile.h"
#include "students/StudentRecord.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/students/Studenti.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/PictureButton.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Exact texts of the three information messages; tests compare them whole, punctuation included.
const QString kInserted = u"La scheda corrente è stata inserita in archivio."_s;
const QString kUpdated = u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s;
const QString kEmpty = u"L'archivio non contiene nessuna scheda."_s;

// Order in which Enter moves through the edits; editsFollowTheRecordLayout also checks that its
// i-th entry names the edit for StudentRecord::kFields[i].
const char *const kEnterOrder[] = {
    "Studente", "Sesso", "DataNasc", "Cittadinanza", "LuogoNasc", "Indirizzo", "Citta", "Cap", "Nazione",
    "CodFisc", "Civile", "Esercente", "Studio", "Lingue", "Email", "Tel", "Cel", "Corso", "Classe", "Inizio",
    "Fine", "Assenze", "Commissione", "DataEsame", "Esito", "Note"};

QColor backgroundOf(QLineEdit *edit)
{
    // Sampled three pixels in from the right edge at half height, away from any text typed at the
    // left; for a 200x24 edit that is pixel 197,12.
    return edit->grab().toImage().pixelColor(edit->width() - 3, edit->height() / 2);
}

} // namespace

class TestStudentiWorkspace : public QObject, private WindowFixture<Studenti>
{
    Q_OBJECT

private:
    QLineEdit *edit(const char *field) { return window->edit(QLatin1StringView(field)); }

    // Fills the five fields that rest beige in focusColours plus Sesso, which is enough for a Save
    // to pass validation.
    void fillMandatory(const QString &name = u"Rossi Mario"_s)
    {
        edit("Studente")->setText(name);
        edit("Sesso")->setText(u"M"_s);
        edit("Corso")->setText(u"Pizzaiolo base"_s);
        edit("Classe")->setText(u"A"_s);
        edit("Inizio")->setText(u"01/02/2026"_s);
        edit("Fine")->setText(u"30/04/2026"_s);
    }

    // Nuovo first empties the screen, so each call adds a new record rather than updating the one
    // shown.
    void saveNew(const QString &name)
    {
        QTest::mouseClick(window->cmdNuovo, Qt::LeftButton);
        fillMandatory(name);
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
    }

private slots:
    void init()
    {
        start();
        showAndActivate(build());
    }

    void cleanup() { finish(); }

    void showingStartsANewRecord()
    {
        fillMandatory();
        // Position, attachment label and edits are all dirtied first, so the checks after showing
        // again prove each one was reset.
        window->lblPosizione->setText(u"4"_s);
        window->attachmentLabel("File01"_L1)->setText(u"doc.pdf"_s);
        window->hide();
        showAndActivate(*window);
        for (QLineEdit *e : window->findChildren<QLineEdit *>())
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        QVERIFY(window->attachmentLabel("File01"_L1)->text().isEmpty());
        QVERIFY(window->lblPosizione->text().isEmpty());
        QCOMPARE(window->imgFoto->image(), window->placeholder());
        QVERIFY(edit("Studente")->hasFocus());
        QVERIFY(prompter.calls.isEmpty());
    }

    void editsFollowTheRecordLayout()
    {
        for (int i = 0; i < StudentRecord::kEditCount; ++i) {
            QLineEdit *e = edit(kEnterOrder[i]);
            QVERIFY(e);
            QCOMPARE(e->objectName(), u"txt"_s + QLatin1StringView(StudentRecord::kFields[i].name));
            // Each edit's maximum length equals the field's capacity in the record, so typed text
            // can never exceed what a record stores.
            QCOMPARE(e->maxLength(), StudentRecord::kFields[i].capacity);
        }
        // Fields past kEditCount are attachments, held by hidden labels named "lbl" plus the field
        // name.
        for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i) {
            const QLatin1StringView field(StudentRecord::kFields[i].name);
            QCOMPARE(window->attachmentLabel(field)->objectName(), u"lbl"_s + field);
            QVERIFY(!window->attachmentLabel(field)->isVisible());
        }
    }

    void enterMovesThroughTheTableAndRoundAgain()
    {
        edit("Studente")->setFocus();
        for (int i = 0; i < StudentRecord::kEditCount; ++i) {
            QLineEdit *current = edit(kEnterOrder[i]);
            QVERIFY2(current->hasFocus(), kEnterOrder[i]);
            QTest::keyClick(current, Qt::Key_Return);
        }
        // After the last edit, Enter wraps round to Studente, and no message is shown on the way.
        QVERIFY(edit("Studente")->hasFocus());
        QVERIFY(prompter.calls.isEmpty());
    }

    void typingRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sex upper case") << u"Sesso"_s << u"f"_s << u"F"_s;
        QTest::newRow("sex takes one letter") << u"Sesso"_s << u"mf"_s << u"M"_s;
        QTest::newRow("sex no blank") << u"Sesso"_s << u" "_s << QString();
        // The fiscal code is upper-cased and its leading blank dropped: " rssmra..." becomes
        // "RSSMRA...".
        QTest::newRow("fiscal code upper case") << u"CodFisc"_s << u" rssmra85t10a562s"_s << u"RSSMRA85T10A562S"_s;
        QTest::newRow("e-mail loses end blanks") << u"Email"_s << u"a@b.it "_s << u"a@b.it"_s;
        QTest::newRow("e-mail keeps case") << u"Email"_s << u"Mario@Pizza.it"_s << u"Mario@Pizza.it"_s;
        // Compared with the e-mail row, the name keeps its trailing blank while typing.
        QTest::newRow("name keeps blanks") << u"Studente"_s << u"rossi mario "_s << u"rossi mario "_s;
    }

    void typingRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit *e = window->edit(QLatin1StringView(field.toLatin1()));
        e->setFocus();
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), shown);
    }

    void aBlankCanBeInsertedInsideTheEmail()
    {
        QLineEdit *e = edit("Email");
        e->setFocus();
        QTest::keyClicks(e, u"ab"_s);
        QTest::keyClick(e, Qt::Key_Left);
        QTest::keyClick(e, Qt::Key_Space);
        // Only blanks at the end of the e-mail are dropped; typing "ab", moving left and typing a
        // space gives "a b".
        QCOMPARE(e->text(), u"a b"_s);
    }

    void focusColours_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QColor>("resting");
        // Beige marks the mandatory fields at rest, alice blue the others, and yellow whichever
        // edit has focus.
        const QColor beige(0xF5, 0xF5, 0xDC);
        const QColor aliceBlue(0xF0, 0xF8, 0xFF);
        for (const char *field : kEnterOrder) {
            const bool mandatory = QByteArrayView(field) == "Studente" || QByteArrayView(field) == "Corso"
                                   || QByteArrayView(field) == "Classe" || QByteArrayView(field) == "Inizio"
                                   || QByteArrayView(field) == "Fine";
            QTest::newRow(field) << QString::fromLatin1(field) << (mandatory ? beige : aliceBlue);
        }
    }

    void focusColours()
    {
        QFETCH(QString, field);
        QFETCH(QColor, resting);
        QLineEdit *e = window->edit(QLatin1StringView(field.toLatin1()));
        // Focus is put on btnFocus so the edit under test is at rest before its colour is read.
        window->btnFocus->setFocus();
        QCOMPARE(backgroundOf(e), resting);
        e->setFocus();
        QCOMPARE(backgroundOf(e), QColor(Qt::yellow));
        window->btnFocus->setFocus();
        QCOMPARE(backgroundOf(e), resting);
    }

    void mandatoryFieldsInOrder_data() { StudentFixtures::addMandatoryRows(StudentFixtures::kTraineeMandatory); }

    void mandatoryFieldsInOrder()
    {
        QFETCH(int, filled);
        QFETCH(QString, field);
        QFETCH(QString, message);
        fillMandatory();
        // Blanks only count as empty, and every field after the blank one is empty too.
        const auto &mandatory = StudentFixtures::kTraineeMandatory;
        edit(mandatory[filled].field)->setText(u"   "_s);
        for (size_t after = size_t(filled) + 1; after < std::size(mandatory); ++after)
            edit(mandatory[after].field)->clear();
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), message);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Warning);
        // Focus goes to the first empty mandatory field, the one named in the warning.
        QVERIFY(control<QLineEdit>(*window, u"txt"_s + field)->hasFocus());
        // A failed validation writes nothing, and the archive file is not even created.
        QVERIFY(!QFile::exists(StudentRecord::path()));
    }

    void saveInsertsThenUpdates()
    {
        fillMandatory(u"  Rossi Mario  "_s);
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), kInserted);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Information);
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        // One record on disk is 3389 bytes; the update below leaves the size the same.
        QCOMPARE(QFile(StudentRecord::path()).size(), qint64(3389));
        // A photo file is written for record 1 even though no photo was loaded.
        QVERIFY(QFile::exists(PhotoFile::path(1)));
        QCOMPARE(edit("Studente")->text(), u"  Rossi Mario  "_s); // the screen is not reloaded

        prompter.clear();
        edit("Note")->setText(u"Ottimo impasto"_s);
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), kUpdated);
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        QCOMPARE(QFile(StudentRecord::path()).size(), qint64(3389));

        QTest::mouseClick(window->cmdNuovo, Qt::LeftButton);
        QTest::mouseClick(window->cmdPrimo, Qt::LeftButton);
        // Nuovo then Primo reloads record 1 from disk, showing the name stored trimmed and the
        // updated note.
        QCOMPARE(edit("Studente")->text(), u"Rossi Mario"_s);
        QCOMPARE(edit("Note")->text(), u"Ottimo impasto"_s);
    }

    void movesShowRecordsAndTheirPhotos()
    {
        saveNew(u"Uno"_s);
        QImage red(40, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        QTest::mouseClick(window->cmdNuovo, Qt::LeftButton);
        fillMandatory(u"Due"_s);
        // Only the second record gets a real photo, 40x60, so the size check after moving tells it
        // apart from the placeholder.
        window->imgFoto->setImage(red);
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        saveNew(u"Tre"_s);
        prompter.clear();

        QTest::mouseClick(window->cmdPrimo, Qt::LeftButton);
        QCOMPARE(window->lblPosizione->text(), u"1"_s);
        QTest::mouseClick(window->cmdAvanti, Qt::LeftButton);
        QCOMPARE(edit("Studente")->text(), u"Due"_s);
        QCOMPARE(window->imgFoto->image().size(), QSize(40, 60));
        QTest::mouseClick(window->cmdUltimo, Qt::LeftButton);
        QCOMPARE(window->lblPosizione->text(), u"3"_s);
        QTest::mouseClick(window->cmdAvanti, Qt::LeftButton); // already the last: nothing
        QCOMPARE(window->lblPosizione->text(), u"3"_s);
        QTest::mouseClick(window->cmdIndietro, Qt::LeftButton);
        QCOMPARE(edit("Studente")->text(), u"Due"_s);
        QVERIFY(prompter.calls.isEmpty());

        // A missing photo file shows the placeholder, silently.
        QVERIFY(QFile::remove(PhotoFile::path(2)));
        QTest::mouseClick(window->cmdPrimo, Qt::LeftButton);
        QTest::mouseClick(window->cmdAvanti, Qt::LeftButton);
        // With photo 2 deleted, moving back onto record 2 shows the placeholder without a message.
        QCOMPARE(window->imgFoto->image(), window->placeholder());
        QVERIFY(prompter.calls.isEmpty());
    }

    void movesOnAnEmptyArchive_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("first") << u"cmdPrimo"_s;
        QTest::newRow("previous") << u"cmdIndietro"_s;
        QTest::newRow("next") << u"cmdAvanti"_s;
        QTest::newRow("last") << u"cmdUltimo"_s;
    }

    void movesOnAnEmptyArchive()
    {
        QFETCH(QString, button);
        QTest::mouseClick(control<PictureButton>(*window, button), Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), kEmpty);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Information);
        QVERIFY(window->lblPosizione->text().isEmpty());
        // A move on an empty archive still creates the archive file, unlike a failed Save.
        QVERIFY(QFile::exists(StudentRecord::path())); // browsing creates the archive
    }

    void aReadOnlyFolderGivesTheArchiveMessage()
    {
        fillMandatory();
        folder->makeReadOnly();
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), Messages::archiveAccess());
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Error);
        // The position stays empty because the insertion never happened.
        QVERIFY(window->lblPosizione->text().isEmpty());
    }

    void duplicate()
    {
        QTest::mouseClick(window->cmdDuplica, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(),
                 u"Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio."_s);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Warning);

        fillMandatory();
        window->attachmentLabel("File02"_L1)->setText(u"diploma.pdf"_s);
        QImage blue(10, 10, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        window->imgFoto->setImage(blue);
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        // Bytes of record 1 as first saved, kept so the duplicate's Save can be shown to leave
        // them untouched.
        const QByteArray stored = [] {
            QFile f(StudentRecord::path());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        prompter.clear();

        QTest::mouseClick(window->cmdDuplica, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                         u"Al termine premere Salva per inserire la scheda in archivio."_s);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Information);
        // Duplicating clears the position, the attachments and the photo but keeps the texts, so
        // the next Save inserts a new record.
        QVERIFY(window->lblPosizione->text().isEmpty());
        QVERIFY(window->attachmentLabel("File02"_L1)->text().isEmpty());
        QCOMPARE(window->imgFoto->image(), window->placeholder());
        QCOMPARE(edit("Studente")->text(), u"Rossi Mario"_s);
        QVERIFY(edit("Studente")->hasFocus());

        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        QCOMPARE(window->lblPosizione->text(), u"2"_s);
        QFile f(StudentRecord::path());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray both = f.readAll();
        // The duplicate was appended as record 2, and the first 3389 bytes still match record 1 as
        // saved.
        QCOMPARE(both.size(), 2 * 3389);
        QCOMPARE(both.left(3389), stored);
        // Record 2's photo file holds the placeholder, since the duplicate showed no photo.
        QCOMPARE(QImage(PhotoFile::path(2)).size(), window->placeholder().size());
    }

    void testsButtonWarnings()
    {
        fillMandatory();
        QTest::mouseClick(window->btnProve, Qt::LeftButton);
        // The first warning comes while the record is still unsaved; the second comes once it is
        // saved but its name is blank.
        QCOMPARE(prompter.onlyMessage(),
                 u"Attenzione: la registrazione delle prove sostenute può avvenire soltanto dopo aver salvato la scheda del frequentatore."_s);
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        prompter.clear();
        edit("Studente")->setText(u"  "_s);
        QTest::mouseClick(window->btnProve, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(),
                 u"Attenzione: per registrare le prove sostenute è necessario indicare il nome del frequentatore."_s);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Warning);
        QVERIFY(edit("Studente")->hasFocus());
    }

    void emailOpensTheMailProgram_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("address") << u"mario.rossi@pizza.it"_s << u"mailto:mario.rossi@pizza.it"_s;
        // An empty address still opens "mailto:" with nothing after it.
        QTest::newRow("empty") << QString() << u"mailto:"_s;
    }

    void emailOpensTheMailProgram()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        edit("Email")->setText(address);
        QTest::mouseClick(window->btnEmail, Qt::LeftButton);
        QCOMPARE(prompter.openedUrls.size(), 1);
        QCOMPARE(prompter.openedUrls[0].toString(), url);
    }

    void loadPhoto_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("jpeg") << u"photo.jpg"_s << true;
        QTest::newRow("bitmap") << u"photo.bmp"_s << true;
        QTest::newRow("not a picture") << u"notes.jpg"_s << false;
        // The cancelled row answers the file request with an empty string.
        QTest::newRow("cancelled") << QString() << false;
    }

    void loadPhoto()
    {
        QFETCH(QString, file);
        QFETCH(bool, loaded);
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // Both real pictures and a text file named .jpg are written to the test folder before the
        // click, since the dialog answer points at one of them.
        QVERIFY(picture.save(folder->file(u"photo.jpg"_s)));
        QVERIFY(picture.save(folder->file(u"photo.bmp"_s)));
        QFile text(folder->file(u"notes.jpg"_s));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all");
        text.close();

        // The answer is queued before the click, because the prompter serves file requests from
        // this queue.
        prompter.fileAnswers.enqueue(file.isEmpty() ? QString() : folder->file(file));
        QTest::mouseClick(window->btnCaricaFoto, Qt::LeftButton);
        QCOMPARE(prompter.fileRequests.size(), 1);
        QCOMPARE(prompter.fileRequests[0].title, u"Selezionare un file di immagine in formato Jpeg o Bitmap."_s);
        QCOMPARE(prompter.fileRequests[0].filter,
                 u"Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"_s);
        // A file that is not a picture, or a cancelled request, leaves the placeholder in place
        // with no message.
        QCOMPARE(window->imgFoto->image().size(), loaded ? QSize(120, 90) : window->placeholder().size());
        QVERIFY(prompter.messages().isEmpty());
    }

    void savePhotoToDisk()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        window->imgFoto->setImage(picture);
        const QString target = folder->file(u"Foto.jpg"_s);
        prompter.fileAnswers.enqueue(target);
        QTest::mouseClick(window->btnSalvaFoto, Qt::LeftButton);
        const FileDialogRequest request = prompter.fileRequests.value(0);
        QCOMPARE(request.title, u"Selezionare la cartella in cui si desidera salvare il file Jpeg."_s);
        QCOMPARE(request.filter, u"File Jpeg (*.jpg)|*.jpg"_s);
        // The save request proposes "Foto.jpg" with suffix jpg; the answer given is in the test
        // folder, where the JPEG is then read back.
        QCOMPARE(request.proposedName, u"Foto.jpg"_s);
        QCOMPARE(request.defaultSuffix, u"jpg"_s);
        QCOMPARE(QImage(target).size(), QSize(64, 48));
        QVERIFY(prompter.messages().isEmpty());

        // Saving into a read-only folder gives one warning and leaves the photo on screen.
        folder->makeReadOnly();
        prompter.fileAnswers.enqueue(folder->file(u"Altra.jpg"_s));
        QTest::mouseClick(window->btnSalvaFoto, Qt::LeftButton);
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages()[0].kind, FakePrompter::Kind::Warning);
        QCOMPARE(window->imgFoto->image().size(), QSize(64, 48)); // the picture stays on screen
    }

    void removePhotoShowsThePlaceholder()
    {
        QImage picture(10, 10, QImage::Format_RGB32);
        window->imgFoto->setImage(picture);
        QTest::mouseClick(window->btnCancFoto, Qt::LeftButton);
        QCOMPARE(window->imgFoto->image(), window->placeholder());
    }

    void removedPhotoReplacesThePhotoFileOnSave()
    {
        StudentFixtures::fillArchive(7);
        QTest::mouseClick(window->cmdUltimo, Qt::LeftButton);
        QCOMPARE(window->lblPosizione->text(), u"7"_s);
        QCOMPARE(window->imgFoto->image().size(), StudentFixtures::picture().size());
        QTest::mouseClick(window->btnCancFoto, Qt::LeftButton);
        // Removing the photo only changes the screen; photo file 7 keeps the old picture until
        // Save writes the placeholder over it.
        QCOMPARE(PhotoFile::read(7).size(), StudentFixtures::picture().size()); // kept until the save
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), kUpdated);
        QCOMPARE(PhotoFile::read(7).size(), window->placeholder().size());
    }

    void deletedPhotoFolderIsMadeAgain_data()
    {
        QTest::addColumn<QString>("button");
        // Primo shows record 1. A move to record 2 finds no photo file, while a Save writes record
        // 1's photo.
        QTest::addColumn<bool>("written"); // the save writes the photo shown; a move finds none
        QTest::newRow("move") << u"cmdAvanti"_s << false;
        QTest::newRow("save") << u"cmdSalva"_s << true;
    }

    void deletedPhotoFolderIsMadeAgain()
    {
        QFETCH(QString, button);
        QFETCH(bool, written);
        StudentFixtures::fillArchive(2);
        QTest::mouseClick(window->cmdPrimo, Qt::LeftButton);
        QVERIFY(QDir(PhotoFile::folder()).removeRecursively());
        QTest::mouseClick(control<PictureButton>(*window, button), Qt::LeftButton);
        // Either action makes the photo folder again before touching it.
        QVERIFY(QDir(PhotoFile::folder()).exists());
        // The position read here is 2 after the move and 1 after the save, so the file checked
        // differs per row.
        const int shown = window->lblPosizione->text().toInt();
        QCOMPARE(QFile::exists(PhotoFile::path(shown)), written);
        if (written) {
            QCOMPARE(prompter.onlyMessage(), kUpdated);
        } else {
            QCOMPARE(window->imgFoto->image(), window->placeholder());
            QVERIFY(prompter.calls.isEmpty()); // silently
        }
    }

    void hintLine()
    {
        QCOMPARE(window->panInfo->text(), u"Pronto per archiviare una nuova scheda..."_s);
        // The hint label sits at 22,650 in its parent.
        QCOMPARE(window->panInfo->pos(), QPoint(22, 650));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(window->cmdSalva, &enter);
        QCOMPARE(window->panInfo->text(), u"Salva la scheda in archivio."_s);
        QApplication::sendEvent(edit("Note"), &enter);
        // Entering an edit leaves the previous hint in place, whereas entering the photo or the
        // window itself empties it.
        QCOMPARE(window->panInfo->text(), u"Salva la scheda in archivio."_s);
        QApplication::sendEvent(window->imgFoto, &enter);
        QVERIFY(window->panInfo->text().isEmpty());
        QApplication::sendEvent(window->btnProve, &enter);
        QCOMPARE(window->panInfo->text(), u"Registra le prove sostenute dal frequentatore."_s);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(window->panInfo->text().isEmpty());
    }

    // The real pointer, moved from a button onto each place: a move over an edit, a label, the
    // heading or the hint bar leaves the line as it is, even where the panel under them tracks the
    // mouse; a move over the background empties it.
    void hintLineUnderThePointer_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QPoint>("point"); // in the panel
        // Points are in panStudenti's coordinates; "-" means the hint before the move must stay.
        QTest::addColumn<QString>("hint"); // "-": unchanged
        const QString unchanged = u"-"_s;
        QTest::newRow("button") << u"cmdSalva"_s << QPoint(120, 48) << u"Salva la scheda in archivio."_s;
        QTest::newRow("edit") << u"txtNote"_s << QPoint(100, 605) << unchanged;
        QTest::newRow("caption") << u"lblStudente"_s << QPoint(370, 152) << unchanged;
        QTest::newRow("heading") << u"icoIntestazione"_s << QPoint(500, 110) << unchanged;
        QTest::newRow("hint text") << u"panInfo"_s << QPoint(100, 655) << unchanged;
        QTest::newRow("hint bar") << u"shpInfo"_s << QPoint(18, 672) << unchanged;
        QTest::newRow("sheet") << u"bkgScheda"_s << QPoint(966, 622) << QString();
        QTest::newRow("photo frame") << u"shpFoto"_s << QPoint(33, 97) << QString();
        QTest::newRow("photo") << u"imgFoto"_s << QPoint(100, 200) << QString();
        QTest::newRow("bar under the photo") << u"shpBarraFoto"_s << QPoint(33, 515) << QString();
        QTest::newRow("top bar box") << u"shpBarra"_s << QPoint(20, 24) << QString();
        QTest::newRow("frame") << u"bkgCornice"_s << QPoint(10, 10) << QString();
    }

    void hintLineUnderThePointer()
    {
        QFETCH(QString, place);
        QFETCH(QPoint, point);
        QFETCH(QString, hint);
        // Room for the whole panel, whatever the size of the test screen.
        window->setWindowState(Qt::WindowNoState);
        window->setGeometry(0, 0, 1100, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QWidget *panel = control<QWidget>(*window, "panStudenti");
        QWidget *under = control<QWidget>(*window, place);
        // Confirms the point really lands on the named widget, so a layout change fails here
        // rather than in the hint check.
        QCOMPARE(panel->childAt(point), under);

        const QString before = u"Registra le prove sostenute dal frequentatore."_s;
        QTest::mouseMove(window->btnProve, window->btnProve->rect().center());
        // Each place is reached with two moves, the second one pixel off, so the pointer also
        // moves while over it; the first pair sets the btnProve hint as the starting text.
        QTest::mouseMove(window->btnProve, window->btnProve->rect().center() + QPoint(2, 1));
        QCOMPARE(window->panInfo->text(), before);
        QTest::mouseMove(window.get(), panel->mapTo(window.get(), point));
        QTest::mouseMove(window.get(), panel->mapTo(window.get(), point + QPoint(1, 1)));
        QCOMPARE(window->panInfo->text(), hint == u"-"_s ? before : hint);
    }

    void pictureButtonsAreAccessible()
    {
        const QList<PictureButton *> buttons = window->findChildren<PictureButton *>();
        // The window has 22 picture buttons, and each one needs both a tooltip and an accessible
        // name.
        QCOMPARE(buttons.size(), 22);
        for (const PictureButton *b : buttons) {
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
        }
    }

    void testsButtonOpensTheTestsOfTheRecordShown()
    {
        saveNew(u"Rossi Mario"_s);
        prompter.clear();
        QString opened;
        // The handler records the dialog's name and rejects it, so the test sees which modal
        // opened without one showing.
        prompter.modalHandlers.enqueue([&](QDialog &dialog) {
            opened = dialog.objectName();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(window->btnProve, Qt::LeftButton);
        QCOMPARE(opened, u"frmProve_Sostenute"_s);
    }

    void codeButtonOpensTheRightCheck_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << u"frmCodFisc"_s << QString();
        // Eleven digits open the VAT number check; any other text, empty included, opens the
        // fiscal code check with the text copied into its edit.
        QTest::newRow("eleven digits") << u"12345678903"_s << u"frmPartitaIva"_s << u"12345678903"_s;
        QTest::newRow("a letter") << u"1234567890A"_s << u"frmCodFisc"_s << u"1234567890A"_s;
        QTest::newRow("fiscal code") << u"RSSMRA85T10A562S"_s << u"frmCodFisc"_s << u"RSSMRA85T10A562S"_s;
    }

    void codeButtonOpensTheRightCheck()
    {
        QFETCH(QString, code);
        QFETCH(QString, check);
        QFETCH(QString, shown);
        edit("CodFisc")->setText(code);
        QString opened, text;
        prompter.modalHandlers.enqueue([&](QDialog &dialog) {
            opened = dialog.objectName();
            if (auto *field = dialog.findChild<QLineEdit *>())
                text = field->text();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(window->btnCodFisc, Qt::LeftButton);
        QCOMPARE(opened, check);
        QCOMPARE(text, shown);
        // Rejecting the check dialog leaves the workspace's edit as it was.
        QCOMPARE(edit("CodFisc")->text(), code); // nothing comes back
    }

    void photoAndPrintButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("preview") << u"cmdAnteprima"_s << u"frmAnteprimaStudenti"_s;
        QTest::newRow("print") << u"cmdStampa"_s << u"frmStampaStudenti"_s;
        QTest::newRow("slide show") << u"cmdSlideshow"_s << u"frmSlideshow_Studenti"_s;
        QTest::newRow("webcam") << u"btnWebcam"_s << u"frmWebCam"_s;
        QTest::newRow("zoom") << u"btnZoomFoto"_s << u"frmZoom"_s;
        QTest::newRow("search") << u"cmdTrova"_s << u"frmTrovaStudenti"_s;
        QTest::newRow("attachments") << u"cmdFile"_s << u"frmAllegaCartella"_s;
    }

    void photoAndPrintButtonsOpenTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        OpenedWindow opened;
        recordNextModal(prompter, opened);
        // this-> is needed because the local QString named window hides the fixture's member.
        QTest::mouseClick(control<PictureButton>(*this->window, button), Qt::LeftButton);
        QCOMPARE(opened.name, window);
        const QString &tag = opened.tag;
        if (window == u"frmWebCam"_s)
            QCOMPARE(tag, u"euro_01"_s);
        if (window == u"frmTrovaStudenti"_s || window == u"frmAllegaCartella"_s)
            QCOMPARE(tag, u"studenti"_s);
    }

    void printedSheetTakesTheScreen()
    {
        fillMandatory(u"Bianchi Anna"_s);
        edit("Note")->setText(u"Allergica al lievito"_s);
        QImage picture(30, 40, QImage::Format_RGB32);
        picture.fill(Qt::green);
        window->imgFoto->setImage(picture);
        const Report::StudentSheetData data = window->sheetData();
        // The sheet data carries one value per edit plus the photo on screen, 30x40 here.
        QCOMPARE(data.fields.size(), StudentRecord::kEditCount);
        QCOMPARE(data.fields.value(u"Studente"_s), u"Bianchi Anna"_s);
        QCOMPARE(data.fields.value(u"Note"_s), u"Allergica al lievito"_s);
        QCOMPARE(data.photo.size(), QSize(30, 40));
    }

    void exitReturnsToTheStartScreen()
    {
        QSignalSpy closed(window.get(), &Workspace::closed);
        QTest::mouseClick(window->cmdEsci, Qt::LeftButton);
        // Esci emits closed once and hides the window, which returns to the start screen.
        QCOMPARE(closed.size(), 1);
        QVERIFY(!window->isVisible());
    }
};

QTEST_MAIN(TestStudentiWorkspace)
#include "tst_studenti_workspace.moc"
