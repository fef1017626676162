// Save, first, previous, next and last of the trainee workspace on "Archivio_Studenti.pro".
#include "students/PhotoFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/StoredVersion.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Qt::StringLiterals;
using Outcome = StudentArchive::Outcome;
using Arrow = RecordBrowse::Arrow;

namespace {

// The messages for an insert, an update and an empty archive; outcomes are compared with them
// exactly.
const QString kInserted = u"La scheda corrente è stata inserita in archivio."_s;
const QString kUpdated = u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s;
const QString kEmpty = u"L'archivio non contiene nessuna scheda."_s;

// The five actions a data row can name; run maps each one to its call.
enum class Action { Save, First, Previous, Next, Last };

// Runs the action with label as the position label. Each save here stores a trainee named Nuovo
// with the default picture and passes no stored version.
Outcome run(Action action, const QString &label)
{
    switch (action) {
    case Action::Save:
        return StudentArchive::save(label, StudentFixtures::trainee(u"Nuovo"_s), StudentFixtures::picture());
    case Action::First: return StudentArchive::go(Arrow::First, label);
    case Action::Previous: return StudentArchive::go(Arrow::Previous, label);
    case Action::Next: return StudentArchive::go(Arrow::Next, label);
    case Action::Last: return StudentArchive::go(Arrow::Last, label);
    }
    // Reached only for a value outside the enum; it returns a default Outcome.
    return {};
}

// The version of trainee k as stored now, as the workspace showing it would expect.
RecordVersion version(qint64 k)
{
    // An update passes this as the last argument of save, so the version matches the record as it
    // was shown.
    return storedVersion(StudentRecord::path(), StudentRecord::kLayout, k);
}

QString nameOf(const Outcome &out)
{
    // out.shown must hold a record; callers use this only on outcomes that show one.
    return out.shown->values[QLatin1StringView("Studente")];
}

} // namespace

// Lets Action be a column type in the QTest data tables.
Q_DECLARE_METATYPE(Action)

class TestStudentArchive : public QObject
{
    Q_OBJECT

private slots:
    // An empty label inserts a record, here into an archive not yet on disk.
    void insertIntoMissingArchive()
    {
        TempProgramFolder folder;
        const QImage photo = StudentFixtures::picture(Qt::blue);
        const Outcome out = StudentArchive::save(u""_s, StudentFixtures::trainee(u"Rossi Mario"_s), photo);
        QVERIFY(!out.failed);
        QCOMPARE(out.label, u"1"_s);
        QCOMPARE(out.message, kInserted);
        QVERIFY(!out.shown); // the screen keeps what was typed
        // The new file holds one record of 3389 bytes, and the photo is stored under number 1.
        QCOMPARE(QFileInfo(StudentRecord::path()).size(), 3389);
        QVERIFY(!PhotoFile::read(1).isNull());
    }

