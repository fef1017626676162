// The spreadsheet export: the grid rows read from a course file, and the export file compared
// byte for byte with the expected ones; escaping, replacing and failing.
#include "courses/LessonExport.h"
#include "courses/LessonExportReadBack.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;
using LessonExport::Row;
using LessonFixtures::lesson;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The small course of the expected file: blanks around the texts, the three markup characters,
// a text that looks like markup, accented letters.
QList<Lesson> smallCourse()
{
    return {
        lesson({u"  Impasti & lievitazione "_s, u"03/02/2026"_s, u"09:00"_s, u"12:30"_s, u"Gennaro Esposito"_s,
                u"Rossi Mario (cel. 333)"_s, u"12"_s, u"Aula <1>"_s, u"Portare: farina > 00"_s, u"Sì"_s}),
        lesson({u"Forno a legna"_s, u"10/02/2026"_s, u"14:00"_s, u"18:00"_s, u" Lucía Pérez "_s, QString(), u"0"_s,
                u"Laboratorio"_s, u"x</td><td>y"_s, u"No"_s}),
        lesson({u"a<b"_s, u"          "_s, u"0:00"_s, u"00:00"_s, u"Müller è già qui  "_s, u"Bianchi Anna"_s,
                u" 3"_s, QString(), u"&amp;"_s, QString()}),
    };
}

// Fills a Row from its first cell. Cells beyond the given texts keep their default empty value.
Row cells(std::initializer_list<QString> texts)
{
    Row row;
    size_t i = 0;
    for (const QString &text : texts)
        row[i++] = text;
    return row;
}

} // namespace

