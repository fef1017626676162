// The unconfirmed lessons window: filled as it opens, in file order; quick find, printing with the
// course name, and the lesson a double-clicked line hands back.
#include "tests/support/WindowFixture.h"
#include "tests/ui/courses/LessonWindowFixtures.h"
#include "ui/courses/DaConfermare.h"
#include "ui/widgets/QuickFindBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using namespace Qt::StringLiterals;
using LessonFixtures::lesson;
using Kind = FakePrompter::Kind;

namespace {

// Five lessons in file order, with the confirmation flag last. Only the two marked "No" are
// expected in the list. "Forno a legna" is marked "Sì", and "Cottura", with a blank flag, is left
// out too. The Impasti pair sits at indexes 2 and 3, so the window hands them back as lesson
// numbers 3 and 4.
QList<Lesson> agenda()
{
    return {
        lesson({u"Pizza al forno"_s, u"03/02/2026"_s, u"09:00"_s, u"12:00"_s, u"Gennaro Esposito"_s, {}, u"1"_s, {},
                {}, u"No"_s}),
        lesson({u"Forno a legna"_s, u"10/03/2025"_s, u"14:00"_s, u"18:00"_s, u"Lucia Bianchi"_s, {}, u"0"_s, {}, {},
                u"Sì"_s}),
        lesson({u"Impasti"_s, u"17/02/2025"_s, u"09:00"_s, u"11:00"_s, u"Gennaro Esposito"_s, {}, u"0"_s, {},
                u"da confermare"_s, u"No"_s}),
        // Confirmed, with the same line as the lesson before it, stored later.
        lesson({u"Impasti"_s, u"17/02/2025"_s, u"09:00"_s, u"11:00"_s, u"Gennaro Esposito"_s, {}, u"0"_s, {},
                u"confermata"_s, u"Sì"_s}),
        lesson({u"Cottura"_s, u"01/01/2025"_s, u"08:00"_s, u"10:00"_s, u"Marco Neri"_s, {}, u"0"_s, {}, {}, {}}),
    };
}

} // namespace

class TestDaConfermareWindow : public QObject, private WindowFixture<DaConfermare>
{
    Q_OBJECT

private:
    // Path of the course file written fresh for each test by init().
    QString course;
    // Collects the lesson numbers and records the window hands back on a double-click. It is reset
    // in init() so no test sees an earlier one's choices.
    ChosenLessons chosen;

    QListView *list() const { return window->list->lstRecords; }

    // The listener is attached after build() creates the window and before it is shown, so every
    // hand-back from that window is caught.
    void open(const QString &courseName = u"Pizzaiolo base"_s)
    {
        build(course, courseName);
        chosen.listenTo(*window);
        showAndActivate(*window);
    }

private slots:
    void init()
    {
        start();
        // Course file recreated per test, because some tests overwrite it or replace it with a
        // directory.
        chosen = {};
        course = folder->file(u"Pizzaiolo base.gcp"_s);
        LessonFixtures::writeCourse(course, agenda());
    }
    void cleanup() { finish(); }

    void opensFilledInFileOrder()
    {
        open();
        QCOMPARE(window->objectName(), u"frmDaConfermare"_s);
        QCOMPARE(window->windowTitle(), u" Riepilogo lezioni da confermare"_s);
        QCOMPARE(window->list->lblRigo03->text(), u"Fare doppio clic su una voce in elenco per richiamare la scheda"_s);
        const QStringList lines = itemTexts(list());
        // Two lines, because only the lessons flagged "No" are listed, in the order the file
        // stores them.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(u"Pizza al forno"_s));
        QVERIFY(lines[1].startsWith(u"Impasti"_s));
        QVERIFY(window->list->txtTrova->hasFocus());
        QCOMPARE(window->btnChiudi->text(), u"Chiudi"_s);
        QCOMPARE(window->btnStampa->text(), u"Stampa"_s);
        QVERIFY(prompter.calls.isEmpty());
    }

    void everyLessonConfirmedGivesAnEmptyList()
    {
        // Leaves only the confirmed "Forno a legna" lesson, so nothing qualifies for the list.
        LessonFixtures::writeCourse(course, {agenda().at(1)});
        open();
        QCOMPARE(rowCount(list()), 0);
        window->list->txtTrova->setText(u"forno"_s);
        QTest::mouseClick(window->list->btnTrova, Qt::LeftButton);
        // Quick find on an empty list answers with a plain message instead of searching.
        QCOMPARE(prompter.onlyMessage(), u"Ricerca non applicabile: la lista non contiene nessuna voce."_s);
        QCOMPARE(prompter.calls[0].kind, Kind::Plain);
    }

    void unreadableCourseGivesAnEmptyListSilently()
    {
        // A directory at the course path makes reading fail. The window must still open with an
        // empty list and no message.
        QFile::remove(course);
        QVERIFY(QDir().mkpath(course));
        open();
        QCOMPARE(rowCount(list()), 0);
        QVERIFY(prompter.calls.isEmpty());
    }

    void doubleClickHandsBackTheLastLessonWithTheLine()
    {
        // Row 1 is the Impasti line. Both stored lessons with that line come back, the later one
        // last, and the window closes and empties its list.
        open();
        ::doubleClickRow(list(), 1);
        // The confirmed twin stored later is the one left on the workspace.
        QCOMPARE(chosen.numbers, (QList<qint64>{3, 4}));
        QCOMPARE(chosen.lessons.last()[LessonRecord::Note], u"confermata"_s);
        QVERIFY(!window->isVisible());
        QCOMPARE(rowCount(list()), 0);
        QVERIFY(prompter.calls.isEmpty());
    }

    void printTitleCarriesTheCourseName()
    {
        PrintedList printed;
        prompter.onDocument = [&printed](const Report::Document &d) { printed.read(d); };
        // The blanks around the name are trimmed in the printed title. The printed lines must
        // match what the list shows.
        open(u"  Pizzaiolo base "_s);
        QTest::mouseClick(window->btnStampa, Qt::LeftButton);
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].kind, Kind::Print);
        QCOMPARE(printed.reportName, u"Riepilogo lezioni da confermare"_s);
        QCOMPARE(printed.title, u"Lezioni da confermare per Pizzaiolo base"_s);
        QCOMPARE(printed.lines, itemTexts(list()));
    }
};

QTEST_MAIN(TestDaConfermareWindow)
#include "tst_daconfermare_window.moc"
