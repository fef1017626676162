/*
 * Tests whichCheck, which picks the check for an identifier field. A field made only of ASCII
 * digits, with surrounding blanks or tabs set aside, goes to the VAT number check whatever the
 * digit count, from one digit to sixteen. Everything else goes to the fiscal-code check: empty or
 * blank fields, digits with a blank inside, a trailing letter and digits of other scripts.
 */
#include "checks/WhichCheck.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWhichCheck : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TestWhichCheck::choice_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<IdentifierCheck>("check");
    QTest::newRow("empty") << QString() << IdentifierCheck::FiscalCode;
    QTest::newRow("blanks") << u"   "_s << IdentifierCheck::FiscalCode;
    QTest::newRow("eleven digits") << u"12345678901"_s << IdentifierCheck::VatNumber;
    QTest::newRow("digits between blanks") << u" 12345678901 "_s << IdentifierCheck::VatNumber;
    QTest::newRow("digits between tabs") << u"\t12345678901\t"_s << IdentifierCheck::VatNumber;
    QTest::newRow("one digit") << u"7"_s << IdentifierCheck::VatNumber;
    QTest::newRow("sixteen digits") << u"1234567890123456"_s << IdentifierCheck::VatNumber;
    QTest::newRow("ends with a letter") << u"1234567890A"_s << IdentifierCheck::FiscalCode;
    QTest::newRow("blank inside digits") << u"12345 78901"_s << IdentifierCheck::FiscalCode;
    QTest::newRow("arabic-indic digits") << QString(11, QChar(u'\x0661')) << IdentifierCheck::FiscalCode;
    QTest::newRow("fiscal code") << u"RSSMRA85T10A562S"_s << IdentifierCheck::FiscalCode;
}

void TestWhichCheck::choice()
{
    QFETCH(QString, field);
    QFETCH(IdentifierCheck, check);
    QCOMPARE(whichCheck(field), check);
}

QTEST_APPLESS_MAIN(TestWhichCheck)
#include "tst_whichcheck.moc"
