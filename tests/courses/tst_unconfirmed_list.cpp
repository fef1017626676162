// The unconfirmed lessons: only a stored flag of exactly "No" (trimmed) lists a lesson, in file
// order; failures give a short or empty list without a message.
#include "courses/LessonSearch.h"
#include "courses/UnconfirmedList.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using LessonFixtures::lesson;

class TestUnconfirmedList : public QObject
{
    Q_OBJECT

private slots:
    // Each test function and each data row gets a fresh temporary program folder, which cleanup
    // removes again.
    void init() { m_folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    void onlyNoIsListedInFileOrder_data()
    {
        QTest::addColumn<QStringList>("flags");     // one lesson per flag, typed "L1", "L2", ...
        QTest::addColumn<QStringList>("listed");
        // Dates fall as the index rises, so a list sorted by date would come out reversed; only
        // the exact text "No" is listed.
        QTest::newRow("mixed, file order not by date")
            << QStringList{u"No"_s, u"Sì"_s, u"No"_s, u"No"_s} << QStringList{u"L1"_s, u"L3"_s, u"L4"_s};
        QTest::newRow("anything but No is not listed")
            << QStringList{u"no"_s, u"NO"_s, u""_s, u"N"_s, u"Si"_s, u" N"_s, u"No"_s} << QStringList{u"L7"_s};
        QTest::newRow("every lesson confirmed") << QStringList{u"Sì"_s, u"Sì"_s} << QStringList();
        QTest::newRow("empty course") << QStringList() << QStringList();
    }
    void onlyNoIsListedInFileOrder()
    {
        QFETCH(QStringList, flags);
        QFETCH(QStringList, listed);
        QList<Lesson> lessons;
        // Lesson i has type "L(i+1)", date 31 - i of January and its own flag from the row.
        for (qsizetype i = 0; i < flags.size(); ++i)
            lessons << lesson({u"L%1"_s.arg(i + 1), u"%1/01/2026"_s.arg(31 - i), u"09:00"_s, u"10:00"_s, u"Neri"_s,
                               {}, u"1"_s, {}, {}, flags[i]});
        const QString course = m_folder->file(u"Base.gcp"_s);
        LessonFixtures::writeCourse(course, lessons);
        // The path is passed with a leading blank, and the lesson must still be found for the rows
        // to match.
        const QStringList lines = UnconfirmedList::lines(u" "_s + course);
        QStringList types;
        for (const QString &line : lines)
            types << line.left(34).trimmed();
        QCOMPARE(types, listed);
        // The entries are the search's result lines.
        if (!lines.isEmpty()) {
            Record record(LessonRecord::kLayout);
            // For "L3", mid(1) gives "3", so index 2 is the first listed lesson; its line must
            // equal LessonSearch::resultLine.
            lessons[listed[0].mid(1).toInt() - 1].storeInto(record);
            QCOMPARE(lines[0], LessonSearch::resultLine(record));
        }
    }

    void missingOrUnreadableCourseGivesAnEmptyList()
    {
        QVERIFY(UnconfirmedList::lines(m_folder->file(u"Nuovo.gcp"_s)).isEmpty());
        // A folder named like a course file cannot be read as one and must still give an empty
        // list.
        const QString folder = m_folder->file(u"Cartella.gcp"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(UnconfirmedList::lines(folder).isEmpty());
    }

    void printTitleCarriesTheCourseName()
    {
        // The course name is trimmed before it goes into the title.
        QCOMPARE(UnconfirmedList::printTitle(u"  Pizzaiolo base "_s), u"Lezioni da confermare per Pizzaiolo base"_s);
    }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

QTEST_MAIN(TestUnconfirmedList)
#include "tst_unconfirmed_list.moc"
