// The trainee search window: filters, result lines, count line, quick find, printing, and the way
// back from a double-clicked line to the trainee workspace or a lesson's participants.
#include "core/ArchiveError.h"
#include "core/RecordFile.h"
#include "reports/PreparedReport.h"
#include "reports/ReportObject.h"
#include "students/PhotoFile.h"
#include "students/StudentArchive.h"
#include "tests/support/StoredVersion.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/students/Studenti.h"
#include "ui/students/TrovaStudenti.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/QuickFindBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kArchiveAccess = Messages::archiveAccess();
const QString kEmptyList = u"Ricerca non applicabile: la lista non contiene nessuna voce."_s;

struct Trainee {
    QString name, codFisc, corso, classe, dataEsame, esito;
    QString note = {};
    QString cel = u"333 1234567"_s;
};

StudentValues valuesOf(const Trainee &t)
{
    StudentValues v = StudentFixtures::trainee(t.name, t.corso, t.classe);
    v["CodFisc"_L1] = t.codFisc;
    v["DataEsame"_L1] = t.dataEsame;
    v["Esito"_L1] = t.esito;
    v["Note"_L1] = t.note;
    v["Cel"_L1] = t.cel;
    return v;
}

// Stores one record, with an optional photo, through the archive and fails the current test if the
// outcome reports a failure; QVERIFY inside a void helper returns only from the helper, so the
// calling test goes on after it.
void store(const StudentValues &values, const QImage &photo = {})
{
    const StudentArchive::Outcome out = StudentArchive::save(u""_s, values, photo);
    QVERIFY(!out.failed);
}

// Four trainees for the filter cases, stored in this order.
void storeFilterArchive()
{
    // The stored order differs from the sorted list order, so the tests can tell name sorting
    // apart from file order; the four also differ in class, exam fields and notes, so each filter
    // case below leaves a different subset.
    store(valuesOf({u"Rossi Mario"_s, u"RSSMRA85T10A562S"_s, u"Pizzaiolo base"_s, u"A2"_s, u"15/07/2026"_s,
                    u"Superato"_s}));
    store(valuesOf({u"ROSSINI Luca"_s, u"RSSLCU90A01H501Z"_s, u"Pizzaiolo avanzato"_s, u"B1"_s, {}, {}}));
    // The third trainee has no fiscal code; "teglia" sits in its course, not in its note.
    store(valuesOf({u"Bianchi Rosa"_s, {}, u"Pizza in teglia"_s, u"2B"_s, {}, {}, u"vegetariana"_s}));
    store(valuesOf({u"Verdi Anna"_s, {}, u"Pizzaiolo base"_s, u"A2"_s, u"15/07/2026"_s, u"Superato"_s,
                    u"Allergia al lattosio"_s}));
}

// The first 30 characters of each listed line: the names, padded.
QStringList namesIn(const QListView *list)
{
    // Cuts each line to its first 30 characters, the width of the name column
    // (resultLinesKeepTheirColumns finds "  CF: " at position 30), and trims the padding so rows
    // compare as bare names.
    QStringList names;
    for (int i = 0; i < rowCount(list); ++i)
        names << rowText(list, i).left(30).trimmed();
    return names;
}

} // namespace

// Every slot runs against a TrovaStudenti held by WindowFixture, which also supplies the folder,
// context and prompter used below; prompter records each message or print request, so an empty
// calls list means the window asked nothing of the user.
class TestTrovaStudentiWindow : public QObject, private WindowFixture<TrovaStudenti>
{
    Q_OBJECT

private:
    // The result rows live in the window's embedded list part, which also holds the quick-find box
    // and the Trova button.
    QListView *list() const { return window->list->lstRecords; }

    // The mode goes into the hidden lblMemory label before the window shows: with "studenti" a
    // chosen line goes to the trainee workspace, with "corsi" to the participants text, and
    // surrounding blanks are ignored, as the double-click cases check.
    void open(const QString &mode = u"studenti"_s)
    {
        showWindow([&mode](TrovaStudenti &w) { w.lblMemory->setText(mode); });
    }

