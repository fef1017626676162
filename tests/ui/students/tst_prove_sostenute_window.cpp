// The tests window of a trainee: its test file through the window (list, add, modify, save,
// today), the quick find, the printed list and closing.
#include "core/ArchiveError.h"
#include "core/RecordFile.h"
#include "reports/PreparedReport.h"
#include "reports/Renderer.h"
#include "reports/ReportObject.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/students/Prove_Sostenute.h"
#include "ui/widgets/PictureButton.h"
#include "ui/widgets/QuickFindBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>

using namespace Qt::StringLiterals;
using TestRecords::TestValues;

namespace {

// The trainee's record number; the test file is named after it, so 7 gives Prove_Studente_7.pro in
// Archivio_Prove.
constexpr int kTrainee = 7;
const QString kInserted = u"La scheda corrente è stata inserita in archivio."_s;
const QString kUpdated = u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s;
// The field order used by type and enterKeys; it must match the order of TestValues texts and the
// focus chain followed by the Return key.
const char *const kFields[] = {"Data", "Prova", "Docente", "Aula", "Esito"};

// Every test takes the same date, teacher and room by default; only the type and result vary
// unless given.
TestValues test(const QString &prova, const QString &esito = u"Superata"_s,
                const QString &docente = u"Esposito Gennaro"_s)
{
    TestValues v;
    v["Data"_L1] = u"12/03/2026"_s;
    v["Prova"_L1] = prova;
    v["Docente"_L1] = docente;
    v["Aula"_L1] = u"Laboratorio 1"_s;
    v["Esito"_L1] = esito;
    return v;
}

// Saves the tests in list order, so file order matches the list; QVERIFY returns only from this
// helper, so a failure is recorded while the calling test goes on.
void storeTests(const QList<TestValues> &tests)
{
    QVERIFY(QDir().mkpath(TestRecords::folder()));
    for (const TestValues &t : tests)
        QVERIFY(!TestRecords::save(kTrainee, u""_s, t).failed);
}

// Every record of the trainee's test file, as stored.
QList<TestValues> storedTests()
{
    QList<TestValues> tests;
    // Records are read with the fixed record size of test files; count() gives the number of whole
    // records.
    RecordFile file(TestRecords::filePath(kTrainee), TestRecords::kSize, RecordFile::Access::Read);
    Record record(TestRecords::kLayout);
    for (int i = 0; i < file.count(); ++i) {
        // Each record's bytes are read into one reused Record and decoded into a new TestValues.
        file.read(i, record.bytes());
        tests << TestValues::loadFrom(record);
    }
    return tests;
}

} // namespace

class TestProveSostenuteWindow : public QObject, private WindowFixture<Prove_Sostenute>
{
    Q_OBJECT

private:
    // The list view sits inside the window's list widget, beside the quick find box.
    QListView *list() const { return window->list->lstRecords; }
    QLineEdit *edit(const char *field) const { return window->edit(QLatin1StringView(field)); }

    void open(int trainee = kTrainee)
    {
        // The record number and a name with blanks are set before the window shows; the title must
        // show the name trimmed.
        showWindow([trainee](Prove_Sostenute &w) {
            w.setRecordNumber(trainee);
            w.setTraineeName(u"  Rossi Mario "_s);
        });
    }

    void type(const TestValues &values)
    {
        // One edit per field, filled from texts in kFields order.
        for (int i = 0; i < TestRecords::kFieldCount; ++i)
            edit(kFields[i])->setText(values.texts[size_t(i)]);
    }

    void selectRow(int row) { clickRow(list(), row); }
    QStringList shownLines() const { return itemTexts(list()); }

private slots:
    void init() { start(); }
    void cleanup() { finish(); }

