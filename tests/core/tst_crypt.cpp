/*
 * Tests Crypt::EncodePassword and Crypt::DecodePassword, which turn text into two upper-case hex
 * digits per character and back. They run either with default keys or with an explicit Crypt::Keys
 * of start, multiplier and addend. Encoding must be repeatable and reversible for any codes 0-255,
 * and only the low eight bits of each character take part. Decoding throws Crypt::DecodeError on a
 * pair that is not hexadecimal, accepts lower-case digits and drops an odd last character.
 */
#include "core/Crypt.h"

#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// `length` characters walking through the codes 0-255 in an irregular order.
QString codes(int length, int step)
{
    QString out;
    for (int i = 0; i < length; ++i)
        out += QChar(char16_t((i * step + 11) % 256));
    return out;
}

QString everyCode()
{
    QString out;
    // Every code appears once, in ascending order from NUL to 0xFF.
    for (int c = 0; c <= 255; ++c)
        out += QChar(char16_t(c));
    return out;
}

} // namespace

class TestCrypt : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void followsTheKeyChain_data();
    void followsTheKeyChain();
    void onlyTheLowEightBitsCount();
    void rejectsAPairThatIsNotHexadecimal_data();
    void rejectsAPairThatIsNotHexadecimal();
    void ignoresAnOddLastDigit_data();
    void ignoresAnOddLastDigit();
    void readsLowerCaseDigits();
};

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("1") << codes(1, 1);
    QTest::newRow("2") << codes(2, 97);
    QTest::newRow("16") << codes(16, 37);
    QTest::newRow("254") << codes(254, 53);
    QTest::newRow("255") << codes(255, 101);
    QTest::newRow("every code 0-255") << everyCode();
    QTest::newRow("first access") << u"POMODOROBIANCO"_s;
    QTest::newRow("same letter over and over") << QString(255, u'A');
    QTest::newRow("zeros") << QString(40, QChar(0));
}

void TestCrypt::roundTrip()
{
    QFETCH(QString, text);

    const QString digits = Crypt::EncodePassword(text);
    // Each character gives two digits, so 16 characters give 32 digits and the empty text gives
    // none.
    QCOMPARE(digits.size(), text.size() * 2);
    QVERIFY(QRegularExpression(u"^[0-9A-F]*$"_s).match(digits).hasMatch());
    // A second encoding of the same text must match, so nothing random or left over from a former
    // call may enter.
    QCOMPARE(Crypt::EncodePassword(text), digits);
    QCOMPARE(Crypt::DecodePassword(digits), text);
}

void TestCrypt::followsTheKeyChain_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<int>("addend");
    QTest::addColumn<QString>("digits");

    // Worked by hand for "AB" (0x41 0x42): the key is fed with the scrambled byte.
    QTest::newRow("high start, shifting multiplier") << 0xFF00 << 0x0100 << 0 << u"BEFC"_s;
    QTest::newRow("addend only") << 0 << 1 << 0x4100 << u"4103"_s;
    QTest::newRow("wraps at 65536") << 0xFFFF << 0xFFFF << 0xFFFF << u"BEBD"_s;
}

void TestCrypt::followsTheKeyChain()
{
    QFETCH(int, start);
    QFETCH(int, multiplier);
    QFETCH(int, addend);
    QFETCH(QString, digits);

    // The int columns are narrowed to 16 bits; every row stays within 0-0xFFFF, so no value
    // changes.
    const Crypt::Keys keys{std::uint16_t(start), std::uint16_t(multiplier), std::uint16_t(addend)};
    QCOMPARE(Crypt::EncodePassword(u"AB"_s, keys), digits);
    // Decoding with the same keys must undo the encoding.
    QCOMPARE(Crypt::DecodePassword(digits, keys), u"AB"_s);
}

void TestCrypt::onlyTheLowEightBitsCount()
{
    // 'ā' is U+0101 and '€' U+20AC: they scramble as the codes 0x01 and 0xAC.
    QCOMPARE(Crypt::EncodePassword(u"xā€"_s), Crypt::EncodePassword(u"x\x01\u00AC"_s));
}

void TestCrypt::rejectsAPairThatIsNotHexadecimal_data()
{
    QTest::addColumn<QString>("digits");

    QTest::newRow("letter beyond F") << u"G0"_s;
    QTest::newRow("second digit") << u"0g"_s;
    QTest::newRow("blank inside") << u"1 "_s;
    QTest::newRow("prefix") << u"0x41"_s;
    // The error must still come when the bad pair follows five valid ones, so no partial text is
    // returned.
    QTest::newRow("bad pair after good ones") << (Crypt::EncodePassword(u"PIZZA"_s) + u"Z1"_s);
    QTest::newRow("minus sign") << u"-1"_s;
    QTest::newRow("full-width digit") << u"\uFF11\uFF12"_s;
}

void TestCrypt::rejectsAPairThatIsNotHexadecimal()
{
    QFETCH(QString, digits);
    QVERIFY_THROWS_EXCEPTION(Crypt::DecodeError, Crypt::DecodePassword(digits));
}

void TestCrypt::ignoresAnOddLastDigit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("extra");

    // The extra character makes the digit count odd. It is dropped without being checked, so even
    // Z passes.
    QTest::newRow("hex digit") << u"MARGHERITA"_s << u"7"_s;
    QTest::newRow("not even a digit") << u"MARGHERITA"_s << u"Z"_s;
    // A lone digit decodes to empty text.
    QTest::newRow("alone") << QString() << u"F"_s;
}

void TestCrypt::ignoresAnOddLastDigit()
{
    QFETCH(QString, text);
    QFETCH(QString, extra);
    QCOMPARE(Crypt::DecodePassword(QString(Crypt::EncodePassword(text) + extra)), text);
}

void TestCrypt::readsLowerCaseDigits()
{
    const QString text = everyCode();
    // toLower turns A-F into a-f, and decoding must read them the same way.
    QCOMPARE(Crypt::DecodePassword(Crypt::EncodePassword(text).toLower()), text);
}

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