    // Types each (field, text) pair into the filter edit of that name, then presses Cerca; the
    // field is converted to Latin-1 for the lookup. With no pairs the search runs with the filters
    // as the window opened them.
    void search(const QList<std::pair<QString, QString>> &filters = {})
    {
        for (const auto &[field, text] : filters)
            window->filter(QLatin1StringView(field.toLatin1()))->setText(text);
        QTest::mouseClick(window->btnCerca, Qt::LeftButton);
    }

    // One press of Trova with the given text; each call is one step of the quick-find cases.
    void find(const QString &text)
    {
        window->list->txtTrova->setText(text);
        QTest::mouseClick(window->list->btnTrova, Qt::LeftButton);
    }

    // Qualified with :: so the call reaches the free helper of the same name instead of recursing
    // into this member.
    void doubleClickRow(int row) { ::doubleClickRow(list(), row); }

    // Adds each participant the window hands back to `participants`, as the lesson workspace does.
    void collectParticipants(QPlainTextEdit &participants)
    {
        // Participants is the connection's context, so the lambda stops being called once that box
        // is destroyed; addParticipant builds the whole new text from the current text and the
        // entry, which is why a box with trailing blank lines ends up without them.
        QObject::connect(window.get(), &TrovaStudenti::participantChosen, &participants,
                         [&participants](const QString &entry) {
                             participants.setPlainText(StudentSearch::addParticipant(participants.toPlainText(), entry));
                         });
    }

private slots:
    // start and finish run around every test function and every data row, so no case sees another
    // case's archive or window.
    void init() { start(); }
    void cleanup() { finish(); }

    // Straight after opening, only the filter panel shows, the first filter has focus with its
    // highlight frame, the hidden labels stay hidden and no prompt is raised.
    void opensOnTheFilterPanel()
    {
        open();
        QCOMPARE(window->objectName(), u"frmTrovaStudenti"_s);
        QCOMPARE(window->windowTitle(), u" Trova schede iscritti in archivio"_s);
        QCOMPARE(window->size(), QSize(862, 560));
        QVERIFY(window->panAvvio->isVisible());
        QVERIFY(!window->panContainer->isVisible());
        QVERIFY(!window->lblMemory->isVisible());
        QVERIFY(!window->lblAttendere->isVisible());
        QVERIFY(window->filter("Studente"_L1)->hasFocus());
        QVERIFY(control<QFrame>(*window, "effCampo01")->isVisible());
        QCOMPARE(window->btnAnnulla->text(), u"Chiudi"_s);
        QCOMPARE(window->btnCerca->text(), u"Cerca"_s);
        QCOMPARE(window->list->lblRigo03->text(), u"Fare doppio clic sulla voce in elenco per richiamare la scheda"_s);
        QCOMPARE(list()->font().family(), u"Courier New"_s);
        QVERIFY(prompter.calls.isEmpty());
    }