    void traineeWithoutTestsGetsAnEmptyFile()
    {
        open();
        // On open the file exists and is empty: opening alone makes it.
        QCOMPARE(window->objectName(), u"frmProve_Sostenute"_s);
        QCOMPARE(window->windowTitle(), u" Riepilogo prove sostenute"_s);
        QCOMPARE(window->size(), QSize(863, 616));
        QCOMPARE(window->lblTitolo->text(), u"Prove sostenute da Rossi Mario"_s);
        // The file is empty, so the list is empty and the total reads 0.
        QCOMPARE(rowCount(list()), 0);
        QCOMPARE(window->lblTotale->text(), u"0"_s);
        QVERIFY(window->panContainer->isVisible());
        QVERIFY(!window->panCosti->isVisible());
        // The quick find box has the focus on open.
        QVERIFY(window->list->txtTrova->hasFocus());
        const QFileInfo file(folder->file(u"Archivio_Prove/Prove_Studente_7.pro"_s));
        QVERIFY(file.exists());
        QCOMPARE(file.size(), 0);
        QVERIFY(prompter.calls.isEmpty());
    }

    void listsTheTestsInFileOrder()
    {
        // A test with an empty type: it is stored but not listed.
        TestValues noKind = test(u""_s);
        storeTests({test(u"Impasto diretto"_s, u"Ottimo"_s), noKind,
                    test(u"Stesura e farcitura della pizza napoletana classic"_s, u"Da ripetere"_s),
                    test(u"Cottura in forno a legna"_s, u""_s)});
        open();
        // The type fills a 45-character column followed by three blanks: the 50-character type is
        // cut to 45.
        QCOMPARE(shownLines(),
                 (QStringList{
                     u"Impasto diretto                                 Data: 12/03/2026  Docente: Esposito Gennaro    "
                     u"      Aula: Laboratorio 1         Esito: Ottimo"_s,
                     u"Stesura e farcitura della pizza napoletana cl   Data: 12/03/2026  Docente: Esposito Gennaro    "
                     u"      Aula: Laboratorio 1         Esito: Da ripetere"_s,
                     u"Cottura in forno a legna                        Data: 12/03/2026  Docente: Esposito Gennaro    "
                     u"      Aula: Laboratorio 1         Esito: "_s}));
        // The total counts listed lines, so the untyped record is not counted: 3, not 4.
        QCOMPARE(window->lblTotale->text(), u"3"_s);
        // A fixed-pitch font keeps the padded columns aligned.
        QCOMPARE(list()->font().family(), u"Courier New"_s);
        // The cut test type is edited whole.
        selectRow(1);
        QTest::mouseClick(window->btnModifica, Qt::LeftButton);
        QCOMPARE(edit("Prova")->text(), u"Stesura e farcitura della pizza napoletana classic"_s);
        // Row 1 on screen is the third record in the file, since the untyped one is skipped; the
        // position label shows its 1-based place.
        QCOMPARE(window->lblPosizione->text(), u"3"_s);
    }

    void entryPanelLayout()
    {
        open();
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        // Each caption ends at x 131 and is right-aligned, the edits start at x 144, and rows sit
        // 32 pixels apart from y 410; ten characters fit a date as day/month/year.
        const struct {
            const char *field;
            const char16_t *caption;
            QRect place;
            int maxLength;
        } expected[] = {
            {"Data", u"Data:", {144, 410, 122, 22}, 10},
            {"Prova", u"Tipo prova:", {144, 442, 492, 22}, 50},
            {"Docente", u"Docente:", {144, 474, 250, 22}, 28},
            {"Aula", u"Aula:", {144, 506, 250, 22}, 28},
            {"Esito", u"Esito:", {144, 538, 150, 22}, 28},
        };
        for (const auto &e : expected) {
            QLineEdit *ed = edit(e.field);
            QCOMPARE(ed->geometry(), e.place);
            QCOMPARE(ed->maxLength(), e.maxLength);
            const auto *caption = control<QLabel>(*window->panCosti, u"lbl"_s + QLatin1StringView(e.field));
            QCOMPARE(caption->text(), QString::fromUtf16(e.caption));
            // QRect::right() is x + width - 1.
            QCOMPARE(caption->geometry().right(), 131);
            QVERIFY(caption->alignment() & Qt::AlignRight);
        }
        // The today button sits 6 pixels right of the date edit, which ends at 144 + 122 = 266.
        QCOMPARE(window->impOggi->geometry(), QRect(272, 410, 22, 22));
        QCOMPARE(window->btnSalva->text(), u"Salva"_s);
        QCOMPARE(window->cmdClose->text(), u"Chiudi"_s);
    }

