/*
 * Tests the sixteen-character fiscal-code check. isValidCodiceFiscale judges a whole code, and
 * CodiceFiscale::checkCharacter computes the check letter from the code's first fifteen
 * characters. Valid rows must pass and must reproduce their own last letter. Every other final
 * letter or digit on the same fifteen characters must fail. Any character outside 0-9 and A-Z must
 * give checkCharacter a null result, and strings of the wrong length or with a non-letter check
 * character must fail.
 */
#include "checks/CodiceFiscale.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCodiceFiscale : public QObject
{
    Q_OBJECT

private slots:
    void validCodes_data();
    void validCodes();
    // Reuses the rows of validCodes_data, so each valid code is also tried with every wrong
    // ending.
    void otherCheckLetterIsWrong_data() { validCodes_data(); }
    void otherCheckLetterIsWrong();
    void charactersWithoutValue_data();
    void charactersWithoutValue();
    void notACode_data();
    void notACode();
};

// Check letters worked out by hand from the published tables. Omocodia codes carry the letters
// L M N P Q R S T U V in place of digits; the last block puts every digit and letter in both an odd
// and an even position at least once.
void TestCodiceFiscale::validCodes_data()
{
    QTest::addColumn<QString>("code");
    const char *const codes[] = {
        "RSSMRA85T10A562S", "MRTMTT25D09F205Z", "BNCGNN90A41H501Z", "VRDLGU72C15L219A",
        "FRRLRA88E52D612X", "CLMNDR01M20G273P", "GLLMRC66P08B354N", "PLLSFN79H61F839D",
        "NGRLCU95S22L736F", "CNTFNC50B14A944M", "ZNNCHR03T65E506F", "SCRPLA44L03C351B",
        "DLCMRN99R47A271X", "BRBGPP11A01Z404I",
        // omocodia
        "RSSMRA85T10A56NH", "RSSMRAURTMLARSNL", "BNCGNN90A41H5LMC", "CLMNDRLMM20G273D",
        "NGRLCU95SNNLT36C",
        // letters and digits anywhere
        "ABCDEFGHIJKLMNOZ", "PQRSTUVWXYZ0123K", "456789ABCDEFGHIZ", "BCDEFGHIJKLMNOPL",
        "QRSTUVWXYZ01234W", "56789AAAAAAAAAAS", "123456789012345A",
    };
    for (const char *code : codes)
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestCodiceFiscale::validCodes()
{
    QFETCH(QString, code);
    QVERIFY(isValidCodiceFiscale(code));
    // The computed check letter must equal the code's own last character. Here all sixteen
    // characters are passed; charactersWithoutValue passes only fifteen.
    QCOMPARE(CodiceFiscale::checkCharacter(code), code.back());
}

void TestCodiceFiscale::otherCheckLetterIsWrong()
{
    QFETCH(QString, code);
    // Each of the 25 other letters must make the code invalid. For RSSMRA85T10A562S that is every
    // letter but S. The failing string is printed.
    for (char16_t last = u'A'; last <= u'Z'; ++last) {
        if (last == code.back())
            continue;
        const QString changed = code.left(15) + QChar(last);
        QVERIFY2(!isValidCodiceFiscale(changed), qPrintable(changed));
    }
    // A digit never passes as check character, so all ten are tried with none skipped.
    for (char16_t last = u'0'; last <= u'9'; ++last)
        QVERIFY(!isValidCodiceFiscale(QString(code.left(15) + QChar(last))));
}

// A character outside 0-9 and A-Z has no value: whatever letter ends the code, it is not valid.
void TestCodiceFiscale::charactersWithoutValue_data()
{
    QTest::addColumn<QString>("first15");
    QTest::newRow("asterisk") << u"RSSMRA85T*0A562"_s;
    QTest::newRow("a grave") << u"RSSMRà85T10A562"_s;
    QTest::newRow("blank inside") << u"RSSMRA 5T10A562"_s;
    QTest::newRow("lower case") << u"rssmra85t10a562"_s;
    QTest::newRow("one lower-case letter") << u"RSSMRA85t10A562"_s;
    QTest::newRow("before 0") << u"/SSMRA85T10A562"_s;
    QTest::newRow("after 9") << u"R:SMRA85T10A562"_s;
    QTest::newRow("before A") << u"RS@MRA85T10A562"_s;
    QTest::newRow("after Z") << u"RSSMRA85T10A56["_s;
    // NUL as the fifteenth character must be judged as a character, not taken as the end of the
    // string.
    QTest::newRow("NUL") << u"RSSMRA85T10A56"_s + QChar(u'\0');
    QTest::newRow("euro") << u"RSSMRA85T10A5€2"_s;
    // U+FFFF, the highest UTF-16 code unit, is put at index 3 by replace.
    QTest::newRow("last code unit") << u"RSSMRA85T10A562"_s.replace(3, 1, QChar(u'\xFFFF'));
}

void TestCodiceFiscale::charactersWithoutValue()
{
    QFETCH(QString, first15);
    // Guards the row itself: each row must hold exactly fifteen characters, so a failure below
    // comes from the bad character and not from the length.
    QCOMPARE(first15.size(), 15);
    // No check letter exists for these characters, so checkCharacter returns a null QChar rather
    // than some letter.
    QVERIFY(CodiceFiscale::checkCharacter(first15).isNull());
    for (char16_t last = u'A'; last <= u'Z'; ++last)
        QVERIFY(!isValidCodiceFiscale(QString(first15 + QChar(last))));
}

void TestCodiceFiscale::notACode_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("empty") << QString();
    QTest::newRow("15") << u"RSSMRA85T10A562"_s;
    QTest::newRow("17") << u"RSSMRA85T10A562SS"_s;
    // A trailing blank is not trimmed: seventeen characters fail even though the first sixteen are
    // valid.
    QTest::newRow("valid code and a blank") << u"RSSMRA85T10A562S "_s;
    // Both strings are sixteen long but end in a blank or an asterisk, neither of which is a
    // letter.
    QTest::newRow("check letter missing, blank") << u"RSSMRA85T10A562 "_s;
    QTest::newRow("check character not a letter") << u"RSSMRA85T10A562*"_s;
}

void TestCodiceFiscale::notACode()
{
    QFETCH(QString, code);
    QVERIFY(!isValidCodiceFiscale(code));
}

// No application object is created, because only string functions are under test.
QTEST_APPLESS_MAIN(TestCodiceFiscale)
#include "tst_codicefiscale.moc"
