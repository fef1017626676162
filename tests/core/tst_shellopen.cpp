/*
 * Checks that a command line for opening a document, quoted or not, becomes a valid URL of the
 * expected scheme (file, mailto, http or https) whose target keeps every character as typed.
 * Blanks, '#', '?', '%', accents and shell metacharacters such as ';', '|', '$(...)' and backticks
 * must all come through literally. Each data row gives the command, the expected scheme and the
 * expected path or decoded address.
 */
#include "core/ShellOpen.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestShellOpen : public QObject
{
    Q_OBJECT

private slots:
    void becomesUrl_data();
    void becomesUrl();
};

void TestShellOpen::becomesUrl_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("target"); // the local path of a file, else the whole decoded URL

    const QString file = u"file"_s;
    QTest::newRow("quoted path with blanks") << u"\"/tmp/my folder/Guida.pdf\""_s << file << u"/tmp/my folder/Guida.pdf"_s;
    QTest::newRow("plain path") << u"/tmp/Documenti_Allegati/Diploma.jpg"_s << file << u"/tmp/Documenti_Allegati/Diploma.jpg"_s;
    QTest::newRow("hash and question mark") << u"\"/tmp/a#1?.xls\""_s << file << u"/tmp/a#1?.xls"_s;
    // Each shell metacharacter must reach the target as part of the name, so the rows fail if any
    // of them is dropped, split off or acted on.
    QTest::newRow("semicolon") << u"/tmp/x; rm -rf ~"_s << file << u"/tmp/x; rm -rf ~"_s;
    QTest::newRow("pipe") << u"\"/tmp/a | mail me\""_s << file << u"/tmp/a | mail me"_s;
    QTest::newRow("command substitution") << u"/tmp/$(reboot).pdf"_s << file << u"/tmp/$(reboot).pdf"_s;
    QTest::newRow("backticks") << u"\"/tmp/`id`.pdf\""_s << file << u"/tmp/`id`.pdf"_s;
    // A literal "%25" must stay three characters in the local path: the command is not
    // percent-decoded, so the file keeps its percent sign.
    QTest::newRow("percent sign") << u"/tmp/100%25.pdf"_s << file << u"/tmp/100%25.pdf"_s;
    QTest::newRow("accented name") << u"/tmp/Attestato Città.pdf"_s << file << u"/tmp/Attestato Città.pdf"_s;

    const QString mail = u"mailto"_s;
    QTest::newRow("mail") << u"mailto:someone@example.com"_s << mail << u"mailto:someone@example.com"_s;
    QTest::newRow("quoted mail") << u"\"mailto:someone@example.com\""_s << mail << u"mailto:someone@example.com"_s;
    // The expected target lowercases only the scheme; the address after the colon keeps its case.
    QTest::newRow("upper-case mail scheme") << u"MAILTO:Someone@Example.com"_s << mail << u"mailto:Someone@Example.com"_s;
    QTest::newRow("mail with shell characters")
        << u"mailto:a@b.it;reboot|`id`$(x)"_s << mail << u"mailto:a@b.it;reboot|`id`$(x)"_s;

    QTest::newRow("http") << u"http://www.example.com/"_s << u"http"_s << u"http://www.example.com/"_s;
    QTest::newRow("https with query") << u"https://example.com/a?b=1&c=2"_s << u"https"_s << u"https://example.com/a?b=1&c=2"_s;
    QTest::newRow("quoted web address") << u"\"https://example.com/guida\""_s << u"https"_s << u"https://example.com/guida"_s;
    QTest::newRow("web address with shell characters")
        << u"https://example.com/a;b|c$(d)`e`"_s << u"https"_s << u"https://example.com/a;b|c$(d)`e`"_s;
}

void TestShellOpen::becomesUrl()
{
    QFETCH(QString, command);
    QFETCH(QString, scheme);
    QFETCH(QString, target);

    const QUrl url = TMisc::urlFor(command);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), scheme);
    // Local files are compared by path, so percent-encoding of blanks, '#' or '?' in the URL does
    // not matter; other URLs are compared fully decoded, so characters such as '&', '|' or '$' are
    // compared as they were typed.
    QCOMPARE(url.isLocalFile() ? url.toLocalFile() : QUrl::fromPercentEncoding(url.toEncoded()), target);
}

QTEST_GUILESS_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