    void enterKeys()
    {
        open();
        // Return in the find box moves the focus to the find button.
        QTest::keyClick(window->list->txtTrova, Qt::Key_Return);
        QVERIFY(window->list->btnTrova->hasFocus());
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        // Return moves the focus to the next field in kFields order and wraps from the last back
        // to the date.
        for (const char *field : kFields) {
            QVERIFY2(edit(field)->hasFocus(), field);
            QTest::keyClick(edit(field), Qt::Key_Return);
        }
        QVERIFY(edit("Data")->hasFocus());
        QVERIFY(prompter.calls.isEmpty());
    }

    void todayButtonFillsTheDate()
    {
        open();
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        edit("Data")->setText(u"01/01/2020"_s);
        QTest::mouseClick(window->impOggi, Qt::LeftButton);
        // The written date replaces what was typed; it is the same fixed date the printed footer
        // shows.
        QCOMPARE(edit("Data")->text(), u"07/03/2026"_s);
    }

    // A new test saved twice is one record, written again in place; the window lists it next time.
    void newTestSavedTwiceIsOneRecord()
    {
        storeTests({test(u"Impasto diretto"_s)});
        open();
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        QVERIFY(window->panCosti->isVisible());
        QVERIFY(!window->panContainer->isVisible());
        QVERIFY(edit("Data")->hasFocus());
        // An empty position label marks a test not yet in the file.
        QVERIFY(window->lblPosizione->text().isEmpty());
        type(test(u"  Pizza in teglia "_s, u"Buono"_s));
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), kInserted);
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Information);
        // The new test is appended after the one already stored, so its place is 2.
        QCOMPARE(window->lblPosizione->text(), u"2"_s);

        // The recorded calls are cleared so onlyMessage sees just the second save.
        prompter.clear();
        edit("Esito")->setText(u"Ottimo"_s);
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), kUpdated);
        QCOMPARE(window->lblPosizione->text(), u"2"_s);
        QVERIFY(window->panCosti->isVisible());
        // The file still holds two records: the second save rewrote place 2 instead of appending,
        // and the blanks around the type are gone.
        QCOMPARE(storedTests(), (QList<TestValues>{test(u"Impasto diretto"_s), test(u"Pizza in teglia"_s, u"Ottimo"_s)}));

        QTest::mouseClick(window->cmdClose, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        open();
        QCOMPARE(rowCount(list()), 2);
        QCOMPARE(window->lblTotale->text(), u"2"_s);
    }

    // The mandatory rows fill the field and message columns for each required field.
    void emptyFieldsStopTheSave_data() { StudentFixtures::addMandatoryRows(StudentFixtures::kTestMandatory); }

    void emptyFieldsStopTheSave()
    {
        QFETCH(QString, field);
        QFETCH(QString, message);
        open();
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        type(test(u"Impasto"_s));
        // The field name is turned back into Latin-1 characters for edit().
        QLineEdit *empty = edit(field.toLatin1().constData());
        // Blanks alone count as empty.
        empty->setText(u"   "_s);
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), message);
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Warning);
        // The focus goes to the empty field, nothing is saved and the file stays 0 bytes long.
        QVERIFY(empty->hasFocus());
        QVERIFY(window->lblPosizione->text().isEmpty());
        QCOMPARE(QFileInfo(TestRecords::filePath(kTrainee)).size(), 0);
    }

    // Two tests whose displayed fields are equal (they differ past the 24 characters of the
    // teacher's column): Modifica loads the later one and Salva rewrites that one only.
    void modifyTakesTheLastEqualTest()
    {
        // The teachers differ only in the last character, past the 24 that the list shows.
        const TestValues earlier = test(u"Impasto"_s, u"Buono"_s, u"Esposito Gennaro Salvatore A"_s);
        const TestValues later = test(u"Impasto"_s, u"Buono"_s, u"Esposito Gennaro Salvatore B"_s);
        const TestValues other = test(u"Cottura"_s);
        storeTests({earlier, other, later});
        open();
        // The first and third lines are equal on screen.
        QCOMPARE(rowText(list(), 0), rowText(list(), 2));
        selectRow(0);
        QTest::mouseClick(window->btnModifica, Qt::LeftButton);
        QVERIFY(prompter.calls.isEmpty());
        QVERIFY(window->panCosti->isVisible());
        QVERIFY(edit("Data")->hasFocus());
        // Modifica loads the later record, place 3, not the selected first one.
        QCOMPARE(window->lblPosizione->text(), u"3"_s);
        QCOMPARE(edit("Docente")->text(), u"Esposito Gennaro Salvatore B"_s);

        edit("Esito")->setText(u"Ripetere"_s);
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), kUpdated);
        TestValues changed = later;
        changed["Esito"_L1] = u"Ripetere"_s;
        // Only the third record changed; the first, equal on screen, is untouched.
        QCOMPARE(storedTests(), (QList<TestValues>{earlier, other, changed}));
    }

    void modifyNeedsALine_data()
    {
        QTest::addColumn<bool>("withTests");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        // An empty list gives an information message, a missing selection a warning; in both cases
        // the list stays up.
        QTest::newRow("empty list") << false << int(FakePrompter::Kind::Information)
                                    << u"Modifica non applicabile: la lista non contiene nessuna voce."_s;
        QTest::newRow("no line selected") << true << int(FakePrompter::Kind::Warning)
            << u"Attenzione: selezionare una voce dall'elenco prima di premere il pulsante di modifica."_s;
    }

    void modifyNeedsALine()
    {
        QFETCH(bool, withTests);
        QFETCH(int, kind);
        QFETCH(QString, message);
        if (withTests)
            storeTests({test(u"Impasto"_s)});
        open();
        QTest::mouseClick(window->btnModifica, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), message);
        QCOMPARE(int(prompter.calls.first().kind), kind);
        QVERIFY(window->panContainer->isVisible());
        QVERIFY(!window->panCosti->isVisible());
    }

    void modifyOnAnUnreadableFileClosesSilently()
    {
        storeTests({test(u"Impasto"_s)});
        open();
        selectRow(0);
        // Empty permissions leave the file unreadable, so loading the selected test fails; the
        // window closes with no message.
        QVERIFY(QFile(TestRecords::filePath(kTrainee)).setPermissions(QFileDevice::Permissions()));
        QTest::mouseClick(window->btnModifica, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QVERIFY(prompter.calls.isEmpty());
    }

    void failedSaveShowsTheArchiveMessage()
    {
        open();
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        type(test(u"Impasto"_s));
        // Owner read only, so the save fails with the archive message; the test keeps no position
        // and the typed text stays in the edits.
        QVERIFY(QFile(TestRecords::filePath(kTrainee)).setPermissions(QFileDevice::ReadOwner));
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), Messages::archiveAccess());
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Warning);
        QVERIFY(window->lblPosizione->text().isEmpty());
        QCOMPARE(edit("Prova")->text(), u"Impasto"_s);
    }

    // A damaged position label gives no record number: no test file is named after it.
    void withoutARecordNumberNothingIsOpenedOrSaved()
    {
        // Record number 0: no test file is opened or created for it.
        open(0);
        QCOMPARE(rowCount(list()), 0);
        QCOMPARE(window->lblTotale->text(), u"0"_s);
        QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
        type(test(u"Impasto"_s));
        QTest::mouseClick(window->btnSalva, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), Messages::archiveAccess());
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Warning);
        QVERIFY(window->lblPosizione->text().isEmpty());
        // The test folder holds no file at all after the failed save.
        QVERIFY(QDir(TestRecords::folder()).entryList(QDir::Files).isEmpty());
    }

    void quickFindWrapsOverTheTests()
    {
        // Two types start with "Impasto"; the search is case-insensitive and starts after the
        // current line.
        storeTests({test(u"Impasto diretto"_s), test(u"Cottura"_s), test(u"Impasto indiretto"_s)});
        open();
        QList<int> selected;
        for (int i = 0; i < 3; ++i) {
            window->list->txtTrova->setText(u"IMPASTO"_s);
            QTest::mouseClick(window->list->btnTrova, Qt::LeftButton);
            // Three finds select rows 0, then 2, then wrap back to 0.
            selected << window->list->selectedRow();
        }
        QCOMPARE(selected, (QList<int>{0, 2, 0}));
    }

    void quickFindOnAnEmptyList()
    {
        open();
        window->list->txtTrova->setText(u"impasto"_s);
        QTest::mouseClick(window->list->btnTrova, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), u"Ricerca non applicabile: la lista non contiene nessuna voce."_s);
        // The message on an empty list has the plain kind, not a warning.
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Plain);
    }

    // The printed list: the title with the trainee's name, the listed lines, then the hyphen line
    // and the total; checked in the PDF the report makes.
    void printedListEndsWithTheTotal()
    {
        storeTests({test(u"Impasto diretto"_s), test(u"Cottura"_s), test(u"Stesura"_s)});
        open();
        const QString pdf = folder->file(u"riepilogo.pdf"_s);
        QStringList memo;
        // Called with the document of the print call: it writes the PDF, then collects the lines
        // of every object named txtRiepilogo.
        prompter.onDocument = [&](const Report::Document &document) {
            QVERIFY(Report::writePdf(document, pdf));
            const auto *report = dynamic_cast<const Report::PreparedReport *>(&document);
            QVERIFY(report);
            for (const Report::Object *piece : report->find(0, u"txtRiepilogo"))
                memo << piece->lines;
        };
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Print);
        // The memo holds the listed lines as shown, then a line of 26 hyphens and the total line.
        QCOMPARE(memo, (shownLines() + QStringList{u"--------------------------"_s, u"TOTALE PROVE:      3"_s}));

        QProcess pdftotext;
        // The PDF-to-text tool keeps the layout and writes to standard output ("-"); the wait
        // allows it 60 seconds.
        pdftotext.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        QVERIFY(pdftotext.waitForFinished(60000));
        const QStringList printed = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n');
        QStringList words;
        // Blank lines are dropped and runs of white space collapsed, so the words compare without
        // layout spacing.
        for (const QString &line : printed)
            if (!line.trimmed().isEmpty())
                words << line.simplified();
        QCOMPARE(words.value(0), u"Prove sostenute da Rossi Mario"_s);
        QVERIFY(words.value(1).startsWith(u"Impasto diretto Data: 12/03/2026"_s));
        // Indexes 1 to 3 are the three tests, 4 the hyphen line, 5 the total and 6 the footer with
        // the print date and time.
        QCOMPARE(words.value(4), u"--------------------------"_s);
        QCOMPARE(words.value(5), u"TOTALE PROVE: 3"_s);
        QCOMPARE(words.value(6), u"Stampa eseguita in data 07/03/2026 alle ore 09:05:07"_s);
    }

    void closingEmptiesTheList_data()
    {
        QTest::addColumn<bool>("fromEntryPanel");
        QTest::newRow("Chiudi on the list") << false;
        QTest::newRow("Chiudi on the entry panel") << true;
    }

    void closingEmptiesTheList()
    {
        QFETCH(bool, fromEntryPanel);
        storeTests({test(u"Impasto"_s)});
        open();
        // From the entry panel, Chiudi closes the whole window, not just the panel.
        if (fromEntryPanel) {
            QTest::mouseClick(window->btnAggiungi, Qt::LeftButton);
            QTest::mouseClick(window->cmdClose, Qt::LeftButton);
        } else {
            QTest::mouseClick(window->btnChiudi, Qt::LeftButton);
        }
        QVERIFY(!window->isVisible());
        // Closing empties the list and shows no message.
        QCOMPARE(rowCount(list()), 0);
        QVERIFY(prompter.calls.isEmpty());
    }
};

QTEST_MAIN(TestProveSostenuteWindow)
#include "tst_prove_sostenute_window.moc"