    void insertIntoArchiveOfN_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("one record") << 1;
        QTest::newRow("four records") << 4;
    }

    void insertIntoArchiveOfN()
    {
        QFETCH(int, n);
        TempProgramFolder folder;
        StudentFixtures::fillArchive(n);
        const QByteArray before = StudentFixtures::archiveBytes();

        // A label of blanks only counts as empty, so the save inserts record n + 1.
        const Outcome out = StudentArchive::save(u"  "_s, StudentFixtures::trainee(u"Ultimo"_s), StudentFixtures::picture());
        QCOMPARE(out.label, QString::number(n + 1));
        const QByteArray after = StudentFixtures::archiveBytes();
        QCOMPARE(after.size(), (n + 1) * 3389);
        // The insert appends: every byte of the old records is unchanged.
        QCOMPARE(after.left(before.size()), before);
        QCOMPARE(nameOf(StudentArchive::go(Arrow::Last, u""_s)), u"Ultimo"_s);
    }

    // Past 2^31 trainees the photo still goes under the record's own number.
    void photoOfARecordBeyondTwoBillion()
    {
        TempProgramFolder folder;
        // There are 2^31 + 3 records, so the last record number is larger than a 32-bit int can
        // hold; the label and the photo name must carry the number in full.
        constexpr qint64 kRecords = (qint64(1) << 31) + 3;
        {
            QFile sparse(StudentRecord::path());
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            if (!sparse.resize(kRecords * StudentRecord::kSize)) // sparse: no disk space is used
                QSKIP("this file system cannot hold a file of 7 TiB");
        }
        // The label names record 2147483650, the last one in the file, so this save is an update.
        const QString label = QString::number(kRecords - 1);
        const Outcome out = StudentArchive::save(label, StudentFixtures::trainee(u"Bianchi"_s),
                                                 StudentFixtures::picture(Qt::green),
                                                 storedVersion(StudentRecord::path(), StudentRecord::kLayout, kRecords - 1));
        QVERIFY(!out.failed);
        QCOMPARE(out.label, label);
        QVERIFY(QFileInfo::exists(PhotoFile::path(kRecords - 1)));
        // The photo name ends with the full number exactly as it appears in the label.
        QVERIFY(PhotoFile::path(kRecords - 1).endsWith(u"/Scheda_Studente_"_s + label + u".jpg"_s));
    }

    void updateRewritesExactlyOneRecord()
    {
        TempProgramFolder folder;
        StudentFixtures::fillArchive(3);
        const QByteArray before = StudentFixtures::archiveBytes();

        StudentValues changed = StudentFixtures::trainee(u"Bianchi"_s);
        changed[QLatin1StringView("Note")] = u"aggiornata"_s;
        // The label " 2 " is trimmed to 2, and version(2) is the state of record 2 as just stored,
        // so the update is accepted.
        const Outcome out = StudentArchive::save(u" 2 "_s, changed, StudentFixtures::picture(Qt::green), version(2));
        QVERIFY(!out.failed);
        QCOMPARE(out.label, u"2"_s);
        QCOMPARE(out.message, kUpdated);

        const QByteArray after = StudentFixtures::archiveBytes();
        QCOMPARE(after.size(), before.size());
        // Records 1 and 3 keep every byte; only bytes 3389 to 6777, which hold record 2, differ.
        QCOMPARE(after.left(3389), before.left(3389));
        QCOMPARE(after.mid(2 * 3389), before.mid(2 * 3389));
        QVERIFY(after.mid(3389, 3389) != before.mid(3389, 3389));
        // Next from record 1 shows record 2 again, with the new values and the green photo.
        const Outcome shown = StudentArchive::go(Arrow::Next, u"1"_s);
        QCOMPARE(shown.shown->values, changed);
        QCOMPARE(shown.picture->pixelColor(5, 5).green() > 200, true);
    }

    void saveOnFullDisk_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("room"); // bytes the archive may hold while the disk is "full"
        // The limit sits 1200 bytes past the three records, so an insert can write part of its
        // 3389 bytes before the limit stops it.
        QTest::newRow("insertion, part of a record fits") << u""_s << 3 * 3389 + 1200;
        // The limit equals the size of the three records, so the insert cannot write one byte.
        QTest::newRow("insertion, not one byte fits") << u""_s << 3 * 3389;
        // Record 2 starts at byte 3389, so the limit falls 700 bytes into it and the update can
        // overwrite only part of it.
        QTest::newRow("update of record 2, part of it fits") << u"2"_s << 3389 + 700;
    }

    // The disk fills up during the save: the archive access failure, the archive as it was, no
    // photo written, the label as it was; the next save once there is room goes where it should.
    void saveOnFullDisk()
    {
        QFETCH(QString, label);
        QFETCH(int, room);
        TempProgramFolder folder;
        StudentFixtures::fillArchive(3);
        const QByteArray before = StudentFixtures::archiveBytes();
        // Photo 2 is removed first, so if the file exists after the failure, the failed update
        // wrote it.
        QVERIFY(QFile::remove(PhotoFile::path(2)));
        const QImage photo = StudentFixtures::picture(Qt::green);

        // An insert passes no version. The update passes record 2's version, which is reused for
        // the retry because the failed save leaves the record as it was.
        const RecordVersion loaded = label.isEmpty() ? RecordVersion() : version(2);
        Outcome out;
        {
            // The limit holds only inside this block; it is lifted before the checks and the
            // retry.
            FileSizeLimit full(room);
            QVERIFY(full.isSet());
            out = StudentArchive::save(label, StudentFixtures::trainee(u"Nuovo"_s), photo, loaded);
        }
        QVERIFY(out.failed);
        QCOMPARE(out.label, label);
        QCOMPARE(out.message, QString());
        QCOMPARE(StudentFixtures::archiveBytes(), before);
        // The photo would go under number 4 for the insert and under 2 for the update.
        QVERIFY(!QFile::exists(PhotoFile::path(label.isEmpty() ? 4 : 2)));

        // With room again, the same save must land where the failed one would have: record 4 for
        // the insert, record 2 for the update, with the file exactly three or four records long.
        const Outcome again = StudentArchive::save(label, StudentFixtures::trainee(u"Nuovo"_s), photo, loaded);
        QVERIFY(!again.failed);
        QCOMPARE(again.label, label.isEmpty() ? u"4"_s : label);
        const QByteArray after = StudentFixtures::archiveBytes();
        QCOMPARE(after.size(), label.isEmpty() ? 4 * 3389 : 3 * 3389);
        // Next from 3 reaches the new fourth record, and Next from 1 reaches the updated second
        // one.
        QCOMPARE(nameOf(StudentArchive::go(Arrow::Next, label.isEmpty() ? u"3"_s : u"1"_s)), u"Nuovo"_s);
    }

    void moves_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("labelAfter");
        QTest::addColumn<int>("shown"); // record number shown, 0 for none
        QTest::addColumn<QString>("message");

        // E stands for the empty-archive message and N for no message, which keeps the rows short.
        const QString E = kEmpty;
        const QString N;
        QTest::newRow("first, empty") << 0 << Action::First << u""_s << u""_s << 0 << E;
        QTest::newRow("last, empty") << 0 << Action::Last << u"4"_s << u"4"_s << 0 << E;
        QTest::newRow("next on new, empty: label emptied") << 0 << Action::Next << u""_s << u""_s << 0 << E;
        // On an empty archive, Next empties the label, while Previous from a label above 1 keeps
        // it.
        QTest::newRow("next on 3, empty: label emptied") << 0 << Action::Next << u"3"_s << u""_s << 0 << E;
        QTest::newRow("previous on new, empty") << 0 << Action::Previous << u""_s << u""_s << 0 << E;
        QTest::newRow("previous on 3, empty: label kept") << 0 << Action::Previous << u"3"_s << u"3"_s << 0 << E;
        // Previous from record 1 does nothing even on an empty archive: there is no message and
        // the label stays.
        QTest::newRow("previous on 1, empty: nothing") << 0 << Action::Previous << u"1"_s << u"1"_s << 0 << N;
        QTest::newRow("first") << 3 << Action::First << u"2"_s << u"1"_s << 1 << N;
        QTest::newRow("last") << 3 << Action::Last << u""_s << u"3"_s << 3 << N;
        // On a new record with an empty label, both Next and Previous show record 1.
        QTest::newRow("next on new shows 1") << 3 << Action::Next << u""_s << u"1"_s << 1 << N;
        QTest::newRow("next") << 3 << Action::Next << u"1"_s << u"2"_s << 2 << N;
        QTest::newRow("next, label with blanks") << 3 << Action::Next << u" 2 "_s << u"3"_s << 3 << N;
        // At or past the last record, Next keeps the label, shows nothing and gives no message.
        QTest::newRow("next on the last: nothing") << 3 << Action::Next << u"3"_s << u"3"_s << 0 << N;
        QTest::newRow("next past the end: nothing") << 3 << Action::Next << u"7"_s << u"7"_s << 0 << N;
        QTest::newRow("previous on new shows 1") << 3 << Action::Previous << u""_s << u"1"_s << 1 << N;
        QTest::newRow("previous") << 3 << Action::Previous << u"3"_s << u"2"_s << 2 << N;
        QTest::newRow("previous on 1: nothing") << 3 << Action::Previous << u"1"_s << u"1"_s << 0 << N;
    }

    void moves()
    {
        QFETCH(int, records);
        QFETCH(Action, action);
        QFETCH(QString, label);
        QFETCH(QString, labelAfter);
        QFETCH(int, shown);
        QFETCH(QString, message);
        TempProgramFolder folder;
        StudentFixtures::fillArchive(records);

        const Outcome out = run(action, label);
        QVERIFY(!out.failed);
        QCOMPARE(out.label, labelAfter);
        QCOMPARE(out.message, message);
        // A shown value of 0 means the outcome holds no record.
        QCOMPARE(bool(out.shown), shown != 0);
        if (shown) {
            QCOMPARE(out.shown->number, shown);
            // The fixture names record k "Trainee k", so the name confirms which record was read.
            QCOMPARE(nameOf(out), u"Trainee %1"_s.arg(shown));
            QVERIFY(out.picture && !out.picture->isNull());
        }
        // Browsing an archive that does not exist yet creates it empty.
        QVERIFY(QFileInfo::exists(StudentRecord::path()));
    }

    // A position label that holds no record of the archive, or a program folder the user may not
    // write to, makes the action fail like any file step: the window shows the archive access
    // message, and no record of the archive changes.
    void failedActionChangesNothing_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("readOnly");
        // These labels hold no record of the three-record archive: letters, 0, a number past the
        // end, a negative number, and a number beyond the 64-bit range.
        QTest::newRow("save abc") << Action::Save << u"abc"_s << false;
        QTest::newRow("save 0") << Action::Save << u"0"_s << false;
        QTest::newRow("save past the end") << Action::Save << u"5"_s << false;
        QTest::newRow("save -1") << Action::Save << u"-1"_s << false;
        QTest::newRow("save huge") << Action::Save << u"99999999999999999999"_s << false;
        QTest::newRow("next abc") << Action::Next << u"abc"_s << false;
        QTest::newRow("previous abc") << Action::Previous << u"abc"_s << false;
        QTest::newRow("previous 0") << Action::Previous << u"0"_s << false;
        QTest::newRow("previous past the end") << Action::Previous << u"9"_s << false;
        // Read-only rows use a valid label, yet every action fails, browsing included.
        QTest::newRow("read-only: update 2") << Action::Save << u"2"_s << true;
        QTest::newRow("read-only: insert") << Action::Save << u""_s << true;
        QTest::newRow("read-only: first") << Action::First << u"2"_s << true;
        QTest::newRow("read-only: previous") << Action::Previous << u"2"_s << true;
        QTest::newRow("read-only: next") << Action::Next << u"2"_s << true;
        QTest::newRow("read-only: last") << Action::Last << u"2"_s << true;
    }

    void failedActionChangesNothing()
    {
        QFETCH(Action, action);
        QFETCH(QString, label);
        QFETCH(bool, readOnly);
        TempProgramFolder folder;
        StudentFixtures::fillArchive(3);
        const QByteArray before = StudentFixtures::archiveBytes();
        if (readOnly)
            folder.makeReadOnly();

        const Outcome out = run(action, label);
        QVERIFY(out.failed);
        QCOMPARE(out.label, label);
        QVERIFY(!out.shown);
        QCOMPARE(out.message, QString());
        // Write access comes back before the archive bytes are read for the comparison.
        folder.makeWritable();
        QCOMPARE(StudentFixtures::archiveBytes(), before);
    }

    void nextOnDamagedLabelOfEmptyArchiveReportsEmpty()
    {
        TempProgramFolder folder;
        // With no archive, a label that is not a number still gives the empty-archive message, not
        // a failure, and the label is emptied as Next on an empty archive does.
        const Outcome out = StudentArchive::go(Arrow::Next, u"abc"_s);
        QVERIFY(!out.failed);
        QCOMPARE(out.label, u""_s);
        QCOMPARE(out.message, kEmpty);
    }

    void readOnlyFolderWithoutArchiveFails()
    {
        TempProgramFolder folder;
        folder.makeReadOnly();
        QVERIFY(StudentArchive::go(Arrow::First, u""_s).failed);
        QVERIFY(StudentArchive::save(u""_s, StudentFixtures::trainee(u"X"_s), StudentFixtures::picture()).failed);
        // Neither the failed browse nor the failed save created the archive file.
        QVERIFY(!QFileInfo::exists(StudentRecord::path()));
    }

    void duplicateThenSaveAddsACopy()
    {
        TempProgramFolder folder;
        StudentFixtures::fillArchive(2);
        StudentValues withFiles = StudentFixtures::trainee(u"Originale"_s);
        withFiles[QLatin1StringView("File01")] = u"diploma.pdf"_s;
        withFiles[QLatin1StringView("Desc01")] = u"Diploma"_s;
        // Record 2 is updated to carry an attachment name in File01 and its description in Desc01.
        QVERIFY(!StudentArchive::save(u"2"_s, withFiles, StudentFixtures::picture(Qt::green), version(2)).failed);
        const QByteArray before = StudentFixtures::archiveBytes();

        // What the workspace does on Duplica: the edits stay, the attachment labels, the
        // position label and the photo are emptied.
        StudentValues copy = StudentArchive::go(Arrow::Last, u""_s).shown->values;
        for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i)
            copy.texts[size_t(i)].clear();
        const QImage placeholder = StudentFixtures::picture(Qt::white);
        const Outcome out = StudentArchive::save(u""_s, copy, placeholder);

        // The copy is inserted as record 3, after the two untouched records.
        QCOMPARE(out.label, u"3"_s);
        const QByteArray after = StudentFixtures::archiveBytes();
        QCOMPARE(after.size(), 3 * 3389);
        QCOMPARE(after.left(2 * 3389), before);
        const StudentValues stored = StudentArchive::go(Arrow::Last, u""_s).shown->values;
        // Fields before kEditCount are stored exactly as edited, and every field from kEditCount
        // on is stored empty.
        for (int i = 0; i < StudentRecord::kEditCount; ++i)
            QCOMPARE(stored.texts[size_t(i)], withFiles.texts[size_t(i)]);
        for (int i = StudentRecord::kEditCount; i < StudentRecord::kFieldCount; ++i)
            QCOMPARE(stored.texts[size_t(i)], u""_s);
        // The white placeholder is stored as photo 3; a lightness above 240 allows for the JPEG
        // encoding.
        QCOMPARE(PhotoFile::read(3).pixelColor(5, 5).lightness() > 240, true);
    }

    void mandatoryFields_data()
    {
        // addMandatoryRows adds one row for each mandatory field; the extra row fills all six and
        // expects neither a field nor a message.
        StudentFixtures::addMandatoryRows(StudentFixtures::kTraineeMandatory);
        QTest::newRow("all six") << 6 << u""_s << u""_s;
    }

    // The first empty field in order is reported, also when later ones are empty too; blanks
    // count as empty.
    void mandatoryFields()
    {
        QFETCH(int, filled);
        QFETCH(QString, field);
        QFETCH(QString, message);
        StudentValues v;
        // The first filled fields get "x", and the rest get a space and a tab, which count as
        // empty.
        for (int i = 0; i < 6; ++i)
            v[QLatin1StringView(StudentFixtures::kTraineeMandatory[i].field)] = i < filled ? u"x"_s : u"  \t"_s;
        // Note is filled but not mandatory, so it never stands in for a missing field.
        v[QLatin1StringView("Note")] = u"filled but not mandatory"_s;

        StudentFixtures::compareMissing(StudentArchive::missingMandatory(v), field, message);
    }

    // Two records, the first with every length byte at 255 (above each capacity), the second
    // followed by an incomplete record of 1000 bytes.
    void damagedArchiveFixture()
    {
        TempProgramFolder folder;
        QVERIFY(QFile::copy(testDataPath(u"students_damaged.pro"_s), StudentRecord::path()));
        // The copy gets owner read and write permissions, so the save below can write to it.
        QFile::setPermissions(StudentRecord::path(), QFile::ReadOwner | QFile::WriteOwner);

        const Outcome first = StudentArchive::go(Arrow::First, u""_s);
        QVERIFY(!first.failed);
        // Each length byte of 255 is cut to the field's capacity, so field i reads as capacity
        // copies of the letter 'a' + i mod 26; for example, field 27 is all 'b'.
        for (int i = 0; i < StudentRecord::kFieldCount; ++i)
            QCOMPARE(first.shown->values.texts[size_t(i)],
                     QString(StudentRecord::kFields[i].capacity, QChar(u'a' + i % 26)));
        const Outcome last = StudentArchive::go(Arrow::Last, u""_s);
        QCOMPARE(last.label, u"2"_s);
        QCOMPARE(nameOf(last), u"Verdi Anna"_s);
        QCOMPARE(last.shown->values[QLatin1StringView("Note")], u""_s);
        // The 1000-byte tail is not a whole record, so Next from 2 shows nothing.
        QCOMPARE(StudentArchive::go(Arrow::Next, u"2"_s).shown.has_value(), false);

        // A new record goes over the incomplete tail.
        const Outcome saved = StudentArchive::save(u""_s, StudentFixtures::trainee(u"Terzo"_s), StudentFixtures::picture());
        QCOMPARE(saved.label, u"3"_s);
        // The file is exactly three records long: the insert started at byte 2 × 3389, over the
        // tail, instead of after it.
        QCOMPARE(QFileInfo(StudentRecord::path()).size(), 3 * 3389);
        QCOMPARE(nameOf(StudentArchive::go(Arrow::Last, u""_s)), u"Terzo"_s);
    }

    void randomBytesNeverReadPastAField()
    {
        TempProgramFolder folder;
        StudentFixtures::writeRandomArchive(5, 17, 42);

        QString label;
        // Walking with Next from an empty label shows records 1 to 5 in order, with every field
        // within its capacity, whatever its stored length says.
        for (int n = 1; n <= 5; ++n) {
            const Outcome out = StudentArchive::go(Arrow::Next, label);
            QVERIFY(!out.failed);
            QCOMPARE(out.shown->number, n);
            for (int i = 0; i < StudentRecord::kFieldCount; ++i)
                QVERIFY(out.shown->values.texts[size_t(i)].size() <= StudentRecord::kFields[i].capacity);
            label = out.label;
        }
        // Past the fifth record, Next shows nothing.
        QVERIFY(!StudentArchive::go(Arrow::Next, label).shown);
    }
};

QTEST_MAIN(TestStudentArchive)
#include "tst_studentarchive.moc"
