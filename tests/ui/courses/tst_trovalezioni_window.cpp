// The lesson search window: filters, result lines and count line, quick find, printing, and the
// lessons a double-clicked line hands back to the lesson workspace.
#include "core/ArchiveError.h"
#include "tests/support/WindowFixture.h"
#include "tests/ui/courses/LessonWindowFixtures.h"
#include "ui/courses/TrovaLezioni.h"
#include "ui/widgets/QuickFindBox.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using namespace Qt::StringLiterals;
using LessonFixtures::lesson;
using Kind = FakePrompter::Kind;

namespace {

// Four lessons. The last two share the same result line but differ in participants, location, note
// and confirmation, so a double-click must hand back both.
QList<Lesson> agenda()
{
    return {
        lesson({u"Pizza al forno"_s, u"03/02/2026"_s, u"09:00"_s, u"12:00"_s, u"Gennaro Esposito"_s,
                u"Rossi Mario (cel. 333)"_s, u"1"_s, u"Aula 1"_s, u"nessuna"_s, u"No"_s}),
        lesson({u"Forno a legna"_s, u"10/03/2025"_s, u"14:00"_s, u"18:00"_s, u"Lucia Bianchi"_s, {}, u"0"_s,
                u"Laboratorio"_s, u"portare il grembiule"_s, u"Sì"_s}),
        lesson({u"Impasti"_s, u"17/02/2025"_s, u"09:00"_s, u"11:00"_s, u"Gennaro Esposito"_s, {}, u"0"_s, {},
                u"prima"_s, u"No"_s}),
        // The same line as the lesson before it, stored later.
        lesson({u"Impasti"_s, u"17/02/2025"_s, u"09:00"_s, u"11:00"_s, u"Gennaro Esposito"_s, u"Neri Paolo"_s,
                u"0"_s, u"Aula 2"_s, u"seconda"_s, u"Sì"_s}),
    };
}

} // namespace

class TestTrovaLezioniWindow : public QObject, private WindowFixture<TrovaLezioni>
{
    Q_OBJECT

private:
    QString course;
    ChosenLessons chosen;

    QListView *list() const { return window->list->lstRecords; }

    // The tag set in lblMemory selects who receives a double-clicked lesson. The course path is
    // padded with blanks on both sides and must still be found.
    void open(const QString &tag = u"corsi"_s)
    {
        build(u" "_s + course + u" "_s);
        window->lblMemory->setText(tag);
        chosen.listenTo(*window);
        showAndActivate(*window);
    }

    // Fills the given filters, then presses Cerca. With no filters it searches with whatever the
    // edits already hold.
    void search(const QList<std::pair<LessonRecord::FieldIndex, QString>> &filters = {})
    {
        for (const auto &[field, text] : filters)
            window->filter(field)->setText(text);
        QTest::mouseClick(window->btnCerca, Qt::LeftButton);
    }

private slots:
    void init()
    {
        start();
        chosen = {};
        course = folder->file(u"Pizzaiolo base.gcp"_s);
        LessonFixtures::writeCourse(course, agenda());
    }
    void cleanup() { finish(); }

    void opensOnTheFilterPanel()
    {
        open();
        QCOMPARE(window->objectName(), u"frmTrovaLezioni"_s);
        QCOMPARE(window->windowTitle(), u" Trova lezioni in archivio"_s);
        QVERIFY(window->panAvvio->isVisible());
        QVERIFY(!window->panContainer->isVisible());
        QVERIFY(!window->lblMemory->isVisible());
        QVERIFY(!window->lblAttendere->isVisible());
        QCOMPARE(window->lblAttendere->text(), u"Ricerca schede in corso. Attendere..."_s);
        QVERIFY(window->filter(LessonRecord::Tipo)->hasFocus());
        // The frame around the focused Tipo filter is visible, while the one around Note is not.
        QVERIFY(control<QFrame>(*window, "effTipo")->isVisible());
        QVERIFY(!control<QFrame>(*window, "effNote")->isVisible());
        QCOMPARE(window->btnAnnulla->text(), u"Chiudi"_s);
        QCOMPARE(window->btnCerca->text(), u"Cerca"_s);
        QCOMPARE(list()->font().family(), u"Courier New"_s);
        QVERIFY(prompter.calls.isEmpty());
    }

