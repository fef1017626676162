// The lesson search: which lessons the filters list (blank and trailing-blank filters included),
// their result lines and order, and the way back from a picked line to its lessons.
#include "core/ArchiveError.h"
#include "courses/LessonSearch.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using LessonFixtures::lesson;

namespace {

// The course every filter case searches. Types are distinct so a case names its lessons by type.
QList<Lesson> agenda()
{
    // The dates span 2025 and 2026, and two lessons share the instructor "Gennaro Esposito". The
    // first lesson's participants run over two lines joined by CR LF.
    return {
        lesson({u"Pizza al forno"_s, u"03/02/2026"_s, u"09:00"_s, u"12:00"_s, u"Gennaro Esposito"_s,
                u"Rossi Mario (cel. 333)\r\nVerdi Anna (cel. 334)"_s, u"2"_s, u"Aula 1"_s, u"nessuna"_s, u"No"_s}),
        lesson({u"Forno a legna"_s, u"10/03/2025"_s, u"14:00"_s, u"18:00"_s, u"Lucia Bianchi"_s,
                u"Neri Paolo (cel. 335)"_s, u"1"_s, u"Laboratorio"_s, u"portare il grembiule"_s, u"Sì"_s}),
        lesson({u"Impasti"_s, u"17/02/2025"_s, u"09:00"_s, u"11:00"_s, u"Gennaro Esposito"_s,
                u"Bianchi Rossella (cel. 336)"_s, u"1"_s, u"Aula 2"_s, u"è richiesta la divisa"_s, u"No"_s}),
        lesson({u"Cottura"_s, u"24/11/2025"_s, u"08:30"_s, u"10:00"_s, u"Marco Neri"_s, QString(), u"0"_s,
                u"Esterno"_s, u"COTTURA IN TEGLIA"_s, u"No"_s}),
    };
}

// Fills the filters in panel order from the first one. Filters not given stay empty.
LessonSearch::FilterTexts filters(const QStringList &texts)
{
    LessonSearch::FilterTexts f;
    for (qsizetype i = 0; i < texts.size(); ++i)
        f[size_t(i)] = texts[i];
    return f;
}

// The lesson types at the start of the lines, in the order listed.
QStringList typesOf(const QStringList &lines)
{
    // The type fills the first 34 columns of a result line (see resultLineColumns), so trimming
    // that slice recovers it.
    QStringList types;
    for (const QString &line : lines)
        types << line.left(34).trimmed();
    return types;
}

} // namespace