class TestLessonExport : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folder = std::make_unique<TempProgramFolder>(); }
    void cleanup() { m_folder.reset(); }

    void gridRowsAreTheLessonsTrimmedInRecordOrder()
    {
        const QString course = m_folder->file(u"Base.gcp"_s);
        LessonFixtures::writeCourse(course, smallCourse());
        // The path is padded with blanks, so readRows trims it. The expected row has nine cells:
        // the participants are left out and each text is trimmed, as in "  Impasti & lievitazione
        // " → "Impasti & lievitazione".
        const QList<Row> rows = LessonExport::readRows(u" "_s + course + u" "_s);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], cells({u"Impasti & lievitazione"_s, u"03/02/2026"_s, u"09:00"_s, u"12:30"_s,
                                 u"Gennaro Esposito"_s, u"12"_s, u"Aula <1>"_s, u"Portare: farina > 00"_s, u"Sì"_s}));
        QCOMPARE(rows[1][4], u"Lucía Pérez"_s);
        // The ten blanks of the third lesson's date become an empty cell. Its total " 3" is
        // trimmed to "3" and sits at index 5, because dropping the participants shifts the later
        // fields by one.
        QCOMPARE(rows[2][1], QString());
        QCOMPARE(rows[2][5], u"3"_s);
    }

    void emptyOrMissingCourseGivesTenEmptyRows_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("empty course file") << true;
        QTest::newRow("course file gone") << false;
    }
    void emptyOrMissingCourseGivesTenEmptyRows()
    {
        QFETCH(bool, exists);
        const QString course = m_folder->file(u"Vuoto.gcp"_s);
        if (exists)
            LessonFixtures::writeCourse(course, {});
        const QList<Row> rows = LessonExport::readRows(course);
        // With no lessons, the grid still offers kDesignRows empty rows to type into.
        QCOMPARE(rows.size(), LessonExport::kDesignRows);
        for (const Row &row : rows)
            QCOMPARE(row, Row());
        QVERIFY(QFile::exists(course));   // opened with open-or-create
    }

    void unreadableCourseIsSilent()
    {
        // A folder where the course file should be: the file cannot be opened.
        const QString course = m_folder->file(u"Cartella.gcp"_s);
        // A folder stands where the course file should be. readRows stays silent and returns the
        // empty design rows, whereas LessonSearch::search throws in the same case.
        QVERIFY(QDir().mkpath(course));
        QCOMPARE(LessonExport::readRows(course).size(), LessonExport::kDesignRows);
    }

    void exportMatchesTheExpectedFile_data()
    {
        QTest::addColumn<QList<Lesson>>("lessons");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small course, escaped") << smallCourse() << u"lessons_export_small.xls"_s;
        QTest::newRow("empty course, ten empty rows") << QList<Lesson>() << u"lessons_export_empty.xls"_s;
    }
    void exportMatchesTheExpectedFile()
    {
        QFETCH(QList<Lesson>, lessons);
        QFETCH(QString, expected);
        const QString course = m_folder->file(u"Corso.gcp"_s);
        LessonFixtures::writeCourse(course, lessons);
        // The export file is compared byte for byte with the stored reference file. The empty
        // course is expected to give a file holding ten empty rows.
        QVERIFY(LessonExport::writeFile(LessonExport::filePath(), LessonExport::readRows(course)));
        QCOMPARE(LessonExport::filePath(), m_folder->file(u"Archivio_Lezioni_Corso.xls"_s));
        const QByteArray written = contentsOf(LessonExport::filePath());
        const QByteArray wanted = contentsOf(testDataPath(expected));
        QVERIFY(!wanted.isEmpty());
        QCOMPARE(written, wanted);
    }

    void gridEditsAndBlanksReachTheFile()
    {
        // The missing course gives the empty design rows. Row index 9 is the last of the ten, and
        // the blanks around the typed note are trimmed when the file is written.
        QList<Row> rows = LessonExport::readRows(m_folder->file(u"Vuoto.gcp"_s));
        rows[9][7] = u"  nota scritta nella griglia  "_s;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(LessonExport::writeTo(buffer, rows));
        const auto table = LessonExport::readBackTable(buffer.data());
        QVERIFY(table);
        // Read back, the table has 11 rows: a header row and then the ten grid rows, so grid row 9
        // is table row 10.
        QCOMPARE(table->size(), 11);
        QCOMPARE(table->at(10).at(7), u"nota scritta nella griglia"_s);
    }

    void cellsReadBackAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("less-than") << u"a<b"_s << u"a<b"_s;
        QTest::newRow("markup") << u"x</td><td>y"_s << u"x</td><td>y"_s;
        QTest::newRow("a reference typed literally") << u"&amp;"_s << u"&amp;"_s;
        QTest::newRow("accented letters") << u"àèéìòù ÀÈ €"_s << u"àèéìòù ÀÈ €"_s;
        QTest::newRow("line break inside") << u"prima riga\r\nseconda"_s << u"prima riga\r\nseconda"_s;
        QTest::newRow("blanks around") << u" \t centro  "_s << u"centro"_s;
        QTest::newRow("quotes") << u"\"virgolette\" e 'apici'"_s << u"\"virgolette\" e 'apici'"_s;
    }
    void cellsReadBackAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, readBack);
        Row row;
        // Every cell of the single row holds the same text, so each cell's escaping is checked.
        row.fill(typed);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(LessonExport::writeTo(buffer, {row}));
        // The written bytes hold no raw CR or LF, yet the line-break row still reads back as
        // "prima riga\r\nseconda". The file therefore carries a line break inside a cell without
        // writing those bytes.
        QVERIFY(!buffer.data().contains('\n') && !buffer.data().contains('\r'));
        const auto table = LessonExport::readBackTable(buffer.data());
        QVERIFY(table);
        QCOMPARE(table->size(), 2);
        // The table is the header plus this one row. Blanks and tabs around the text are trimmed,
        // as in " \t centro  " → "centro".
        QCOMPARE(table->at(1), QStringList(LessonExport::kCellCount, readBack));
    }

    // The second export overwrites the first: the table holds only the header and the second
    // course's single lesson, with none of the first course's three.
    void eachExportReplacesThePreviousOne()
    {
        const QString first = m_folder->file(u"Primo.gcp"_s);
        const QString second = m_folder->file(u"Secondo.gcp"_s);
        LessonFixtures::writeCourse(first, smallCourse());
        LessonFixtures::writeCourse(second, {smallCourse().at(1)});
        QVERIFY(LessonExport::writeFile(LessonExport::filePath(), LessonExport::readRows(first)));
        QVERIFY(LessonExport::writeFile(LessonExport::filePath(), LessonExport::readRows(second)));
        const auto table = LessonExport::readBackTable(contentsOf(LessonExport::filePath()));
        QVERIFY(table);
        QCOMPARE(table->size(), 2);
        QCOMPARE(table->at(1).at(0), u"Forno a legna"_s);
    }

    void failedExportLeavesThePreviousOneWhole()
    {
        const QString course = m_folder->file(u"Corso.gcp"_s);
        LessonFixtures::writeCourse(course, smallCourse());
        QVERIFY(LessonExport::writeFile(LessonExport::filePath(), LessonExport::readRows(course)));
        const QByteArray before = contentsOf(LessonExport::filePath());
        m_folder->makeReadOnly();
        // "X.gcp" does not exist, and the read-only folder also keeps readRows from creating it.
        // The export of its empty rows must fail without touching the previous file.
        QVERIFY(!LessonExport::writeFile(LessonExport::filePath(), LessonExport::readRows(m_folder->file(u"X.gcp"_s))));
        // The folder is made writable again so the contents can be compared and cleanup can delete
        // the folder.
        m_folder->makeWritable();
        QCOMPARE(contentsOf(LessonExport::filePath()), before);
        // The two files are Corso.gcp and the previous export, so the failed write left no
        // temporary or partial file behind.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 2);   // no half-written leftovers
    }

    void messagesAndOpenCommand()
    {
        // The open command is the export's full path in double quotes. It is built by appending
        // the file name straight to the folder path.
        QCOMPARE(LessonExport::openCommand(), u"\""_s + m_folder->path() + u"Archivio_Lezioni_Corso.xls\""_s);
        QVERIFY(LessonExport::failure().startsWith(u"Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"_s));
    }

private:
    std::unique_ptr<TempProgramFolder> m_folder;
};

QTEST_MAIN(TestLessonExport)
#include "tst_lesson_export.moc"
