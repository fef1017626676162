// Save, first, previous, next and last of the lesson workspace on a course file.
#include "core/ArchiveError.h"
#include "courses/LessonArchive.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Qt::StringLiterals;
using Outcome = LessonArchive::Outcome;
using Arrow = RecordBrowse::Arrow;

using LessonFixtures::bytesOf;
using LessonFixtures::fill;
using LessonFixtures::lesson;

namespace {

// The message navigation returns when the course file holds no records; the missing-file test
// compares against the same text, so both paths must produce it identically.
const QString kEmpty = u"L'archivio non contiene nessuna scheda."_s;

// Names a navigation step inside data-driven rows; the metatype declaration below lets it be used
// as a QTest column type.
enum class Action { First, Previous, Next, Last };

// Maps each Action to the matching RecordBrowse arrow and passes the course path and on-screen
// label unchanged to LessonArchive::go, so every row goes through the real entry point.
Outcome run(Action action, const QString &course, const QString &label)
{
    switch (action) {
    case Action::First: return LessonArchive::go(Arrow::First, course, label);
    case Action::Previous: return LessonArchive::go(Arrow::Previous, course, label);
    case Action::Next: return LessonArchive::go(Arrow::Next, course, label);
    case Action::Last: return LessonArchive::go(Arrow::Last, course, label);
    }
    // Reached only for a value outside the four enumerators, giving a default-constructed Outcome.
    return {};
}

} // namespace

// Needed so QTest::addColumn<Action> and QFETCH can store and read Action values in the data
// table.
Q_DECLARE_METATYPE(Action)