    // The layout is a two-column grid: x 144 and 488, rows 70 pixels apart from y 141, each edit
    // 320 by 22, named "txt" plus the field, with its "lbl" caption 21 pixels above.
    void filtersStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("name") << u"Studente"_s << u"Cognome e nome:"_s << QPoint(144, 141);
        QTest::newRow("birth date") << u"DataNasc"_s << u"Data di nascita (gg/mm/aaaa):"_s << QPoint(488, 141);
        QTest::newRow("citizenship") << u"Cittadinanza"_s << u"Cittadinanza:"_s << QPoint(144, 211);
        QTest::newRow("birth place") << u"LuogoNasc"_s << u"Luogo di nascita:"_s << QPoint(488, 211);
        QTest::newRow("fiscal code") << u"CodFisc"_s << u"Codice fiscale:"_s << QPoint(144, 281);
        QTest::newRow("education") << u"Studio"_s << u"Titolo di studio:"_s << QPoint(488, 281);
        QTest::newRow("course") << u"Corso"_s << u"Corso:"_s << QPoint(144, 351);
        QTest::newRow("class") << u"Classe"_s << u"Classe:"_s << QPoint(488, 351);
        QTest::newRow("exam date") << u"DataEsame"_s << u"Data esame:"_s << QPoint(144, 421);
        QTest::newRow("notes") << u"Note"_s << u"Note:"_s << QPoint(488, 421);
    }

    void filtersStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        open();
        QLineEdit *edit = window->filter(QLatin1StringView(field.toLatin1()));
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), u"txt"_s + field);
        QCOMPARE(edit->geometry(), QRect(place, QSize(320, 22)));
        const auto *label = control<QLabel>(*window, u"lbl"_s + field);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->y(), place.y() - 21);
    }

    // Return moves focus along this ring of ten filters and, after the last, back to the first;
    // even with records stored it never starts a search, so the filter panel stays and the list
    // stays empty.
    void enterMovesRoundTheFiltersWithFramesAndNeverSearches()
    {
        storeFilterArchive();
        open();
        const char *const ring[] = {"Studente", "DataNasc", "Cittadinanza", "LuogoNasc", "CodFisc",
                                    "Studio", "Corso", "Classe", "DataEsame", "Note"};
        for (int i = 0; i < 10; ++i) {
            QLineEdit *edit = window->filter(QLatin1StringView(ring[i]));
            QVERIFY2(edit->hasFocus(), ring[i]);
            // Frames are named effCampo01 to effCampo10 in ring order: arg pads i + 1 to two
            // digits with zeros, so i = 0 gives effCampo01.
            const auto *frame = control<QFrame>(*window, u"effCampo%1"_s.arg(i + 1, 2, 10, QChar(u'0')));
            QVERIFY2(frame->isVisible(), ring[i]);
            QTest::keyClick(edit, Qt::Key_Return);
            // The frame is visible while its edit has focus and hidden once Return has moved the
            // focus on.
            QVERIFY2(!frame->isVisible(), ring[i]);
        }
        QVERIFY(window->filter("Studente"_L1)->hasFocus());
        QVERIFY(window->panAvvio->isVisible());
        QCOMPARE(rowCount(list()), 0);
    }

    // Filters combine with AND; each is a substring test with A-Z folded; blanks alone are no filter.
    void filterCombinations_data()
    {
        QTest::addColumn<QStringList>("filters"); // field, text, field, text ...
        QTest::addColumn<QStringList>("listed");
        const QStringList all{u"Bianchi Rosa"_s, u"Rossi Mario"_s, u"ROSSINI Luca"_s, u"Verdi Anna"_s};
        // The mixed-case surname sorts before the all-capitals one that extends it; plain
        // code-point order would reverse them, since lower-case 'o' is above 'O', so the sort
        // folds case.
        QTest::newRow("no filter lists everyone, sorted") << QStringList() << all;
        QTest::newRow("blanks only are no filter") << QStringList{u"Studente"_s, u"   "_s} << all;
        // "ros" fits the two surnames and the first name of the third trainee; "2" fits classes
        // A2, 2B and A2 but not B1; only two trainees pass both.
        QTest::newRow("name and class") << QStringList{u"Studente"_s, u"ros"_s, u"Classe"_s, u"2"_s}
                                        << QStringList{u"Bianchi Rosa"_s, u"Rossi Mario"_s};
        QTest::newRow("letter case ignored") << QStringList{u"Studente"_s, u"ROSSI"_s}
                                             << QStringList{u"Rossi Mario"_s, u"ROSSINI Luca"_s};
        // The trailing blank is kept, so the longer all-capitals surname, where a letter follows,
        // no longer matches.
        QTest::newRow("inner blank counts") << QStringList{u"Studente"_s, u"rossi "_s}
                                            << QStringList{u"Rossi Mario"_s};
        // Both trainees on the base course share the same exam month and year; the advanced course
        // does not contain "base".
        QTest::newRow("course and exam date") << QStringList{u"Corso"_s, u"base"_s, u"DataEsame"_s, u"07/2026"_s}
                                              << QStringList{u"Rossi Mario"_s, u"Verdi Anna"_s};
        QTest::newRow("notes") << QStringList{u"Note"_s, u"lattosio"_s} << QStringList{u"Verdi Anna"_s};
        // The lower-case text matches the upper-case letters of the fiscal code only because case
        // is folded.
        QTest::newRow("fiscal code") << QStringList{u"CodFisc"_s, u"h501"_s} << QStringList{u"ROSSINI Luca"_s};
        // "base" leaves two trainees, neither of whose notes contains "teglia", so the AND leaves
        // none.
        QTest::newRow("one filter fails them all") << QStringList{u"Corso"_s, u"base"_s, u"Note"_s, u"teglia"_s}
                                                   << QStringList();
    }

    void filterCombinations()
    {
        QFETCH(QStringList, filters);
        QFETCH(QStringList, listed);
        storeFilterArchive();
        open();
        QList<std::pair<QString, QString>> pairs;
        // Reads the flat list two items at a time; the i + 1 bound drops an unpaired last item.
        for (qsizetype i = 0; i + 1 < filters.size(); i += 2)
            pairs << std::pair{filters[i], filters[i + 1]};
        search(pairs);
        QCOMPARE(namesIn(list()), listed);
        // The count line states the number of lines, zero included.
        QCOMPARE(window->lblTrovate->text(), u"Il presente riepilogo contiene %1 schede"_s.arg(listed.size()));
        QVERIFY(!window->panAvvio->isVisible());
        QVERIFY(window->panContainer->isVisible());
        // A search hands focus to an empty quick-find box on the results panel.
        QVERIFY(window->list->txtTrova->hasFocus());
        QVERIFY(window->list->txtTrova->text().isEmpty());
        QVERIFY(prompter.calls.isEmpty());
    }

    void resultLinesKeepTheirColumns()
    {
        store(valuesOf({u"De Bernardinis Massimiliano Giovanni"_s, u"DBRMSM80A01F205X"_s,
                        u"Pizzaiolo professionista con forno a legna"_s, u"Serale 2"_s, u"15/07/2026"_s,
                        u"Superato con lode e menzione"_s}));
        store(valuesOf({u"Neri Ugo"_s, {}, u"Base"_s, u"C"_s, {}, {}}));
        open();
        search();
        QCOMPARE(rowCount(list()), 2);
        // Each column is cut or padded to a fixed width, the name and course to 30, the fiscal
        // code and class to 16, the exam date to 10, each label led by two blanks; the outcome is
        // last and kept whole, so here the course is cut but the long outcome is not.
        QCOMPARE(rowText(list(), 0),
                 u"De Bernardinis Massimiliano Gi  CF: DBRMSM80A01F205X  Corso: Pizzaiolo professionista con f"
                 u"  Classe: Serale 2          Esame: 15/07/2026  Esito: Superato con lode e menzione"_s);
        // An empty last column leaves nothing after its label.
        const QString second = rowText(list(), 1);
        // Worked width: 30 + 6 + 16 + 9 + 30 + 10 + 16 + 9 + 10 + 9 = 145, the last 9 being "
        // Esito: " with nothing after it.
        QCOMPARE(second.size(), 145);
        QCOMPARE(second.mid(30, 6), u"  CF: "_s);
        QCOMPARE(second.mid(52, 9), u"  Corso: "_s);
        QCOMPARE(second.mid(91, 10), u"  Classe: "_s);
        QCOMPARE(second.mid(117, 9), u"  Esame: "_s);
        QCOMPARE(second.mid(136, 9), u"  Esito: "_s);
        QCOMPARE(window->lblTrovate->text(), u"Il presente riepilogo contiene 2 schede"_s);
    }

    // An empty result still switches to the results panel with a zero count; Trova on the empty
    // list then raises one plain message instead of selecting.
    void emptyArchiveListsNothing()
    {
        open();
        search();
        QCOMPARE(rowCount(list()), 0);
        QCOMPARE(window->lblTrovate->text(), u"Il presente riepilogo contiene 0 schede"_s);
        find(u"rossi"_s);
        QCOMPARE(prompter.onlyMessage(), kEmptyList);
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Plain);
    }

    void unreadableArchiveKeepsTheFilters()
    {
        open();
        folder->makeReadOnly(); // the missing archive cannot be created
        // A search that cannot open the archive reports one plain message and leaves the filter
        // panel up with the typed text still in place.
        search({{u"Studente"_s, u"rossi"_s}});
        // The folder is made writable again before any check, since a failing QCOMPARE returns at
        // once and would leave it read-only.
        folder->makeWritable();
        QCOMPARE(prompter.onlyMessage(), kArchiveAccess);
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Plain);
        QVERIFY(window->panAvvio->isVisible());
        QVERIFY(!window->panContainer->isVisible());
        QVERIFY(!window->lblAttendere->isVisible());
        QCOMPARE(window->filter("Studente"_L1)->text(), u"rossi"_s);
    }

    // The search runs on the click, which a button emits on release; the waiting line is shown on
    // the press and gone once the results are up.
    void waitingLineShowsWhileTheButtonIsDown()
    {
        open();
        QTest::mousePress(window->btnCerca, Qt::LeftButton);
        QVERIFY(window->lblAttendere->isVisible());
        QCOMPARE(window->lblAttendere->text(), u"Ricerca schede in corso. Attendere..."_s);
        QTest::mouseRelease(window->btnCerca, Qt::LeftButton);
        QVERIFY(window->panContainer->isVisible());
        QVERIFY(!window->lblAttendere->isVisible());
    }

    // Presses of Trova over the lines "Alfa Mario", "Beta", "Gamma Mario", "Delta", "Mario Zeta";
    // each step types a text (or selects a row by hand: "#n") and gives the row selected after.
    void quickFind_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("new text starts at the first line") << QStringList{u"mario"_s} << QList<int>{0};
        QTest::newRow("same text moves on and wraps")
            << QStringList{u"mario"_s, u"mario"_s, u"mario"_s, u"mario"_s} << QList<int>{0, 2, 4, 0};
        QTest::newRow("letter case ignored") << QStringList{u"MARIO"_s, u"Mario"_s} << QList<int>{0, 2};
        QTest::newRow("a new text starts again from the top")
            << QStringList{u"mario"_s, u"mario"_s, u"a"_s} << QList<int>{0, 2, 0};
        QTest::newRow("not found keeps the selection")
            << QStringList{u"mario"_s, u"mario"_s, u"zzz"_s, u"zzz"_s} << QList<int>{0, 2, 2, 2};
        QTest::newRow("nothing selected, not found: first line")
            << QStringList{u"zzz"_s} << QList<int>{0};
        // Row 3 is picked by hand first; empty text matches nothing, so that selection stays.
        QTest::newRow("empty text is never found")
            << QStringList{u"#3"_s, u""_s, u""_s} << QList<int>{3, 3, 3};
        // The hand-picked row counts as the current match: picking table row 3 (sorted row 2)
        // makes the next press find the first match after it, table row 2 (sorted row 3).
        QTest::newRow("same text continues after a line picked by hand")
            << QStringList{u"mario"_s, u"#3"_s, u"mario"_s} << QList<int>{0, 3, 2};
        QTest::newRow("only match is found again") << QStringList{u"zeta"_s, u"zeta"_s} << QList<int>{4, 4};
        // The leading blank keeps the name that starts with the word from matching, so the first
        // two presses pick the two names where a blank precedes it.
        QTest::newRow("text is not trimmed") << QStringList{u" mario"_s, u" mario"_s} << QList<int>{0, 2};
    }

    void quickFind()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, selected);
        for (const QString &name : {u"Alfa Mario"_s, u"Beta"_s, u"Gamma Mario"_s, u"Delta"_s, u"Mario Zeta"_s})
            store(valuesOf({name, {}, u"Corso"_s, u"A"_s, {}, {}}));
        open();
        search();
        // Sorted: Alfa Mario, Beta, Delta, Gamma Mario, Mario Zeta.
        QCOMPARE(namesIn(list()),
                 (QStringList{u"Alfa Mario"_s, u"Beta"_s, u"Delta"_s, u"Gamma Mario"_s, u"Mario Zeta"_s}));
        // The table counts rows in the order of the names above; map them to the sorted rows.
        const int sortedRow[] = {0, 1, 3, 2, 4};
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (steps[i].startsWith(u'#'))
                window->list->selectRow(sortedRow[steps[i].mid(1).toInt()]);
            else
                find(steps[i]);
            QCOMPARE(window->list->selectedRow(), sortedRow[selected[i]]);
            QVERIFY(rowSelected(list(), sortedRow[selected[i]]));
        }
        QVERIFY(prompter.calls.isEmpty());
    }

    // Return in the quick-find box only moves focus to Trova; nothing is pressed, so no row gets
    // selected.
    void enterInTheQuickFindOnlyMovesToTrova()
    {
        store(valuesOf({u"Rossi Mario"_s, {}, u"Corso"_s, u"A"_s, {}, {}}));
        open();
        search();
        window->list->txtTrova->setText(u"rossi"_s);
        QTest::keyClick(window->list->txtTrova, Qt::Key_Return);
        QVERIFY(window->list->btnTrova->hasFocus());
        QCOMPARE(window->list->selectedRow(), -1);
    }

    // Two trainees with the same six displayed fields give two equal lines; a double click on
    // either takes both records in file order: the workspace is left showing the last, the
    // participants list gets both.
    void doubleClickTakesEveryRecordOfEqualLines_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("row");
        QTest::newRow("studenti, first line") << u"studenti"_s << 1;
        QTest::newRow("studenti, second line") << u"studenti"_s << 2;
        // The mode is trimmed before comparing, so this row behaves as "studenti".
        QTest::newRow("studenti, tag with blanks") << u" studenti "_s << 2;
        QTest::newRow("corsi, first line") << u"corsi"_s << 1;
        QTest::newRow("corsi, second line") << u"corsi"_s << 2;
    }

    void doubleClickTakesEveryRecordOfEqualLines()
    {
        QFETCH(QString, mode);
        QFETCH(int, row);
        // This trainee sorts first, so the two equal lines are rows 1 and 2, while in the file the
        // twins are records 2 and 3.
        store(valuesOf({u"Azzurri Ada"_s, {}, u"Base"_s, u"A"_s, {}, {}}), StudentFixtures::picture(Qt::green));
        const Trainee twin{u"Rossi Mario"_s, u"RSSMRA85T10A562S"_s, u"Base"_s, u"A"_s, u"15/07/2026"_s, u"Superato"_s};
        StudentValues first = valuesOf(twin);
        first["DataNasc"_L1] = u"10/12/1985"_s;
        first["File01"_L1] = u"diploma.pdf"_s;
        first["Desc02"_L1] = u"Carta d'identità"_s;
        // The second twin differs only in fields the line does not show: birth date, mobile and
        // attachments.
        StudentValues second = valuesOf(twin);
        second["DataNasc"_L1] = u"02/02/1999"_s;
        second["Cel"_L1] = u"347 7654321"_s;
        second["File01"_L1] = u"altro.pdf"_s;
        store(first, StudentFixtures::picture(Qt::blue));
        store(second, StudentFixtures::picture(Qt::red));

        Studenti workspace(context);
        QPlainTextEdit participants;
        // One entry followed by an empty line and a blanks-only line, to see how the trailing
        // blank lines are handled.
        participants.setPlainText(u"Bianchi Rosa (cel. 320 111)\n\n  \n"_s);
        open(mode);
        QObject::connect(window.get(), &TrovaStudenti::traineeChosen, &workspace, &Studenti::showTrainee);
        collectParticipants(participants);
        search();
        // Precondition: the two lines must be equal for the case to test anything.
        QCOMPARE(rowText(list(), 1), rowText(list(), 2));
        doubleClickRow(row);

        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
        QVERIFY(prompter.calls.isEmpty());
        // Both records go to the workspace in file order, so it ends on the second twin: position
        // 3, its own attachment, the first twin's Desc02 cleared, the photo stored for position 3;
        // the participants box is not touched.
        if (mode.trimmed() == u"studenti"_s) {
            QCOMPARE(workspace.values(), second);
            QCOMPARE(workspace.lblPosizione->text(), u"3"_s);
            QCOMPARE(workspace.attachmentLabel("File01"_L1)->text(), u"altro.pdf"_s);
            QVERIFY(workspace.attachmentLabel("Desc02"_L1)->text().isEmpty());
            QCOMPARE(workspace.imgFoto->image(), PhotoFile::read(3));
            QCOMPARE(participants.toPlainText(), u"Bianchi Rosa (cel. 320 111)\n\n  \n"_s);
        } else {
            // The blank lines at the end go; the entry follows after one line break.
            QCOMPARE(participants.toPlainText().split(u'\n'),
                     (QStringList{u"Bianchi Rosa (cel. 320 111)"_s, u"Rossi Mario (cel. 333 1234567)"_s,
                                  u"Rossi Mario (cel. 347 7654321)"_s}));
            // In the lesson mode the workspace receives nothing and stays empty.
            QVERIFY(workspace.lblPosizione->text().isEmpty());
            QCOMPARE(workspace.values(), StudentValues());
        }
    }

    void importsIntoAnEmptyParticipantsBoxAndWithoutMobile()
    {
        Trainee noMobile{u"Verdi Anna"_s, {}, u"Base"_s, u"A"_s, {}, {}};
        noMobile.cel.clear();
        store(valuesOf(noMobile));
        // A box holding only blanks: the entry replaces them with no line break in front.
        QPlainTextEdit participants(u"  \n"_s);
        open(u"corsi"_s);
        collectParticipants(participants);
        search();
        doubleClickRow(0);
        // A trainee without a mobile still gets the entry, with nothing inside the parentheses.
        QCOMPARE(participants.toPlainText(), u"Verdi Anna (cel. )"_s);

        // A second import, in a new window as the lesson workspace does it, goes on a new line.
        store(valuesOf({u"Neri Ugo"_s, {}, u"Base"_s, u"B"_s, {}, {}}));
        open(u"corsi"_s);
        collectParticipants(participants);
        // The lower-case "b" matches class B with case folded and leaves out the class A trainee,
        // so row 0 is the new one.
        search({{u"Classe"_s, u"b"_s}});
        doubleClickRow(0);
        // Two blocks: the second entry follows the first after exactly one line break.
        QCOMPARE(participants.document()->blockCount(), 2);
        QCOMPARE(participants.toPlainText(), u"Verdi Anna (cel. )\nNeri Ugo (cel. 333 1234567)"_s);
    }

    void workspaceWithoutPhotoShowsThePlaceholder()
    {
        store(valuesOf({u"Rossi Mario"_s, {}, u"Base"_s, u"A"_s, {}, {}})); // no photo written
        Studenti workspace(context);
        // A picture set beforehand, so the check shows that showing a trainee without a photo
        // replaces it rather than leaving the old one.
        workspace.imgFoto->setImage(StudentFixtures::picture(Qt::yellow));
        open();
        QObject::connect(window.get(), &TrovaStudenti::traineeChosen, &workspace, &Studenti::showTrainee);
        search();
        doubleClickRow(0);
        // Position 1, as the only stored record.
        QCOMPARE(workspace.lblPosizione->text(), u"1"_s);
        QCOMPARE(workspace.imgFoto->image(), workspace.placeholder());
    }

    // The record behind a line is looked for again when the line is double-clicked: when it has
    // changed or the archive cannot be read, the window closes and nothing is shown.
    void doubleClickWithoutItsRecordClosesSilently_data()
    {
        QTest::addColumn<bool>("changeRecord");
        QTest::newRow("record changed since the search") << true;
        QTest::newRow("archive unreadable") << false;
    }

    void doubleClickWithoutItsRecordClosesSilently()
    {
        QFETCH(bool, changeRecord);
        store(valuesOf({u"Rossi Mario"_s, {}, u"Base"_s, u"A"_s, {}, {}}));
        Studenti workspace(context);
        open();
        QObject::connect(window.get(), &TrovaStudenti::traineeChosen, &workspace, &Studenti::showTrainee);
        search();
        if (changeRecord) {
            // Saves under record 1 with its current stored version, so the change goes through and
            // the name behind the listed line no longer matches it.
            const auto out = StudentArchive::save(u"1"_s, valuesOf({u"Rossi Maria"_s, {}, u"Base"_s, u"A"_s, {}, {}}), {},
                                                  storedVersion(StudentRecord::path(), StudentRecord::kLayout, 1));
            QVERIFY(!out.failed);
        } else {
            QFile archive(StudentRecord::path());
            // Removing all permissions leaves the archive unreadable when the line is
            // double-clicked.
            QVERIFY(archive.setPermissions(QFileDevice::Permissions()));
        }
        doubleClickRow(0);
        QVERIFY(!window->isVisible());
        QVERIFY(prompter.calls.isEmpty());
        // The window closes without a message, and the workspace stays empty.
        QVERIFY(workspace.lblPosizione->text().isEmpty());
        QVERIFY(workspace.edit("Studente"_L1)->text().isEmpty());
    }

    void printsTheListedLinesUnderItsTitle()
    {
        storeFilterArchive();
        open();
        search({{u"Studente"_s, u"ros"_s}});
        QStringList printed;
        QString title;
        QString stamp;
        int pages = 0;
        // Takes the prepared report handed to the print prompt: the title and lines from page 0,
        // the stamp from the last page.
        prompter.onDocument = [&](const Report::Document &document) {
            const auto *report = dynamic_cast<const Report::PreparedReport *>(&document);
            QVERIFY(report);
            pages = report->pageCount();
            title = report->find(0, u"txtTitolo").value(0)->joinedText();
            for (const Report::Object *piece : report->find(0, u"txtRiepilogo"))
                printed << piece->lines;
            stamp = report->find(pages - 1, u"txtPagina").value(0)->joinedText();
        };
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, FakePrompter::Kind::Print);
        QCOMPARE(pages, 1);
        QCOMPARE(title, u"Riepilogo schede iscritti in archivio"_s);
        // The printed lines match the listed ones in order; "ros" lists three trainees, two by
        // surname and one by first name.
        QCOMPARE(printed, itemTexts(list()));
        QCOMPARE(printed.size(), 3);
        // The stamp text is compared exactly, date and time included.
        QCOMPARE(stamp, u"Stampa eseguita in data 07/03/2026 alle ore 09:05:07"_s);
    }

    void closingEmptiesTheList_data()
    {
        QTest::addColumn<bool>("fromResults");
        QTest::newRow("Chiudi on the filters") << false;
        QTest::newRow("Chiudi on the results") << true;
    }

    // Closing rejects the dialog from either panel, Annulla on the filters and Chiudi on the
    // results, and empties both the shown rows and the lines the list keeps, so nothing of the
    // last search stays in the window.
    void closingEmptiesTheList()
    {
        QFETCH(bool, fromResults);
        storeFilterArchive();
        open();
        if (fromResults) {
            search();
            QCOMPARE(rowCount(list()), 4);
            QTest::mouseClick(window->btnChiudi, Qt::LeftButton);
        } else {
            QTest::mouseClick(window->btnAnnulla, Qt::LeftButton);
        }
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QCOMPARE(rowCount(list()), 0);
        QVERIFY(window->list->lines().isEmpty());
        QVERIFY(prompter.calls.isEmpty());
    }
};

// QTEST_MAIN builds the application and runs each private slot; the .moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTrovaStudentiWindow)
#include "tst_trovastudenti_window.moc"
