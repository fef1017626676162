// The attachment window: the six values in and out, copying a picked file into the attachments
// folder (with the overwrite question), "Apri" and its enabling, removing a name, and names that
// hold a folder part.
#include "students/Attachments.h"
#include "tests/support/WindowFixture.h"
#include "ui/Prompter.h"
#include "ui/students/AllegaCartella.h"
#include "ui/students/Studenti.h"
#include "ui/widgets/PictureButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Message texts are compared whole, CRLF breaks included, so any change of wording must be made
// here too.
const QString kOverwrite = u"Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome."
                           u"\r\n\r\nSi vuole sovrascrivere il file esistente?"_s;
const QString kCannotOpen = u"Attenzione: il file allegato non può essere aperto perché il nome indicato non è "
                            u"quello di un file della cartella dei documenti allegati."_s;
// Index order ties a six-string list to fields: the three names first, then the three
// descriptions, so slot n uses File0n and Desc0n.
const char *const kAttachmentFields[] = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};

// QStringList::value gives an empty string past the end, so a short list leaves the later fields
// empty; for example {"a.pdf"} gives File01 "a.pdf" and five empty fields.
StudentValues attachments(const QStringList &six)
{
    StudentValues v;
    for (int i = 0; i < 6; ++i)
        v[QLatin1StringView(kAttachmentFields[i])] = six.value(i);
    return v;
}