    void filterCaptions_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("type") << int(LessonRecord::Tipo) << u"Tipo lezione:"_s;
        QTest::newRow("instructor") << int(LessonRecord::Istruttore) << u"Istruttore:"_s;
        QTest::newRow("date") << int(LessonRecord::Data) << u"Data lezione (gg/mm/aaaa):"_s;
        QTest::newRow("start") << int(LessonRecord::OraInizio) << u"Ora inizio (hh:mm):"_s;
        QTest::newRow("participants") << int(LessonRecord::Partecipanti) << u"Partecipanti:"_s;
        QTest::newRow("notes") << int(LessonRecord::Note) << u"Note:"_s;
    }
    void filterCaptions()
    {
        QFETCH(int, field);
        QFETCH(QString, caption);
        open();
        QLineEdit *edit = window->filter(LessonRecord::FieldIndex(field));
        QVERIFY(edit);
        // Each filter edit and its label are named from the field name, with the "txt" and "lbl"
        // prefixes, and the label is the edit's buddy.
        QCOMPARE(edit->objectName(), u"txt"_s + LessonRecord::fieldName(field));
        QCOMPARE(edit->maxLength(), 32767);   // no length limit
        const auto *label = control<QLabel>(*window, QString(u"lbl"_s + LessonRecord::fieldName(field)));
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->buddy(), edit);
    }

    void enterMovesRoundTheFilters()
    {
        open();
        // Tipo appears at both ends, so the loop checks that Enter on the last filter wraps back
        // to the first.
        const LessonRecord::FieldIndex ring[] = {LessonRecord::Tipo, LessonRecord::Istruttore, LessonRecord::Data,
                                                 LessonRecord::OraInizio, LessonRecord::Partecipanti,
                                                 LessonRecord::Note, LessonRecord::Tipo};
        for (size_t i = 0; i + 1 < std::size(ring); ++i) {
            QVERIFY(window->filter(ring[i])->hasFocus());
            QTest::keyClick(window->filter(ring[i]), Qt::Key_Return);
        }
        QVERIFY(window->filter(LessonRecord::Tipo)->hasFocus());
        QVERIFY(window->panAvvio->isVisible());   // Enter never searches
    }

    void searchShowsSortedLinesAndTheCount()
    {
        open();
        // The upper-case text matches "Gennaro Esposito", so matching ignores case.
        type(window->filter(LessonRecord::Istruttore), u"ESPOSITO"_s);
        window->filter(LessonRecord::Note)->setText(u" "_s);
        search();
        QVERIFY(!window->panAvvio->isVisible());
        QVERIFY(window->panContainer->isVisible());
        QCOMPARE(window->lblConta->text(), u"1"_s);
        // The instructor finds three lessons; the blank note filter adds the one of the grembiule.
        const QStringList lines = itemTexts(list());
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith(u"Forno a legna"_s));
        QVERIFY(lines[1].startsWith(u"Impasti"_s));
        // The two Impasti lessons give identical lines. The list is sorted by type, so they sit
        // between "Forno a legna" and "Pizza al forno".
        QCOMPARE(lines[1], lines[2]);
        // Lines use fixed-width fields: the type is padded with blanks before the date and start
        // time, and the list uses Courier New.
        QVERIFY(lines[3].startsWith(u"Pizza al forno                      Data: 03/02/2026  Ora inizio: 09:00"_s));
        QCOMPARE(window->lblTrovate->text(), u"Il presente riepilogo contiene 4 schede."_s);
        QVERIFY(window->list->txtTrova->hasFocus());
        QVERIFY(prompter.calls.isEmpty());
    }

    void emptyCourseAndQuickFindOnAnEmptyList()
    {
        LessonFixtures::writeCourse(course, {});
        open();
        // An empty course still switches to the result panel, with a count line of 0 schede.
        search();
        QCOMPARE(rowCount(list()), 0);
        QCOMPARE(window->lblTrovate->text(), u"Il presente riepilogo contiene 0 schede."_s);
        QTest::mouseClick(window->list->btnTrova, Qt::LeftButton);
        QCOMPARE(prompter.onlyMessage(), u"Ricerca non applicabile: la lista non contiene nessuna voce."_s);
        QCOMPARE(prompter.calls[0].kind, Kind::Plain);
    }

    void quickFindMovesOnRoundTheList()
    {
        open();
        search();
        window->list->txtTrova->setText(u"ESPOSITO"_s);
        QList<int> selected;
        // Each click moves to the next line containing the text, wrapping at the end. Rows 1, 2
        // and 3 hold Esposito's lessons, and row 0 does not, so the fourth click returns to 1.
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(window->list->btnTrova, Qt::LeftButton);
            selected << currentRow(list());
        }
        QCOMPARE(selected, (QList<int>{1, 2, 3, 1}));
    }

    void fileFailureStaysOnTheFilters()
    {
        QFile::remove(course);
        // Replacing the course with a directory makes the search fail. The archive-access message
        // is shown, the filter panel stays and the wait label is hidden again.
        QVERIFY(QDir().mkpath(course));
        open();
        search();
        QCOMPARE(prompter.onlyMessage(), Messages::archiveAccess());
        QCOMPARE(prompter.calls[0].kind, Kind::Plain);
        QVERIFY(window->panAvvio->isVisible());
        QVERIFY(!window->lblAttendere->isVisible());
    }

    // Only the lesson workspace's tag, compared after trimming, receives lessons. Any other tag
    // gets nothing, but the window still closes.
    void doubleClickHandsBackEveryLessonWithTheLine_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QList<qint64>>("numbers");
        QTest::newRow("lesson workspace: both, the later last") << u"corsi"_s << QList<qint64>{3, 4};
        QTest::newRow("blanks around the tag") << u" corsi "_s << QList<qint64>{3, 4};
        QTest::newRow("any other caller: nothing") << u"studenti"_s << QList<qint64>();
    }
    void doubleClickHandsBackEveryLessonWithTheLine()
    {
        QFETCH(QString, tag);
        QFETCH(QList<qint64>, numbers);
        open(tag);
        search();
        ::doubleClickRow(list(), 2);
        QCOMPARE(chosen.numbers, numbers);
        if (!numbers.isEmpty()) {
            QCOMPARE(chosen.lessons.last(), agenda().at(3));
            QCOMPARE(chosen.lessons.first(), agenda().at(2));
        }
        QVERIFY(!window->isVisible());
        QCOMPARE(rowCount(list()), 0);   // closing empties the list
        QVERIFY(prompter.calls.isEmpty());
    }

    void doubleClickOnAGoneFileClosesSilently()
    {
        open();
        search();
        QFile::remove(course);
        // The file is replaced after the search, so the double-click cannot reread it. The window
        // closes without a message and hands nothing back.
        QVERIFY(QDir().mkpath(course));
        ::doubleClickRow(list(), 0);
        QVERIFY(chosen.numbers.isEmpty());
        QVERIFY(!window->isVisible());
        QVERIFY(prompter.calls.isEmpty());
    }

    void printsTheListedLinesWithItsTitle()
    {
        PrintedList printed;
        prompter.onDocument = [&printed](const Report::Document &d) { printed.read(d); };
        open();
        // "forno" matches both "Pizza al forno" and "Forno a legna", so two lines are printed.
        search({{LessonRecord::Tipo, u"forno"_s}});
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, Kind::Print);
        QCOMPARE(printed.title, u"Riepilogo lezioni programmate"_s);
        QCOMPARE(printed.lines, itemTexts(list()));
        QCOMPARE(printed.lines.size(), 2);
    }
};

QTEST_MAIN(TestTrovaLezioniWindow)
#include "tst_trovalezioni_window.moc"