class TestLessonSearch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test starts from a fresh folder whose course "Base.gcp" holds the agenda. m_course
        // keeps its path.
        m_folder = std::make_unique<TempProgramFolder>();
        m_course = m_folder->file(u"Base.gcp"_s);
        LessonFixtures::writeCourse(m_course, agenda());
    }
    void cleanup() { m_folder.reset(); }

    // filterCount counts only the filters that hold more than blanks, so a row of blanks and tabs
    // counts as no filter at all.
    void filtersListTheirLessons_data()
    {
        // Filters in panel order: type, instructor, date, start time, participants, notes.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("filterCount");
        QTest::addColumn<QStringList>("listed");
        const QStringList all{u"Cottura"_s, u"Forno a legna"_s, u"Impasti"_s, u"Pizza al forno"_s};
        QTest::newRow("no filter: every lesson, sorted") << QStringList() << 0 << all;
        QTest::newRow("only blanks: no filter") << QStringList{u" "_s, u"  "_s, {}, {}, {}, u"\t"_s} << 0 << all;
        QTest::newRow("capitals find small letters") << QStringList{u"FORNO"_s} << 1
                                                     << QStringList{u"Forno a legna"_s, u"Pizza al forno"_s};
        QTest::newRow("small letters find capitals") << QStringList{{}, {}, {}, {}, {}, u"in teglia"_s} << 1
                                                     << QStringList{u"Cottura"_s};
        // The typed text is not trimmed: "forno " needs the blank after it, so it finds "Forno a
        // legna" but not "Pizza al forno", which ends in "forno". A leading blank works the same
        // way.
        QTest::newRow("trailing blank must occur with its blank") << QStringList{u"forno "_s} << 1
                                                                  << QStringList{u"Forno a legna"_s};
        QTest::newRow("leading blank is part of the text") << QStringList{u" forno"_s} << 1
                                                           << QStringList{u"Pizza al forno"_s};
        QTest::newRow("blank filter still matches: one real filter and a blank one")
            << QStringList{u"impasti"_s, {}, {}, {}, {}, u" "_s} << 1
            << QStringList{u"Cottura"_s, u"Forno a legna"_s, u"Impasti"_s};
        QTest::newRow("blank filter against a field without blanks")
            << QStringList{u"cottura"_s, {}, u" "_s} << 1 << QStringList{u"Cottura"_s};
        QTest::newRow("two filters: both must match")
            << QStringList{{}, u"esposito"_s, {}, {}, u"ross"_s} << 2
            << QStringList{u"Impasti"_s, u"Pizza al forno"_s};
        QTest::newRow("two filters, one missing") << QStringList{u"forno"_s, u"esposito"_s} << 2
                                                  << QStringList{u"Pizza al forno"_s};
        QTest::newRow("date: a month of any year") << QStringList{{}, {}, u"/02/"_s} << 1
                                                   << QStringList{u"Impasti"_s, u"Pizza al forno"_s};
        QTest::newRow("start time") << QStringList{{}, {}, {}, u"09:"_s} << 1
                                    << QStringList{u"Impasti"_s, u"Pizza al forno"_s};
        QTest::newRow("participants on a second line") << QStringList{{}, {}, {}, {}, u"verdi anna"_s} << 1
                                                       << QStringList{u"Pizza al forno"_s};
        // Case folding covers plain letters only. An accented small letter finds itself, but "È"
        // does not find "è".
        QTest::newRow("accented vowel: same letter found") << QStringList{{}, {}, {}, {}, {}, u"è rich"_s} << 1
                                                           << QStringList{u"Impasti"_s};
        QTest::newRow("accented capital does not find the small one")
            << QStringList{{}, {}, {}, {}, {}, u"È RICH"_s} << 1 << QStringList();
        // A character that a record cannot hold simply matches nothing; it raises no error.
        QTest::newRow("character no record can hold") << QStringList{u"forno\u4e2d"_s} << 1 << QStringList();
        QTest::newRow("nothing matches") << QStringList{u"calzone"_s} << 1 << QStringList();
    }
    void filtersListTheirLessons()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, filterCount);
        QFETCH(QStringList, listed);
        QCOMPARE(LessonSearch::Matcher(filters(typed)).filterCount(), filterCount);
        // The course path is padded with blanks, so search trims it. The filterCount comes from
        // Matcher, while the listed lessons come from the search itself.
        QCOMPARE(typesOf(LessonSearch::search(u"  "_s + m_course + u" "_s, filters(typed))), listed);
    }

    void resultLineColumns()
    {
        const QString course = m_folder->file(u"Righe.gcp"_s);
        LessonFixtures::writeCourse(course, {lesson({u"  Tecniche di stesura e formatura del disco di pasta"_s,
                                                     u" 3/2/2026 "_s, u"9:00"_s, u"12:30"_s,
                                                     u"Gennaro Esposito Della Valle Di Napoli"_s, {}, u" 123 "_s})});
        // "  Tecniche di stesura e formatura del disco di pasta" is trimmed and cut to 34
        // characters: "Tecniche di stesura e formatura de". " 3/2/2026 " is trimmed and padded to
        // 10 characters, "9:00" is padded to 5, and the instructor is cut to 30. The total " 123 "
        // is only trimmed.
        const QStringList lines = LessonSearch::search(course, {});
        // Type cut to 34, date and start time padded, instructor cut to 30, the total as it is.
        QCOMPARE(lines, QStringList{u"Tecniche di stesura e formatura de"
                                    u"  Data: 3/2/2026  "
                                    u"  Ora inizio: 9:00 "
                                    u"  Ora fine: 12:30"
                                    u"  Istruttore: Gennaro Esposito Della Valle D"
                                    u"  Tot. presenti: 123"_s});
    }

    void linesAreSortedWithOnlyAToZFolded()
    {
        // The lessons given only a type keep the fixture's empty texts for every other field.
        const QString course = m_folder->file(u"Ordine.gcp"_s);
        LessonFixtures::writeCourse(course, {lesson({u"bianca"_s, u"02/01/2026"_s}), lesson({u"Calzone"_s}),
                                             lesson({u"Bianca"_s, u"01/02/2025"_s}), lesson({u"alici"_s}),
                                             lesson({u"Ànfora"_s}), lesson({u"zucca"_s})});
        // Day first: 01/02/2025 before 02/01/2026; an accented capital after every plain letter.
        QCOMPARE(typesOf(LessonSearch::search(course, {})),
                 (QStringList{u"alici"_s, u"Bianca"_s, u"bianca"_s, u"Calzone"_s, u"zucca"_s, u"Ànfora"_s}));
    }

    // Searching a course that does not exist creates the file and lists nothing. The count text
    // uses the plural "schede" for 0.
    void emptyCourseGivesAnEmptyList()
    {
        const QString course = m_folder->file(u"Vuoto.gcp"_s);
        QVERIFY(LessonSearch::search(course, {}).isEmpty());
        QVERIFY(QFile::exists(course));
        QCOMPARE(LessonSearch::countText(0), u"Il presente riepilogo contiene 0 schede."_s);
    }

    // A folder in place of the course file makes search throw ArchiveError. LessonExport::readRows
    // stays silent in the same case.
    void unreadableCourseIsAnArchiveError()
    {
        const QString course = m_folder->file(u"Cartella.gcp"_s);
        QVERIFY(QDir().mkpath(course));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, LessonSearch::search(course, {}));
    }

    // The numbers are 1-based positions in the rewritten course. After the swap the order is Pizza
    // al forno, Impasti, Forno a legna, Cottura and then the twin, so Cottura is 4 and Impasti is
    // 2 and 5.
    void pickedLineShowsEveryLessonWithIt_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("one lesson") << u"Cottura"_s << QList<int>{4};
        QTest::newRow("two equal lines: both, the later last") << u"Impasti"_s << QList<int>{2, 5};
        QTest::newRow("no such line") << u"Calzone"_s << QList<int>();
    }
    void pickedLineShowsEveryLessonWithIt()
    {
        QFETCH(QString, picked);
        QFETCH(QList<int>, shown);
        QList<Lesson> lessons = agenda();
        // Lesson 5 gives the same line as lesson 2 (the instructor differs past 30 columns) but
        // holds other notes and participants.
        lessons.swapItemsAt(1, 2);
        Lesson twin = lessons[1];
        // "Gennaro Esposito" has 16 characters. With 20 blanks after it, "secondo" starts at
        // column 37, past the 30 columns the line keeps, so both Impasti lessons give the same
        // line.
        twin[LessonRecord::Istruttore] = u"Gennaro Esposito"_s + QString(20, u' ') + u"secondo"_s;
        twin[LessonRecord::Note] = u"la seconda"_s;
        twin[LessonRecord::Confermata] = u"Sì"_s;
        lessons << twin;
        LessonFixtures::writeCourse(m_course, lessons);

        const QStringList lines = LessonSearch::search(m_course, {});
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [&](const QString &l) { return l.startsWith(picked); });
        // When no line starts with the picked type, the type itself is passed. "Calzone" then
        // matches no line and shows no lesson.
        const QString pickedLine = line == lines.end() ? picked : *line;
        QList<int> numbers;
        // The line is padded with blanks, so showLessonsWithLine trims it before comparing. The
        // callback receives each matching lesson with its 1-based number, in file order.
        LessonSearch::showLessonsWithLine(m_course, QString(u"  "_s + pickedLine + u"   "_s), [&](int number, const Lesson &l) {
            numbers << number;
            QCOMPARE(l, lessons[number - 1]);
        });
        QCOMPARE(numbers, shown);
    }

    void printTitle() { QCOMPARE(LessonSearch::printTitle(), u"Riepilogo lezioni programmate"_s); }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
    QString m_course;
};

QTEST_MAIN(TestLessonSearch)
#include "tst_lesson_search.moc"