// An unopenable file yields the marker text instead of empty bytes, so a missing file never
// matches expected content and shows plainly in the failure output.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestAllegaCartellaWindow : public QObject, private WindowFixture<AllegaCartella>
{
    Q_OBJECT

private:
    // A separate temporary folder, so a picked file never already sits in the attachments folder
    // and each pick is a real copy.
    std::unique_ptr<QTemporaryDir> elsewhere; // where the user picks files from
    // Receives the window's attachmentsApplied signal; its hidden labels show whether values were
    // handed back.
    std::unique_ptr<Studenti> workspace;

    // The caller tag goes into the hidden lblMemory before the values are loaded, and the
    // connection to the workspace is made at every open.
    void open(const StudentValues &values = {}, const QString &tag = u"studenti"_s)
    {
        showWindow([&](AllegaCartella &w) {
            w.lblMemory->setText(tag);
            w.setAttachments(values);
            QObject::connect(&w, &AllegaCartella::attachmentsApplied, workspace.get(), &Studenti::setAttachments);
        });
    }

    // A file to pick, outside the program folder.
    QString pickable(const QString &name, const QByteArray &content)
    {
        const QString path = elsewhere->filePath(name);
        // QVERIFY returns from its function on failure, so it is wrapped in a void lambda and this
        // helper can still return the path; a failed write still fails the test.
        [&] { QVERIFY(write(path, content)); }();
        return path;
    }

    QString stored(const QString &name) const { return Attachments::folder() + u'/' + name; }

    // The answer is queued before the click, since the click is what uses it; an empty path acts
    // as a cancelled dialog.
    void pick(int slot, const QString &path)
    {
        prompter.fileAnswers.enqueue(path);
        QTest::mouseClick(window->slot(slot).btnSfoglia, Qt::LeftButton);
    }

private slots:
    void init()
    {
        start();
        elsewhere = std::make_unique<QTemporaryDir>();
        workspace = make<Studenti>();
    }

    void cleanup()
    {
        // The temporary folder removes itself and its files when reset.
        finish();
        workspace.reset();
        elsewhere.reset();
    }

    void windowAndSlots()
    {
        open();
        QCOMPARE(window->objectName(), u"frmAllegaCartella"_s);
        QCOMPARE(window->windowTitle(), u" Allega file"_s);
        // The window has a fixed size: 634 by 534 pixels.
        QCOMPARE(window->size(), QSize(634, 534));
        QVERIFY(!window->lblMemory->isVisible());
        QCOMPARE(window->btnAnnulla->text(), u"Annulla"_s);
        QCOMPARE(window->btnApplica->text(), u"Applica e chiudi"_s);
        for (int n = 1; n <= 3; ++n) {
            const AllegaCartella::Slot &s = window->slot(n);
            const QString number = QString::number(n);
            QCOMPARE(s.txtFile->objectName(), u"txtFile0"_s + number);
            QVERIFY(s.txtFile->isReadOnly());
            // The name field, 338 pixels wide, is read-only: a name enters only through Browse.
            QCOMPARE(s.txtFile->width(), 338);
            QCOMPARE(s.txtDesc->objectName(), u"txtDesc0"_s + number);
            QCOMPARE(s.txtDesc->width(), 552);
            // 32767 is QLineEdit's default maxLength, so descriptions carry no length cap of their
            // own.
            QCOMPARE(s.txtDesc->maxLength(), 32767);
            QCOMPARE(s.imgCancella->objectName(), u"imgCancella0"_s + number);
            QCOMPARE(s.imgCancella->size(), QSize(22, 22));
            QCOMPARE(s.btnSfoglia->objectName(), u"btnSfoglia0"_s + number);
            QCOMPARE(s.btnSfoglia->text(), u"Sfoglia..."_s);
            QCOMPARE(s.btnApri->objectName(), u"btnApri0"_s + number);
            QCOMPARE(s.btnApri->text(), u"Apri"_s);
            // Slot 2, for example, must show "Nome 2° file allegato:" and "Descrizione 2° file
            // allegato:".
            const QStringList captions{u"Nome %1° file allegato:"_s.arg(n), u"Descrizione %1° file allegato:"_s.arg(n)};
            for (const QString &caption : captions) {
                bool shown = false;
                // Any label with the exact text passes; the caption is not checked against its
                // slot's position.
                for (const QLabel *label : window->findChildren<QLabel *>())
                    shown = shown || label->text() == caption;
                QVERIFY2(shown, qPrintable(caption));
            }
        }
    }

    // The workspace's values arrive trimmed; each "Apri" is enabled only for a name.
    void valuesInAndApriEnabled_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<bool>>("apriEnabled");
        QTest::newRow("new record") << QStringList() << QList<bool>{false, false, false};
        // Four values fill the three names and the first description; the blanks around the first
        // two names must be trimmed away.
        QTest::newRow("three names") << QStringList{u" a.pdf"_s, u"b.jpg "_s, u"c.doc"_s, u"Diploma"_s}
                                     << QList<bool>{true, true, true};
        // A name of blanks trims to empty, so its Apri stays disabled; the fourth value is the
        // first description.
        QTest::newRow("second only, first blank") << QStringList{u"   "_s, u"b.jpg"_s, {}, u"Solo descrizione"_s}
                                                  << QList<bool>{false, true, false};
    }

    void valuesInAndApriEnabled()
    {
        QFETCH(QStringList, values);
        QFETCH(QList<bool>, apriEnabled);
        open(attachments(values));
        for (int i = 0; i < 6; ++i) {
            const QLatin1StringView field(kAttachmentFields[i]);
            // Both value() and the line edit named txt plus the field must hold the trimmed value,
            // and value(i) stands for an empty string in short rows.
            QCOMPARE(window->value(field), values.value(i).trimmed());
            QCOMPARE(control<QLineEdit>(*window, u"txt"_s + field)->text(), values.value(i).trimmed());
        }
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(window->slot(n).btnApri->isEnabled(), apriEnabled[n - 1]);
    }

    void pickedFileIsCopiedUnderItsName()
    {
        // A name with a blank and an accented letter, to show the name is kept unchanged.
        const QString picked = pickable(u"Carta identità.pdf"_s, "scan");
        open(attachments({u"vecchio.pdf"_s}));
        // Apri is disabled by hand first, so the later check proves that the pick itself enables
        // it.
        window->slot(1).btnApri->setEnabled(false);
        pick(1, picked);
        // A single prompter call, the file dialog, because the attachments folder holds no file of
        // that name yet.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::OpenFile);
        QCOMPARE(prompter.fileRequests.first().title, u"Selezionare il file da allegare:"_s);
        // The filter is given in the pipe form, caption and patterns separated by a bar.
        QCOMPARE(prompter.fileRequests.first().filter, u"Tutti i file (*.*)|*.*"_s);
        QCOMPARE(window->slot(1).txtFile->text(), u"Carta identità.pdf"_s);
        QVERIFY(window->slot(1).btnApri->isEnabled());
        QCOMPARE(contentOf(stored(u"Carta identità.pdf"_s)), QByteArray("scan"));
        // The source is still in place, so the file was copied, not moved.
        QCOMPARE(contentOf(picked), QByteArray("scan"));
    }

    // What the file dialog shows for a filter: its caption once, with the real patterns in its
    // parentheses, never a second pair of them.
    void dialogFilterAsShown_data()
    {
        QTest::addColumn<QString>("pipeFilter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("every file") << u"Tutti i file (*.*)|*.*"_s << u"Tutti i file (*.*)"_s;
        QTest::newRow("caption without patterns") << u"Documenti|*.pdf;*.doc"_s << u"Documenti (*.pdf *.doc)"_s;
        QTest::newRow("two filters") << u"Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"_s
                                     << u"Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"_s;
    }

    void dialogFilterAsShown()
    {
        QFETCH(QString, pipeFilter);
        QFETCH(QString, shown);
        // Row three traced: each caption-pattern pair becomes the caption with its own
        // parenthesised part replaced by the patterns, semicolons turned to blanks, so "Immagine
        // JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg" gives "Immagine JPEG (*.jpg *.jpeg)", and the filters
        // are joined by ";;".
        QCOMPARE(qtFileFilter(pipeFilter), shown);
    }

    // A name already in the folder (the same form for two trainees) is replaced only on Yes; the
    // slot takes the name either way.
    void overwriteQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("yes replaces") << true << QByteArray("new");
        QTest::newRow("no keeps the stored file") << false << QByteArray("old");
    }

    void overwriteQuestion()
    {
        QFETCH(bool, yes);
        QFETCH(QByteArray, kept);
        QVERIFY(QDir().mkpath(Attachments::folder()));
        // A stored file with the same name and different content, made before the window opens.
        QVERIFY(write(stored(u"modulo.pdf"_s), "old"));
        open();
        // The Yes or No answer is queued before the pick that asks for it.
        prompter.confirmAnswers.enqueue(yes);
        pick(2, pickable(u"modulo.pdf"_s, "new"));
        // The confirmation is the only message: no notice follows a kept or replaced file.
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages().first().kind, FakePrompter::Kind::Confirm);
        QCOMPARE(prompter.messages().first().text, kOverwrite);
        // "new" only after Yes; after No the stored copy still holds "old".
        QCOMPARE(contentOf(stored(u"modulo.pdf"_s)), kept);
        QCOMPARE(window->slot(2).txtFile->text(), u"modulo.pdf"_s);
        QVERIFY(window->slot(2).btnApri->isEnabled());
    }

    void cancelledPickChangesNothing()
    {
        open(attachments({{}, {}, u"tessera.jpg"_s}));
        // An empty answer is a cancelled dialog.
        pick(3, QString());
        QCOMPARE(window->slot(3).txtFile->text(), u"tessera.jpg"_s);
        // The attachments folder is not even created: it is made only when a file is to be copied.
        QVERIFY(!QFileInfo::exists(Attachments::folder()));
        QCOMPARE(prompter.calls.size(), 1); // the dialog only
    }

    void failedCopyIsSilent()
    {
        const QString picked = pickable(u"diploma.pdf"_s, "scan");
        open();
        folder->makeReadOnly(); // the attachments folder cannot be made
        pick(1, picked);
        // Made writable again before the checks, so a failing check cannot leave the folder
        // read-only for the tests after it.
        folder->makeWritable();
        // The file dialog is the only call: the failed copy shows no message, yet the slot takes
        // the picked name.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(window->slot(1).txtFile->text(), u"diploma.pdf"_s);
        QVERIFY(!QFileInfo::exists(stored(u"diploma.pdf"_s)));
    }

    // On some systems a file name may hold a backslash, a colon or a control character; such a
    // name could not be opened again from the attachments folder, or backed up and restored, so
    // it is not taken, and the message says which character is in the way.
    void pickedNameThatIsNotPlainIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refused");
        // The message puts a printable character in double quotes after "il carattere".
        QTest::newRow("backslash") << u"scan\\2026.pdf"_s << u"il carattere \"\\\""_s;
        QTest::newRow("colon") << u"scan:2026.pdf"_s << u"il carattere \":\""_s;
        QTest::newRow("tab") << u"scan\t2026.pdf"_s << u"una tabulazione"_s;
        QTest::newRow("line break") << u"scan\n2026.pdf"_s << u"un ritorno a capo"_s;
        // The literal is split because a hex escape takes every hex digit that follows it, so
        // "\x1b2026" would be read as one long escape.
        QTest::newRow("escape") << u"scan\x1b" "2026.pdf"_s << u"un carattere di controllo"_s;
    }

    void pickedNameThatIsNotPlainIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, refused);
        const QString picked = pickable(name, "scan");
        open(attachments({u"vecchio.pdf"_s}));
        pick(1, picked);
        // The row's description of the character replaces %1; the colon row, for instance, expects
        // il carattere ":" in the sentence.
        QCOMPARE(prompter.onlyMessage(),
                 u"Attenzione: il file scelto non può essere allegato perché il suo nome contiene %1, che non è "
                 u"ammesso nei nomi dei documenti allegati.\r\n\r\nRinominare il file e sceglierlo di nuovo."_s.arg(refused));
        QCOMPARE(prompter.messages().first().kind, FakePrompter::Kind::Warning);
        // The slot keeps its earlier name and nothing is copied into the attachments folder.
        QCOMPARE(window->slot(1).txtFile->text(), u"vecchio.pdf"_s);
        QVERIFY(QDir(Attachments::folder()).isEmpty());
    }

    void apriOpensTheStoredCopy()
    {
        // The stored name has blanks on both sides; they are trimmed before the path is built.
        open(attachments({{}, u"  diploma.pdf "_s}));
        QTest::mouseClick(window->slot(2).btnApri, Qt::LeftButton);
        // The opened URL is the local file under Documenti_Allegati in the program folder.
        QCOMPARE(prompter.openedUrls, QList<QUrl>{QUrl::fromLocalFile(folder->file(u"Documenti_Allegati/diploma.pdf"_s))});
        QCOMPARE(prompter.messages().size(), 0);
    }

    // A stored name with a folder part (a damaged or hand-edited record) is never followed.
    void nameWithAFolderPartIsNotOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("windows parent folders") << u"..\\..\\Windows\\notepad.exe"_s;
        QTest::newRow("absolute path") << u"/etc/passwd"_s;
        QTest::newRow("sub-folder") << u"privati/contratto.pdf"_s;
        QTest::newRow("drive") << u"C:autoexec.bat"_s;
        QTest::newRow("parent folder alone") << u".."_s;
    }

    void nameWithAFolderPartIsNotOpened()
    {
        QFETCH(QString, name);
        open(attachments({name}));
        // Apri is enabled, since enabling asks only for a non-empty name; the refusal comes at the
        // click.
        QVERIFY(window->slot(1).btnApri->isEnabled());
        QTest::mouseClick(window->slot(1).btnApri, Qt::LeftButton);
        // No URL is opened for any row, and the warning is the only call.
        QVERIFY(prompter.openedUrls.isEmpty());
        QCOMPARE(prompter.onlyMessage(), kCannotOpen);
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Warning);
    }

    void removingANameKeepsDescriptionAndFile()
    {
        QVERIFY(QDir().mkpath(Attachments::folder()));
        QVERIFY(write(stored(u"b.jpg"_s), "photo"));
        open(attachments({u"a.pdf"_s, u"b.jpg"_s, {}, {}, u"Foto tessera"_s}));
        // The remove picture clears only the name: Apri goes disabled, while the description, the
        // stored file and the other slots stay as they were.
        QTest::mouseClick(window->slot(2).imgCancella, Qt::LeftButton);
        QVERIFY(window->slot(2).txtFile->text().isEmpty());
        QVERIFY(!window->slot(2).btnApri->isEnabled());
        QCOMPARE(window->slot(2).txtDesc->text(), u"Foto tessera"_s);
        QCOMPARE(contentOf(stored(u"b.jpg"_s)), QByteArray("photo"));
        QCOMPARE(window->slot(1).txtFile->text(), u"a.pdf"_s);
    }

    // Only "Applica e chiudi" with the caller tag "studenti" writes the six values, trimmed, into
    // the workspace's hidden labels.
    void handingBack_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("apply");
        QTest::addColumn<bool>("handedBack");
        QTest::addColumn<bool>("closed");
        QTest::newRow("applica, studenti") << u"studenti"_s << true << true << true;
        // The tag is trimmed before it is compared, so blanks around it still hand back.
        QTest::newRow("applica, tag with blanks") << u" studenti "_s << true << true << true;
        // Any other tag, or none, neither hands back nor closes the window.
        QTest::newRow("applica, other tag") << u"corsi"_s << true << false << false;
        QTest::newRow("applica, no tag") << QString() << true << false << false;
        // Annulla closes without handing back.
        QTest::newRow("annulla") << u"studenti"_s << false << false << true;
    }

    void handingBack()
    {
        QFETCH(QString, tag);
        QFETCH(bool, apply);
        QFETCH(bool, handedBack);
        QFETCH(bool, closed);
        const QStringList before{u"a.pdf"_s, u"b.jpg"_s, {}, u"Diploma"_s, u"Foto"_s, {}};
        // The labels are preset so that an unchanged workspace can be told apart from one that was
        // written.
        for (int i = 0; i < 6; ++i)
            workspace->attachmentLabel(QLatin1StringView(kAttachmentFields[i]))->setText(before[i]);
        const QString picked = pickable(u"tessera.pdf"_s, "card");
        open(attachments(before), tag);
        // Three edits: a pick into slot 3, the removal of slot 1's name, and a description with
        // blanks for slot 3.
        pick(3, picked);
        QTest::mouseClick(window->slot(1).imgCancella, Qt::LeftButton);
        window->slot(3).txtDesc->setText(u"  Tessera sanitaria  "_s);

        QTest::mouseClick(apply ? window->btnApplica : window->btnAnnulla, Qt::LeftButton);
        // Expected after handing back: slot 1's name empty, slot 3 named after the picked file,
        // and its description trimmed.
        const QStringList after{{}, u"b.jpg"_s, u"tessera.pdf"_s, u"Diploma"_s, u"Foto"_s, u"Tessera sanitaria"_s};
        const QStringList expected = handedBack ? after : before;
        for (int i = 0; i < 6; ++i)
            QCOMPARE(workspace->attachmentLabel(QLatin1StringView(kAttachmentFields[i]))->text(), expected[i]);
        // Closed in every row except the two whose tag is refused.
        QCOMPARE(window->isVisible(), !closed);
        // A copied file stays in the folder whatever the button.
        QCOMPARE(contentOf(stored(u"tessera.pdf"_s)), QByteArray("card"));
    }
};

QTEST_MAIN(TestAllegaCartellaWindow)
#include "tst_allegacartella_window.moc"
