#include "ShellOpen.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestShellOpen : public QObject
{
    Q_OBJECT

private slots:
    void localFiles_data();
    void localFiles();
    void mailAddresses_data();
    void mailAddresses();
    void webAddresses_data();
    void webAddresses();
};

void TestShellOpen::localFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");

    QTest::newRow("quoted path with blanks") << u"\"/tmp/my folder/Guida.pdf\""_s << u"/tmp/my folder/Guida.pdf"_s;
    QTest::newRow("plain path") << u"/tmp/Documenti_Allegati/Diploma.jpg"_s << u"/tmp/Documenti_Allegati/Diploma.jpg"_s;
    QTest::newRow("hash and question mark") << u"\"/tmp/a#1?.xls\""_s << u"/tmp/a#1?.xls"_s;
    QTest::newRow("semicolon") << u"/tmp/x; rm -rf ~"_s << u"/tmp/x; rm -rf ~"_s;
    QTest::newRow("pipe") << u"\"/tmp/a | mail me\""_s << u"/tmp/a | mail me"_s;
    QTest::newRow("command substitution") << u"/tmp/$(reboot).pdf"_s << u"/tmp/$(reboot).pdf"_s;
    QTest::newRow("backticks") << u"\"/tmp/`id`.pdf\""_s << u"/tmp/`id`.pdf"_s;
    QTest::newRow("percent sign") << u"/tmp/100%25.pdf"_s << u"/tmp/100%25.pdf"_s;
    QTest::newRow("accented name") << u"/tmp/Attestato Città.pdf"_s << u"/tmp/Attestato Città.pdf"_s;
}

void TestShellOpen::localFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, path);

    const QUrl url = TMisc::urlFor(command);
    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
}

void TestShellOpen::mailAddresses_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");

    QTest::newRow("plain") << u"mailto:someone@example.com"_s << u"someone@example.com"_s;
    QTest::newRow("quoted") << u"\"mailto:someone@example.com\""_s << u"someone@example.com"_s;
    QTest::newRow("upper-case scheme") << u"MAILTO:Someone@Example.com"_s << u"Someone@Example.com"_s;
    QTest::newRow("shell characters") << u"mailto:a@b.it;reboot|`id`$(x)"_s << u"a@b.it;reboot|`id`$(x)"_s;
}

void TestShellOpen::mailAddresses()
{
    QFETCH(QString, command);
    QFETCH(QString, address);

    const QUrl url = TMisc::urlFor(command);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), u"mailto"_s);
    QCOMPARE(url.path(QUrl::FullyDecoded), address);
}

void TestShellOpen::webAddresses_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("address");

    QTest::newRow("http") << u"http://www.example.com/"_s << u"http://www.example.com/"_s;
    QTest::newRow("https with query") << u"https://example.com/a?b=1&c=2"_s << u"https://example.com/a?b=1&c=2"_s;
    QTest::newRow("quoted") << u"\"https://example.com/guida\""_s << u"https://example.com/guida"_s;
    QTest::newRow("shell characters")
        << u"https://example.com/a;b|c$(d)`e`"_s << u"https://example.com/a;b|c$(d)`e`"_s;
}

void TestShellOpen::webAddresses()
{
    QFETCH(QString, command);
    QFETCH(QString, address);

    const QUrl url = TMisc::urlFor(command);
    QVERIFY(url.isValid());
    QVERIFY(url.scheme().startsWith(u"http"_s));
    QCOMPARE(QUrl::fromPercentEncoding(url.toEncoded()), address);
}

QTEST_GUILESS_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
