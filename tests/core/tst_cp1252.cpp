/*
 * Tests Cp1252::decode and Cp1252::encode, which convert between bytes of the Windows-1252 code
 * page and QString. Each of the 256 byte values must decode to one character and encode back to
 * the same byte, and the page's own letters must convert both ways. Text the page cannot hold is
 * encoded with loss: diacritics beyond the page are dropped, and a decomposed accent is merged
 * into the page's precomposed letter. Anything else becomes one question mark per character.
 */
#include "core/Cp1252.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void everyByteComesBackAsItself();
    void decodesTheCodePageLetters_data();
    void decodesTheCodePageLetters();
    void encodesWhatTheCodePageCannotHold_data();
    void encodesWhatTheCodePageCannotHold();
};

void TestCp1252::everyByteComesBackAsItself()
{
    // Covers every value, 0x80-0x9F included, where the page differs from Latin-1; decode must
    // never drop a byte or split one into several characters.
    for (int b = 0; b <= 0xFF; ++b) {
        const QByteArray byte(1, char(b));
        const QString text = Cp1252::decode(byte);
        QCOMPARE(text.size(), 1);
        QCOMPARE(Cp1252::encode(text), byte);
    }
}

void TestCp1252::decodesTheCodePageLetters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ascii") << QByteArray("Mario Rossi") << u"Mario Rossi"_s;
    QTest::newRow("euro") << QByteArray("\x80") << u"\u20AC"_s;
    QTest::newRow("S caron") << QByteArray("\x8A") << u"\u0160"_s;
    QTest::newRow("oe") << QByteArray("\x9C") << u"\u0153"_s;
    QTest::newRow("Y diaeresis") << QByteArray("\x9F") << u"\u0178"_s;
    QTest::newRow("quotes and dash") << QByteArray("\x93x\x94\x96") << u"\u201Cx\u201D\u2013"_s;
    QTest::newRow("latin-1 letters") << QByteArray("perch\xE9 citt\xE0 \xC8") << u"perché città È"_s;
    QTest::newRow("no-break space") << QByteArray("\xA0") << u"\u00A0"_s;
}

void TestCp1252::decodesTheCodePageLetters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(Cp1252::decode(bytes), text);
    // Each row is checked both ways, so encode must give back exactly the bytes that decode read.
    QCOMPARE(Cp1252::encode(text), bytes);
}

void TestCp1252::encodesWhatTheCodePageCannotHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a macron") << u"Tāta"_s << QByteArray("Tata");
    QTest::newRow("o double acute") << u"Erdős"_s << QByteArray("Erdos");
    QTest::newRow("l stroke") << u"Łukasz Wałęsa"_s << QByteArray("Lukasz Walesa");
    // Only the caron is dropped from ř, while á exists in the page and stays as byte 0xE1.
    QTest::newRow("c caron") << u"Čapek Dvořák"_s << QByteArray("Capek Dvor\xE1k");
    // An e followed by a combining grave accent becomes the single byte 0xE8.
    QTest::newRow("decomposed accent") << u"caffe\u0300"_s << QByteArray("caff\xE8");
    QTest::newRow("cjk") << u"寿司"_s << QByteArray("??");
    // The emoji is a surrogate pair of two QChars but yields a single question mark.
    QTest::newRow("emoji is one character") << u"a\U0001F355b"_s << QByteArray("a?b");
    // A high surrogate with no low one after it still becomes one question mark.
    QTest::newRow("lone surrogate") << QString(u"x"_s + QChar(0xD83C) + u"y"_s) << QByteArray("x?y");
}

void TestCp1252::encodesWhatTheCodePageCannotHold()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
