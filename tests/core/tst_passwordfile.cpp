/*
 * Checks how the password is kept in a profile file in the program folder. PasswordFile::store
 * normalizes a typed password, scrambles it and writes it as hexadecimal digits under key Valore
 * of section Accesso; readStored decodes it back. Each test builds a fresh TempProgramFolder, then
 * either installs the fixture or writes raw content, and then compares what store or readStored
 * return with the file's bytes or the captured log. Failures must surface as PasswordFile::Error
 * and leave the file untouched, while a missing file, section or key reads as an empty string.
 */
#include "core/Crypt.h"
#include "core/PasswordFile.h"
#include "core/ProfileString.h"
#include "core/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The password file as installed: the first-access password "pomodorobianco".
void install(const TempProgramFolder &folder)
{
    // The fixture is copied under the name PasswordFile::path() expects, and setting owner read
    // and write gives a known starting mode to the tests that later drop one of these bits.
    QVERIFY(QFile::copy(testDataPath(u"core_password_installed.ini"_s), folder.file(u"unins000.dll"_s)));
    QVERIFY(QFile::setPermissions(folder.file(u"unins000.dll"_s), QFile::ReadOwner | QFile::WriteOwner));
}

QByteArray passwordFileBytes(const TempProgramFolder &folder)
{
    QFile file(folder.file(u"unins000.dll"_s));
    // A missing or unopenable file yields an empty array, so a before-and-after comparison still
    // works when the file is absent.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putPasswordFile(const TempProgramFolder &folder, const QByteArray &content)
{
    QFile file(folder.file(u"unins000.dll"_s));
    // WriteOnly truncates, so the given content replaces any earlier file entirely.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestPasswordFile : public QObject
{
    Q_OBJECT

private slots:
    void installedFileHoldsTheFirstAccessPassword();
    void storedPasswordReadsBack_data();
    void storedPasswordReadsBack();
    void missingValueReadsEmpty_data();
    void missingValueReadsEmpty();
    void undecodableValueThrows_data();
    void undecodableValueThrows();
    void unreadableFileThrows();
    void oddLastDigitIsIgnored();
    void refusesPasswordThatCouldNotBeTypedAgain_data();
    void refusesPasswordThatCouldNotBeTypedAgain();
    void storeInReadOnlyFolderThrowsAndCreatesNothing();
    void failedChangeIsLoggedWithoutThePassword();
};

void TestPasswordFile::installedFileHoldsTheFirstAccessPassword()
{
    TempProgramFolder folder;
    install(folder);
    QCOMPARE(PasswordFile::path(), folder.file(u"unins000.dll"_s));
    // The stored form is upper case, so the installed lower-case password reads back in capitals.
    QCOMPARE(PasswordFile::readStored(), u"POMODOROBIANCO"_s);
}

void TestPasswordFile::storedPasswordReadsBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("lower case") << u"margherita"_s << u"MARGHERITA"_s;
    // Leading and trailing blanks and control characters are trimmed, while the blank between the
    // two words stays.
    QTest::newRow("blanks and controls around") << u"  \tPizza Napoletana \r\n"_s << u"PIZZA NAPOLETANA"_s;
    // Only a to z are upper-cased: è stays as typed and È is already a capital.
    QTest::newRow("accented letters as typed") << u"caffè È"_s << u"CAFFè È"_s;
    // Codes 33 to 255 run through the whole Latin-1 range above the space. The expected string
    // folds only a to z by subtracting 32, so 'a' (97) becomes 'A' (65), and every code from 123
    // up is left alone.
    QTest::newRow("every printable Latin-1 code") << [] {
        QString all;
        for (char16_t c = 33; c <= 255; ++c)
            all += QChar(c);
        return all;
    }() << [] {
        QString all;
        for (char16_t c = 33; c <= 255; ++c)
            all += (c >= u'a' && c <= u'z') ? QChar(c - 32) : QChar(c);
        return all;
    }();
}

void TestPasswordFile::storedPasswordReadsBack()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TempProgramFolder folder;
    install(folder);

    PasswordFile::store(typed);
    QCOMPARE(PasswordFile::readStored(), stored);
    // The stored value must equal Text::normalized of the input, so store and the normalizer agree
    // on every row.
    QCOMPARE(Text::normalized(typed), stored);
    const QString digits = ProfileString::read(PasswordFile::path(), u"Accesso"_s, u"Valore"_s);
    // Two hex digits per stored character: MARGHERITA has 10 characters, so its value must hold 20
    // digits.
    QCOMPARE(digits.size(), 2 * stored.size());
    QVERIFY(QRegularExpression(u"^[0-9A-F]+$"_s).match(digits).hasMatch());
}

void TestPasswordFile::missingValueReadsEmpty_data()
{
    QTest::addColumn<QByteArray>("content");

    // A null array marks the no-file row, so missingValueReadsEmpty writes nothing for it.
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("no section") << QByteArray("[Altro]\r\nValore=0A83\r\n");
    QTest::newRow("no key") << QByteArray("[Accesso]\r\nAltro=0A83\r\n");
}

