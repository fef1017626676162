/*
 * Tests ProfileString, which reads and writes one key of one section in an INI-style text file.
 * read must find the value whatever the line ends, letter case of the names or surrounding blanks.
 * It reports a missing file, section or key as an empty string, and its optional ok flag tells
 * those cases apart from an unreadable file. write must change only that one line, or insert it in
 * the right place, keeping every other byte, the file's line-end style and a folder with no extra
 * files. A failed write returns false and leaves the old file as it was.
 */
#include "core/ProfileString.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

const QString kSection = u"Accesso"_s;
const QString kKey = u"Valore"_s;

QByteArray fixture(const QString &name)
{
    QFile file(testDataPath(name));
    // A missing fixture gives a non-null placeholder, so a row built from it cannot pass as the
    // missing-file or empty-file row.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing fixture>");
}

// A null content stands for a file that does not exist.
void putFile(const QString &path, const QByteArray &content)
{
    if (content.isNull())
        return;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Comparing the written count catches a short write that would start the test from the wrong
    // content.
    QCOMPARE(file.write(content), content.size());
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestProfileString : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void tellsAnUnreadableFileFromAMissingOne();
    void writeKeepsEverythingElse_data();
    void writeKeepsEverythingElse();
    void writtenValueReadsBack_data();
    void writtenValueReadsBack();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
};

void TestProfileString::reads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("value");

    QTest::newRow("only the key, CRLF") << QByteArray("[Accesso]\r\nValore=0A1B\r\n") << u"0A1B"_s;
    QTest::newRow("only the key, LF") << QByteArray("[Accesso]\nValore=0A1B\n") << u"0A1B"_s;
    QTest::newRow("no final line end") << QByteArray("[Accesso]\r\nValore=0A1B") << u"0A1B"_s;
    QTest::newRow("names in other letter case") << QByteArray("[ACCESSO]\nvalore=0A1B\n") << u"0A1B"_s;
    // Blanks are trimmed around both the name and the value, including the tab after '='.
    QTest::newRow("blanks around") << QByteArray("[Accesso]\n  Valore =\t0A1B  \n") << u"0A1B"_s;
    // Only the first '=' separates the name from the value.
    QTest::newRow("equals sign in the value") << QByteArray("[Accesso]\nValore=a=b\n") << u"a=b"_s;
    // An empty value compares equal to an empty string, just like a missing key.
    QTest::newRow("empty value") << QByteArray("[Accesso]\nValore=\n") << QString();
    // A null array writes no file, while the empty array on the next row writes a zero-length
    // file.
    QTest::newRow("missing file") << QByteArray() << QString();
    QTest::newRow("empty file") << QByteArray("") << QString();
    QTest::newRow("missing section") << QByteArray("[Stampa]\nValore=0A1B\n") << QString();
    QTest::newRow("missing key") << QByteArray("[Accesso]\nValori=0A1B\n") << QString();
    // A section ends at the next header, so a key below that header belongs to the next section.
    QTest::newRow("key of the next section") << QByteArray("[Accesso]\n[Stampa]\nValore=0A1B\n") << QString();
    // A line that starts with ';' is a comment, not a key.
    QTest::newRow("commented out") << QByteArray("[Accesso]\n;Valore=0A1B\n") << QString();
    QTest::newRow("among other sections") << fixture(u"core_profile_mixed.ini"_s) << u"0A1B2C"_s;
}

void TestProfileString::reads()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, value);
    TempProgramFolder folder;
    const QString path = folder.file(u"unins000.dll"_s);
    putFile(path, content);

    QCOMPARE(ProfileString::read(path, kSection, kKey), value);
}

void TestProfileString::tellsAnUnreadableFileFromAMissingOne()
{
    TempProgramFolder folder;
    const QString path = folder.file(u"unins000.dll"_s);
    bool ok = false;
    // A missing file is not an error: the value is empty and ok is true.
    QCOMPARE(ProfileString::read(path, kSection, kKey, &ok), QString());
    QVERIFY(ok);

    putFile(path, "[Accesso]\r\nValore=0A1B\r\n");
    // Write-only permission keeps the file present but unreadable. The same empty value now comes
    // with ok false, so the two cases differ only in ok.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    QCOMPARE(ProfileString::read(path, kSection, kKey, &ok), QString());
    QVERIFY(!ok);
}