class TestLessonArchive : public QObject
{
    Q_OBJECT

private slots:
    // Each row fills a course with the given number of records, then applies one arrow starting
    // from a label, where an empty label stands for a lesson not yet stored. Example "next from
    // 1": three records and label "1" show record 2 and set the label to "2". At either end the
    // arrow shows nothing and keeps the label. On an empty file, Next empties the label, Previous
    // keeps it, and Previous from "1" gives no message at all.
    void navigation_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("shown");       // record number shown, 0 for none
        QTest::addColumn<QString>("labelAfter");
        QTest::addColumn<QString>("message");
        // A null QString stands for no message, which QCOMPARE keeps distinct from kEmpty.
        const QString none;
        const QString empty = kEmpty;
        QTest::newRow("first of three") << 3 << Action::First << u""_s << 1 << u"1"_s << none;
        QTest::newRow("first, empty") << 0 << Action::First << u"2"_s << 0 << u"2"_s << empty;
        QTest::newRow("last of three") << 3 << Action::Last << u"1"_s << 3 << u"3"_s << none;
        QTest::newRow("last, empty") << 0 << Action::Last << u""_s << 0 << u""_s << empty;
        QTest::newRow("next from new") << 3 << Action::Next << u""_s << 1 << u"1"_s << none;
        QTest::newRow("next from 1") << 3 << Action::Next << u"1"_s << 2 << u"2"_s << none;
        QTest::newRow("next on the last does nothing") << 3 << Action::Next << u"3"_s << 0 << u"3"_s << none;
        QTest::newRow("next, empty, label emptied") << 0 << Action::Next << u"4"_s << 0 << u""_s << empty;
        QTest::newRow("next from new, empty") << 0 << Action::Next << u""_s << 0 << u""_s << empty;
        QTest::newRow("previous from new") << 3 << Action::Previous << u""_s << 1 << u"1"_s << none;
        QTest::newRow("previous from 3") << 3 << Action::Previous << u"3"_s << 2 << u"2"_s << none;
        QTest::newRow("previous on 1 does nothing") << 3 << Action::Previous << u"1"_s << 0 << u"1"_s << none;
        QTest::newRow("previous on 1, empty, says nothing") << 0 << Action::Previous << u"1"_s << 0 << u"1"_s << none;
        QTest::newRow("previous, empty, label stays") << 0 << Action::Previous << u"2"_s << 0 << u"2"_s << empty;
        QTest::newRow("one record, next from new") << 1 << Action::Next << u""_s << 1 << u"1"_s << none;
        QTest::newRow("one record, next on it") << 1 << Action::Next << u"1"_s << 0 << u"1"_s << none;
    }

    // For record N the lesson shown must equal the fixture lesson named "Lezione N", so fill must
    // write those names in file order; failed must stay false even where nothing is shown.
    void navigation()
    {
        QFETCH(int, records);
        QFETCH(Action, action);
        QFETCH(QString, label);
        QFETCH(int, shown);
        QFETCH(QString, labelAfter);
        QFETCH(QString, message);
        TempProgramFolder folder;
        const QString course = folder.file(u"Base.gcp"_s);
        // Zero records leaves a course file with no records, which the "empty" rows rely on.
        fill(course, records);

        const Outcome out = run(action, course, label);
        QVERIFY(!out.failed);
        QCOMPARE(out.label, labelAfter);
        QCOMPARE(out.message, message);
        // has_value must match shown > 0, so rows with 0 also check that no record comes back.
        QCOMPARE(out.shown.has_value(), shown > 0);
        if (shown) {
            QCOMPARE(out.shown->number, shown);
            QCOMPARE(out.shown->values, lesson(u"Lezione "_s + QString::number(shown)));
        }
    }

    // Browsing a course path that does not exist must give the empty-archive message and leave a
    // zero-byte file at that path.
    void browsingAMissingCourseFileCreatesItEmpty()
    {
        TempProgramFolder folder;
        const QString course = folder.file(u"Sparito.gcp"_s);
        QCOMPARE(LessonArchive::go(Arrow::First, course, u""_s).message, kEmpty);
        QVERIFY(QFileInfo::exists(course));
        QCOMPARE(QFileInfo(course).size(), qint64(0));
    }

    // Labels that cannot address a record: "9" when only three records exist, and texts that are
    // not whole numbers. Each must fail, show no record and keep the label.
    void failures_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("label");
        QTest::newRow("previous past the end") << Action::Previous << u"9"_s;
        QTest::newRow("next on a damaged label") << Action::Next << u"x"_s;
        QTest::newRow("previous on a damaged label") << Action::Previous << u"2a"_s;
    }

    void failures()
    {
        QFETCH(Action, action);
        QFETCH(QString, label);
        TempProgramFolder folder;
        const QString course = folder.file(u"Base.gcp"_s);
        fill(course, 3);
        const Outcome out = run(action, course, label);
        QVERIFY(out.failed);
        QVERIFY(!out.shown);
        // The label comes back exactly as passed, so the screen keeps what was typed there.
        QCOMPARE(out.label, label);
    }

    // The file was never filled and the folder is read-only before the first browse; go must fail
    // with a null message, unlike the empty-archive case, which carries kEmpty.
    void browsingInReadOnlyFolderFails()
    {
        TempProgramFolder folder;
        folder.makeReadOnly();
        const Outcome out = LessonArchive::go(Arrow::First, folder.file(u"Base.gcp"_s), u""_s);
        QVERIFY(out.failed);
        QCOMPARE(out.message, QString());
    }

    // An empty label appends: with two records the typed lesson becomes record 3, the label
    // becomes "3" and no record is shown. Saving again with that label and the version from the
    // first outcome must overwrite record 3 in place rather than append.
    void saveAppendsThenOverwrites()
    {
        TempProgramFolder folder;
        const QString course = folder.file(u"Base.gcp"_s);
        fill(course, 2);
        const QByteArray before = bytesOf(course);

        Lesson typed = lesson(u"Stesura e formatura"_s);
        const Outcome first = LessonArchive::save(course, u""_s, typed);
        QVERIFY(!first.failed);
        QCOMPARE(first.label, u"3"_s);
        QCOMPARE(first.message, u"La scheda corrente è stata inserita in archivio."_s);
        QVERIFY(!first.shown);

        // Ticking the confirmation flag changes the record, so the second save has different bytes
        // to write.
        typed[LessonRecord::Confermata] = LessonRecord::confirmedText(true);
        // The version from the first outcome goes back together with the label it came with.
        const Outcome second = LessonArchive::save(course, first.label, typed, first.version);
        QVERIFY(!second.failed);
        QCOMPARE(second.label, u"3"_s);
        QCOMPARE(second.message,
                 u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s);

        const QByteArray after = bytesOf(course);
        // Each record takes 5897 bytes, so three records make 17691 bytes; the first two must
        // match the file as it was before, and the third must equal typed.toBytes().
        QCOMPARE(after.size(), 3 * 5897);
        QCOMPARE(after.left(before.size()), before);
        QCOMPARE(after.mid(2 * 5897), typed.toBytes());
        // Bytes 5894 to 5896 of record 3 are its Confermata field and must hold the ticked-flag
        // bytes written by the second save.
        QCOMPARE(after.mid(2 * 5897 + 5894, 3), QByteArray("\x53\xec\x00", 3));
        QCOMPARE(LessonArchive::read(course, 3), typed);
    }

    // A zero-byte file counts as a course with no records: a label of blanks only saves as record
    // 1, and the file grows to exactly one record.
    void saveIntoEmptyCourseIsRecordOne()
    {
        TempProgramFolder folder;
        const QString course = folder.file(u"Base.gcp"_s);
        QFile created(course);
        QVERIFY(created.open(QIODevice::WriteOnly));
        created.close();
        const Outcome out = LessonArchive::save(course, u"  "_s, lesson(u"Forno e cottura"_s));
        QCOMPARE(out.label, u"1"_s);
        QCOMPARE(QFileInfo(course).size(), qint64(5897));
    }

    // Overwriting record 2 of three may change only bytes 5897 to 11793; records 1 and 3 are
    // compared byte for byte with their previous contents.
    void overwriteLeavesOtherRecordsAlone()
    {
        TempProgramFolder folder;
        const QString course = folder.file(u"Base.gcp"_s);
        fill(course, 3);
        const QByteArray before = bytesOf(course);
        // The version is built from the texts of record 2 as currently stored, the same kind of
        // value a prior load would return.
        QVERIFY(!LessonArchive::save(course, u"2"_s, lesson(u"Igiene"_s),
                                     RecordVersion(LessonArchive::read(course, 2).texts))
                     .failed);
        const QByteArray after = bytesOf(course);
        QCOMPARE(after.left(5897), before.left(5897));
        QCOMPARE(after.mid(2 * 5897), before.mid(2 * 5897));
        QCOMPARE(LessonArchive::read(course, 2)[LessonRecord::Tipo], u"Igiene"_s);
    }

    // Duplicate on screen: a stored lesson, its label emptied, another date; Salva appends a copy.
    void duplicateThenSave()
    {
        TempProgramFolder folder;
        const QString course = folder.file(u"Base.gcp"_s);
        fill(course, 2);
        // Record 1 is shown and its date changed; saving with an empty label must append record 3
        // and leave record 1 untouched.
        const Outcome shown = LessonArchive::go(Arrow::First, course, u""_s);
        Lesson copy = shown.shown->values;
        copy[LessonRecord::Data] = u"17/03/2026"_s;
        const Outcome saved = LessonArchive::save(course, u""_s, copy);
        QCOMPARE(saved.label, u"3"_s);
        QCOMPARE(LessonArchive::read(course, 1), lesson(u"Lezione 1"_s));
        const Lesson stored = LessonArchive::read(course, 3);
        QCOMPARE(stored, copy);
        // Partecipanti must survive the round trip; the fixture gives the same Partecipanti
        // whatever name it is passed, so lesson("x") serves as the reference.
        QCOMPARE(stored[LessonRecord::Partecipanti], lesson(u"x"_s)[LessonRecord::Partecipanti]);
    }

    // Every row must fail with a null message and leave the file unchanged: a read-only folder for
    // a new or a stored lesson, a label that is not a number, a label past the two records, and
    // "0", since records are numbered from 1.
    void saveFailures_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("read-only folder, new") << u""_s << true;
        QTest::newRow("read-only folder, stored") << u"1"_s << true;
        QTest::newRow("damaged label") << u"uno"_s << false;
        QTest::newRow("label past the end") << u"5"_s << false;
        QTest::newRow("label zero") << u"0"_s << false;
    }

    void saveFailures()
    {
        QFETCH(QString, label);
        QFETCH(bool, readOnly);
        TempProgramFolder folder;
        const QString course = folder.file(u"Base.gcp"_s);
        fill(course, 2);
        const QByteArray before = bytesOf(course);
        if (readOnly)
            folder.makeReadOnly();
        const Outcome out = LessonArchive::save(course, label, lesson(u"Nuova"_s));
        QVERIFY(out.failed);
        // On failure the label is handed back as passed, and bytesOf below compares the whole
        // file, so not a single byte may be written.
        QCOMPARE(out.label, label);
        QCOMPARE(out.message, QString());
        QCOMPARE(bytesOf(course), before);
    }

    // One field at a time is blanked. Tipo, Data, OraInizio, OraFine and Istruttore each produce
    // their own field name and warning; Partecipanti and Totale may be left blank.
    void mandatoryFields_data()
    {
        QTest::addColumn<int>("emptied");     // a field index, or -1
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("warning");
        QTest::newRow("complete") << -1 << QString() << QString();
        QTest::newRow("Tipo") << int(LessonRecord::Tipo) << u"Tipo"_s
                              << u"Attenzione: per salvare la scheda è necessario indicare il tipo di lezione."_s;
        QTest::newRow("Data") << int(LessonRecord::Data) << u"Data"_s
                              << u"Attenzione: per salvare la scheda è necessario indicare la data della lezione."_s;
        QTest::newRow("OraInizio") << int(LessonRecord::OraInizio) << u"OraInizio"_s
                                   << u"Attenzione: per salvare la scheda è necessario indicare l'ora di inizio lezione."_s;
        QTest::newRow("OraFine") << int(LessonRecord::OraFine) << u"OraFine"_s
                                 << u"Attenzione: per salvare la scheda è necessario indicare l'ora di fine lezione."_s;
        QTest::newRow("Istruttore") << int(LessonRecord::Istruttore) << u"Istruttore"_s
                                    << u"Attenzione: per salvare la scheda è necessario indicare il nome dell'istruttore."_s;
        QTest::newRow("Partecipanti is free") << int(LessonRecord::Partecipanti) << QString() << QString();
        QTest::newRow("Totale is free") << int(LessonRecord::Totale) << QString() << QString();
    }

    void mandatoryFields()
    {
        QFETCH(int, emptied);
        QFETCH(QString, field);
        QFETCH(QString, warning);
        Lesson l = lesson(u"Impasti"_s);
        if (emptied >= 0)
            l.texts[size_t(emptied)] = u" \t "_s;
        const auto missing = LessonArchive::missingMandatory(l);
        QCOMPARE(missing.has_value(), !field.isEmpty());
        if (missing) {
            QCOMPARE(missing->field, field);
            QCOMPARE(missing->message, warning);
        }
    }

    // With several fields missing, missingMandatory reports only the first in a fixed order: Tipo
    // first, then, once Tipo and OraInizio are set, Data rather than OraFine.
    void firstMissingInOrder()
    {
        Lesson l;
        l[LessonRecord::Istruttore] = u"Esposito"_s;
        QCOMPARE(LessonArchive::missingMandatory(l)->field, u"Tipo"_s);
        l[LessonRecord::Tipo] = u"Impasti"_s;
        l[LessonRecord::OraInizio] = u"0:00"_s;
        QCOMPARE(LessonArchive::missingMandatory(l)->field, u"Data"_s);
    }

    // With one record, index 2 is past the end and 0 is before the first record, so read must
    // throw ArchiveError for both instead of returning a lesson.
    void readOutsideTheFileThrows()
    {
        TempProgramFolder folder;
        const QString course = folder.file(u"Base.gcp"_s);
        fill(course, 1);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, LessonArchive::read(course, 2));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, LessonArchive::read(course, 0));
    }

    // The exact texts are checked, including the "\n\r\n\r" sequence between the two sentences of
    // the ready message.
    void duplicateMessages()
    {
        QCOMPARE(LessonArchive::duplicateNeedsStoredRecordMessage(),
                 u"Attenzione: la duplicazione di una scheda può avvenire soltanto se questa è già stata "
                 u"inserita in archivio."_s);
        QCOMPARE(LessonArchive::duplicateReadyMessage(),
                 u"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine "
                 u"premere Salva per inserire la scheda in archivio."_s);
    }
};

// QTEST_MAIN creates the application object and runs every private slot; the .moc include supplies
// Q_OBJECT's meta code for a class defined in a .cpp file.
QTEST_MAIN(TestLessonArchive)
#include "tst_lessonarchive.moc"