void TestPasswordFile::missingValueReadsEmpty()
{
    QFETCH(QByteArray, content);
    TempProgramFolder folder;
    if (!content.isNull())
        putPasswordFile(folder, content);
    QCOMPARE(PasswordFile::readStored(), QString());
}

void TestPasswordFile::undecodableValueThrows_data()
{
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("not hexadecimal") << QByteArray("POMODORO");
    // One invalid pair after valid ones still makes the whole value fail, rather than decoding
    // only part of it.
    QTest::newRow("one bad pair at the end") << QByteArray("0A83DC2G");
    QTest::newRow("blank inside") << QByteArray("0A 83");
}

void TestPasswordFile::undecodableValueThrows()
{
    QFETCH(QByteArray, value);
    TempProgramFolder folder;
    putPasswordFile(folder, "[Accesso]\r\nValore=" + value + "\r\n");
    QVERIFY_THROWS_EXCEPTION(PasswordFile::Error, PasswordFile::readStored());
}

void TestPasswordFile::unreadableFileThrows()
{
    TempProgramFolder folder;
    install(folder);
    // Write-only permission leaves the file present but unopenable, which must throw instead of
    // reading as empty like a missing file.
    QVERIFY(QFile::setPermissions(folder.file(u"unins000.dll"_s), QFile::WriteOwner));
    QVERIFY_THROWS_EXCEPTION(PasswordFile::Error, PasswordFile::readStored());
}

void TestPasswordFile::oddLastDigitIsIgnored()
{
    TempProgramFolder folder;
    // The value has 29 digits: 14 pairs give the 14 letters of the installed password, and the
    // single digit left at the end is dropped.
    putPasswordFile(folder, "[Accesso]\r\nValore=0A83DC26516FF36A5BD12F91C66E7\r\n");
    QCOMPARE(PasswordFile::readStored(), u"POMODOROBIANCO"_s);
}

void TestPasswordFile::refusesPasswordThatCouldNotBeTypedAgain_data()
{
    QTest::addColumn<QString>("typed");

    // Only the low 8 bits of a code are scrambled: '€' would come back as '¬', 'Ā' as a control
    // code that trimming removes, and the user would be locked out.
    QTest::newRow("euro sign") << u"€uro"_s;
    QTest::newRow("letter outside Latin-1") << u"Ā"_s;
    // A character above the Basic Multilingual Plane takes two UTF-16 units, and neither of them
    // is a Latin-1 code.
    QTest::newRow("emoji") << u"pizza\U0001F355"_s;
}

void TestPasswordFile::refusesPasswordThatCouldNotBeTypedAgain()
{
    QFETCH(QString, typed);
    TempProgramFolder folder;
    install(folder);
    // The bytes are captured first so the file can be shown to be unchanged, not merely still
    // readable.
    const QByteArray before = passwordFileBytes(folder);

    QVERIFY_THROWS_EXCEPTION(PasswordFile::Error, PasswordFile::store(typed));
    QCOMPARE(passwordFileBytes(folder), before);
    QCOMPARE(PasswordFile::readStored(), u"POMODOROBIANCO"_s);
}

void TestPasswordFile::storeInReadOnlyFolderThrowsAndCreatesNothing()
{
    TempProgramFolder folder;
    // With the folder read-only and no password file in it, the check below also counts hidden
    // entries, so no temporary file may be left either.
    folder.makeReadOnly();
    QVERIFY_THROWS_EXCEPTION(PasswordFile::Error, PasswordFile::store(u"nuova"_s));
    QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The log names the file and the reason; neither the new password nor any stored value.
void TestPasswordFile::failedChangeIsLoggedWithoutThePassword()
{
    TempProgramFolder folder;
    install(folder);
    // The current encoded value is read so the log can also be searched for it.
    const QString stored = ProfileString::read(folder.file(u"unins000.dll"_s), u"Accesso"_s, u"Valore"_s);
    QVERIFY(!stored.isEmpty());
    folder.makeReadOnly();

    LogCapture log;
    QVERIFY_THROWS_EXCEPTION(PasswordFile::Error, PasswordFile::store(u"Segreta9"_s));
    const QString logged = log.all();
    // Only warnings of the lievitora.core category count, and the last of them must name the file
    // and carry the system's reason text.
    const QStringList warnings = log.warnings(u"lievitora.core"_s);
    QVERIFY2(!warnings.isEmpty() && warnings.last().contains(folder.file(u"unins000.dll"_s))
                 && warnings.last().contains(u"not writable"_s), // the system's reason
             qPrintable(logged));
    // Every form the passwords could take in the log is searched for case-insensitively: as typed,
    // normalized, encoded, the old raw stored value, and the old password in both cases.
    for (const QString &secret : {u"Segreta9"_s, u"SEGRETA9"_s, Crypt::EncodePassword(u"SEGRETA9"_s), stored,
                                  u"pomodorobianco"_s, u"POMODOROBIANCO"_s})
        QVERIFY2(!logged.contains(secret, Qt::CaseInsensitive), qPrintable(secret));
}

QTEST_GUILESS_MAIN(TestPasswordFile)
#include "tst_passwordfile.moc"