void TestProfileString::writeKeepsEverythingElse_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("only the key, CRLF")
        << QByteArray("[Accesso]\r\nValore=OLD\r\n") << QByteArray("[Accesso]\r\nValore=NEW\r\n");
    QTest::newRow("only the key, LF")
        << QByteArray("[Accesso]\nValore=OLD\n") << QByteArray("[Accesso]\nValore=NEW\n");
    QTest::newRow("no final line end")
        << QByteArray("[Accesso]\r\nValore=OLD") << QByteArray("[Accesso]\r\nValore=NEW");
    // Names match without regard to case, but the rewritten line uses the key spelling passed to
    // write: VALORE becomes Valore, while the header keeps its own spelling.
    QTest::newRow("names in other letter case")
        << QByteArray("[ACCESSO]\nVALORE=OLD\n") << QByteArray("[ACCESSO]\nValore=NEW\n");
    QTest::newRow("key of another section left alone")
        << QByteArray("[Altro]\r\nValore=X\r\n[Accesso]\r\nValore=OLD\r\n")
        << QByteArray("[Altro]\r\nValore=X\r\n[Accesso]\r\nValore=NEW\r\n");
    // The new key goes after the section's last non-blank line and before the blank line that
    // separates it from the next section. The commented-out key is left as it is.
    QTest::newRow("missing key goes after the section's last line")
        << QByteArray("[Accesso]\n;Valore=OLD\nAltro=1\n\n[Stampa]\nMargine=10\n")
        << QByteArray("[Accesso]\n;Valore=OLD\nAltro=1\nValore=NEW\n\n[Stampa]\nMargine=10\n");
    // A new section is appended at the end with the line ends the file already uses, here CRLF.
    QTest::newRow("missing section goes at the end")
        << QByteArray("; nota\r\n[Stampa]\r\nMargine=10\r\n\r\n")
        << QByteArray("; nota\r\n[Stampa]\r\nMargine=10\r\n\r\n[Accesso]\r\nValore=NEW\r\n");
    // When the last line has no line end, one is added before the new section, and all the new
    // lines follow the file's LF style.
    QTest::newRow("missing section after a last line without end")
        << QByteArray("[Stampa]\nMargine=10") << QByteArray("[Stampa]\nMargine=10\n[Accesso]\nValore=NEW\n");
    // With no existing line end to copy, an empty or missing file gets CRLF.
    QTest::newRow("empty file") << QByteArray("") << QByteArray("[Accesso]\r\nValore=NEW\r\n");
    QTest::newRow("missing file") << QByteArray() << QByteArray("[Accesso]\r\nValore=NEW\r\n");
    QTest::newRow("comments, blank lines, other sections")
        << fixture(u"core_profile_mixed.ini"_s) << fixture(u"core_profile_mixed_written.ini"_s);
}

void TestProfileString::writeKeepsEverythingElse()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    TempProgramFolder folder;
    const QString path = folder.file(u"unins000.dll"_s);
    putFile(path, before);

    QVERIFY(ProfileString::write(path, kSection, kKey, u"NEW"_s));
    QCOMPARE(fileContent(path), after);
    // The target must be the only file in the folder afterwards, so no temporary or backup file is
    // left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"unins000.dll"_s});
}

void TestProfileString::writtenValueReadsBack_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("digits") << u"0A1B2C3D"_s;
    QTest::newRow("equals signs") << u"a=b==c"_s;
    // A ';' inside a value is kept and not treated as the start of a comment.
    QTest::newRow("semicolon") << u"x;y"_s;
    QTest::newRow("empty") << QString();
}

void TestProfileString::writtenValueReadsBack()
{
    QFETCH(QString, value);
    TempProgramFolder folder;
    const QString path = folder.file(u"unins000.dll"_s);
    putFile(path, fixture(u"core_profile_mixed.ini"_s));

    QVERIFY(ProfileString::write(path, kSection, kKey, value));
    QCOMPARE(ProfileString::read(path, kSection, kKey), value);
    // Another key in the mixed fixture still reads back, so the write did not disturb the other
    // sections.
    QCOMPARE(ProfileString::read(path, u"Generale"_s, u"Tema"_s), u"chiaro"_s);
}

void TestProfileString::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("folderReadOnly");

    QTest::newRow("read-only folder") << QByteArray("[Accesso]\r\nValore=OLD\r\n") << true;
    QTest::newRow("read-only folder, no file") << QByteArray() << true;
    QTest::newRow("read-only file") << QByteArray("[Accesso]\r\nValore=OLD\r\n") << false;
}

void TestProfileString::failedWriteKeepsTheOldFile()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, folderReadOnly);
    TempProgramFolder folder;
    const QString path = folder.file(u"unins000.dll"_s);
    putFile(path, before);
    if (folderReadOnly)
        folder.makeReadOnly();
    else
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));

    QVERIFY(!ProfileString::write(path, kSection, kKey, u"NEW"_s));
    // Afterwards the file exists only if it existed before, and its bytes are unchanged.
    QCOMPARE(QFile::exists(path), !before.isNull());
    QCOMPARE(fileContent(path), before);
    // No leftover file may remain: one entry if the file existed, none otherwise.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), before.isNull() ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestProfileString)
#include "tst_profilestring.moc"
