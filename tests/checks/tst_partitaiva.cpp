/*
 * Tests the eleven-digit VAT number check and the table of tax offices behind it.
 * isValidPartitaIva accepts only eleven ASCII digits whose check digit fits. officeCodeOf takes
 * the office code out of a number, and officeName turns a three-digit code into a name, or an
 * empty string when the table has no row for it. officeTable compares vatOffices and officeName
 * with a fixture found through testDataPath, both for the order of the rows and for every code
 * from 000 to 999.
 */
#include "checks/PartitaIvaCheck.h"
#include "tests/support/IdentifierVariants.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>
#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPartitaIva : public QObject
{
    Q_OBJECT

private slots:
    void validNumbers_data();
    void validNumbers();
    void everySingleDigitChangeIsWrong_data() { validNumbers_data(); }
    void everySingleDigitChangeIsWrong();
    void notElevenDigits_data();
    void notElevenDigits();
    void officeTable();
    void officeNameNeedsTheExactCode_data();
    void officeNameNeedsTheExactCode();
};

// Check digits worked out by hand with the Luhn rule.
void TestPartitaIva::validNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("office");
    // The office column holds the expected name; a null QString stands for a code without a row in
    // the table.
    QTest::newRow("all zeros, office 000") << u"00000000000"_s << QString();
    // Row names are the office code, which is the eighth to tenth digits: 12345670017 gives 001,
    // and 31415920409 gives 040.
    QTest::newRow("001") << u"12345670017"_s << u"Torino"_s;
    QTest::newRow("040") << u"31415920409"_s << u"Forlì"_s;
    QTest::newRow("096") << u"04217850967"_s << u"Monza (Milano 2)"_s;
    QTest::newRow("100") << u"76543211007"_s << u"Roma 2"_s;
    QTest::newRow("102") << u"27182811029"_s << u"Napoli 2"_s;
    QTest::newRow("103, first without a row") << u"11111111032"_s << QString();
    QTest::newRow("110") << u"55500111103"_s << QString();
    QTest::newRow("120") << u"00001231208"_s << u"Bologna 2"_s;
    QTest::newRow("121") << u"98765431212"_s << u"Napoli 2"_s;
    QTest::newRow("122") << u"22222221222"_s << QString();
}

void TestPartitaIva::validNumbers()
{
    QFETCH(QString, number);
    QFETCH(QString, office);
    QVERIFY(isValidPartitaIva(number));
    // officeCodeOf must give the three-digit code, and officeName must give its name, or an empty
    // string for the rows that have none.
    QCOMPARE(officeName(officeCodeOf(number)), office);
}

void TestPartitaIva::everySingleDigitChangeIsWrong()
{
    QFETCH(QString, number);
    // Every variant that singleDigitChanges returns for the number must be rejected; the failing
    // one is printed.
    for (const QString &changed : singleDigitChanges(number))
        QVERIFY2(!isValidPartitaIva(changed), qPrintable(changed));
}

void TestPartitaIva::notElevenDigits_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("empty") << QString();
    QTest::newRow("ten digits") << u"0000000000"_s;
    QTest::newRow("twelve digits") << u"000000000000"_s;
    // Twelve digits whose first eleven are the valid 12345670017 still fail, so nothing cuts the
    // input down to eleven.
    QTest::newRow("valid number and a digit") << u"123456700170"_s;
    QTest::newRow("letter") << u"1234567001A"_s;
    QTest::newRow("blank inside") << u"12345 70017"_s;
    QTest::newRow("sign") << u"+2345670017"_s;
    // Digits of other scripts count as digits for Unicode, never here.
    QTest::newRow("arabic-indic zeros") << QString(11, QChar(u'\x0660'));
    QTest::newRow("fullwidth zeros") << QString(11, QChar(u'\xFF10'));
}

void TestPartitaIva::notElevenDigits()
{
    QFETCH(QString, number);
    QVERIFY(!isValidPartitaIva(number));
}

// The fixture lists every office as "code name", one a line.
void TestPartitaIva::officeTable()
{
    QFile fixture(testDataPath(u"checks_uffici_iva.txt"_s));
    QVERIFY(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> expected;
    QStringList order;
    // Each line gives its code from the first three characters and its name from the fifth on, the
    // fourth being the separating blank. SkipEmptyParts drops the empty piece after the final
    // newline.
    for (const QString &line : QString::fromUtf8(fixture.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        order << line.left(3);
        expected.insert(line.left(3), line.mid(4));
    }
    // The fixture must list 104 distinct codes. A repeated code would collapse into one map entry
    // and change this count.
    QCOMPARE(expected.size(), 104);

    QStringList tableOrder;
    for (const VatOffice &office : vatOffices())
        tableOrder << office.code.toString();
    // vatOffices must hold the offices in the fixture's order, not merely the same set.
    QCOMPARE(tableOrder, order);

    for (int code = 0; code <= 999; ++code) {
        // Codes are padded to three digits, so 7 gives 007. A code missing from the fixture
        // expects an empty name through QMap::value.
        const QString text = u"%1"_s.arg(code, 3, 10, QChar(u'0'));
        QCOMPARE(officeName(text), expected.value(text));
    }
}

void TestPartitaIva::officeNameNeedsTheExactCode_data()
{
    QTest::addColumn<QString>("code");
    // officeName does no normalising. Anything but exactly a three-digit code, such as 1, 01,
    // 0010, a padded 001 or a name, must give an empty string.
    QTest::newRow("empty") << QString();
    QTest::newRow("no leading zeros") << u"1"_s;
    QTest::newRow("one leading zero") << u"01"_s;
    QTest::newRow("four digits") << u"0010"_s;
    QTest::newRow("leading blank") << u" 001"_s;
    QTest::newRow("trailing blank") << u"001 "_s;
    QTest::newRow("name") << u"Torino"_s;
}

void TestPartitaIva::officeNameNeedsTheExactCode()
{
    QFETCH(QString, code);
    QCOMPARE(officeName(code), QString());
}

QTEST_APPLESS_MAIN(TestPartitaIva)
#include "tst_partitaiva.moc"
