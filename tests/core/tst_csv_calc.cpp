// A table written by the CSV writer, opened in a real spreadsheet program: LibreOffice Calc must
// show every text cell as it was written, whatever separators, quotes, line breaks or letters
// beyond ASCII it holds.
#include "core/CsvWriter.h"
#include "tests/support/CalcTable.h"
#include "tests/support/TempProgramFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestCsvCalc : public QObject
{
    Q_OBJECT

private slots:
    void calcShowsEveryTextCellAsWritten()
    {
        TempProgramFolder folder;
        const QList<QStringList> table{
            {u"Nome"_s, u"Note"_s, u"Città"_s},
            {u"Rossi; Mario"_s, u"disse \"ottima\""_s, u"Forlì"_s},
            {u"D'Angelo, Anna"_s, u"riga 1\nriga 2"_s, u"Łódź 🍕 €"_s},
            {u"  con spazi"_s, u"a\tb"_s, QString()},
        };
        const QString path = folder.file(u"Tabella.csv"_s);
        QVERIFY(Csv::writeFile(path, table));
        QCOMPARE(CalcTable::read(path), table);
    }
};

QTEST_MAIN(TestCsvCalc)
#include "tst_csv_calc.moc"
