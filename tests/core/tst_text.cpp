/*
 * Table-driven checks of the Text helpers: trimming only at the ends, folding ASCII letters only,
 * padding or cutting to a width, and the ASCII-only digit test. The folding test also checks that
 * normalized trims and then uppercases. Each data row holds an input and its expected result.
 */
#include "core/Text.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void trims_data();
    void trims();
    void foldsOnlyAsciiLetters_data();
    void foldsOnlyAsciiLetters();
    void padsOrCuts_data();
    void padsOrCuts();
    void digits_data();
    void digits();
};

void TestText::trims_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("blanks") << u"  Rossi  "_s << u"Rossi"_s;
    // Every character from U+0000 to U+001F counts as trimmable, so tab, CR, LF, NUL and U+001F
    // and U+0001 all go at both ends.
    QTest::newRow("controls and zero") << QString(u"\t\r\n"_s + QChar(0) + u"x\x1F\x01"_s) << u"x"_s;
    QTest::newRow("inside kept") << u" a \t b "_s << u"a \t b"_s;
    // Only blanks and control codes are trimmed: the no-break space here and DEL in the next row
    // are not.
    QTest::newRow("no-break space kept") << u"\u00A0x\u00A0"_s << u"\u00A0x\u00A0"_s;
    QTest::newRow("DEL kept") << u"\x7Fx"_s << u"\x7Fx"_s;
    // A text of blanks only trims to an empty string, which compares equal to the null QString.
    QTest::newRow("only blanks") << u" \t "_s << QString();
}

void TestText::trims()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(Text::trimmed(text), trimmed);
}

void TestText::foldsOnlyAsciiLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    QTest::newRow("ascii") << u"Pizza Margherita 2"_s << u"PIZZA MARGHERITA 2"_s << u"pizza margherita 2"_s;
    // Non-ASCII letters keep their case both ways, even where Unicode would map them, as with ß, ı
    // and ſ.
    QTest::newRow("accented letters stay") << u"èÈàß"_s << u"èÈàß"_s << u"èÈàß"_s;
    QTest::newRow("dotless i and long s stay") << u"ıſ"_s << u"ıſ"_s << u"ıſ"_s;
    // '@' and '[' lie just before and after 'A'..'Z', and '`' and '{' around 'a'..'z', so the
    // letter ranges must end exactly at the letters.
    QTest::newRow("neighbours of the letters") << u"@[`{"_s << u"@[`{"_s << u"@[`{"_s;
}

void TestText::foldsOnlyAsciiLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(Text::upperAscii(text), upper);
    QCOMPARE(Text::lowerAscii(text), lower);
    // The rows have no outer blanks, so the normalized padded text must equal the plain upper-case
    // form.
    QCOMPARE(Text::normalized(QString(u"  "_s + text + u"\t"_s)), upper);
}

void TestText::padsOrCuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("result");

    QTest::newRow("padded") << u"ab"_s << 5 << u"ab   "_s;
    QTest::newRow("exact") << u"abcde"_s << 5 << u"abcde"_s;
    QTest::newRow("cut") << u"abcdefg"_s << 5 << u"abcde"_s;
    // An empty text becomes as many blanks as the width, and a zero width gives an empty result
    // whatever the text.
    QTest::newRow("empty") << QString() << 3 << u"   "_s;
    QTest::newRow("zero width") << u"abc"_s << 0 << QString();
}

void TestText::padsOrCuts()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, result);
    QCOMPARE(Text::padOrCut(text, width), result);
}

void TestText::digits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allDigits");

    QTest::newRow("digits") << u"01234567897"_s << true;
    QTest::newRow("letter") << u"0123A"_s << false;
    QTest::newRow("blank") << u"012 3"_s << false;
    QTest::newRow("sign") << u"-12"_s << false;
    // Arabic-Indic and full-width digits are digits in Unicode but not '0'..'9', so they must not
    // count.
    QTest::newRow("other script digits") << u"١٢٣"_s << false;
    QTest::newRow("full-width digits") << u"１２"_s << false;
}

void TestText::digits()
{
    QFETCH(QString, text);
    QFETCH(bool, allDigits);
    QCOMPARE(Text::isAllDigits(text), allDigits);
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
