// The export opened in a real spreadsheet program: LibreOffice Calc must show a table of 1 + n rows
// holding every cell as it was typed.
#include "courses/LessonExport.h"
#include "tests/courses/LessonFixtures.h"
#include "tests/support/CalcTable.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using LessonFixtures::lesson;

namespace {

// The texts look like markup, contain & and quotes, and use accented letters and the euro sign.
// The participants are left empty because the export has no column for them.
QList<Lesson> typedLessons()
{
    return {
        lesson({u"a<b"_s, u"03/02/2026"_s, u"09:00"_s, u"12:30"_s, u"Gennaro Esposito"_s, QString(), u"12"_s,
                u"Aula <1> & laboratorio"_s, u"x</td><td>y"_s, u"Sì"_s}),
        lesson({u"Forno a legna"_s, u"10/02/2026"_s, u"14:00"_s, u"18:00"_s, u"Lucía Pérez"_s, QString(), u"0"_s,
                u"Sala più grande"_s, u"&amp;"_s, u"No"_s}),
        lesson({u"Pizza in pala, «romana»"_s, u"17/02/2026"_s, u"0:00"_s, u"00:00"_s, u"Müller è già qui"_s,
                QString(), u"3"_s, u"Città"_s, u"Portare: farina > 00; \"grembiule\""_s, u"No"_s}),
        lesson({u"Cottura"_s, u"24/02/2026"_s, u"08:30"_s, u"10:00"_s, u"Ñoño Çelik"_s, QString(), u"5"_s,
                u"Esterno"_s, u"€ 15,50 a testa"_s, u"Sì"_s}),
    };
}

} // namespace

class TestLessonExportCalc : public QObject
{
    Q_OBJECT

private slots:
    void calcReadsOneRowPerLessonWithEveryCellAsTyped()
    {
        TempProgramFolder folder;
        const QList<Lesson> lessons = typedLessons();
        const QString course = folder.file(u"Corso.gcp"_s);
        LessonFixtures::writeCourse(course, lessons);
        QVERIFY(LessonExport::writeFile(LessonExport::filePath(), LessonExport::readRows(course)));

        // CalcTable::read returns the table as the spreadsheet program shows it. Row 0 must hold
        // the nine column titles.
        const QList<QStringList> table = CalcTable::read(LessonExport::filePath());
        QCOMPARE(table.size(), 1 + lessons.size());
        QCOMPARE(table[0], (QStringList{u"Tipo lezione"_s, u"Data lezione"_s, u"Ora inizio"_s, u"Ora fine"_s,
                                        u"Istruttore"_s, u"Totale presenti"_s, u"Location"_s, u"Note"_s,
                                        u"Confermata"_s}));
        // The expected row for each lesson is built from kColumns starting at index 1, because
        // entry 0 is not a column of the table. Each later entry names the lesson field its column
        // shows. These texts have no surrounding blanks, so no trimming is expected.
        for (qsizetype r = 0; r < lessons.size(); ++r) {
            QStringList typed;
            for (int c = 1; c < LessonExport::kColumnCount; ++c)
                typed << lessons[r].texts[size_t(LessonExport::kColumns[c].field)];
            QCOMPARE(table[r + 1], typed);
        }
    }
};

QTEST_MAIN(TestLessonExportCalc)
#include "tst_lesson_export_calc.moc"
