// Attached files: copied into "Documenti_Allegati" under their own names, and only bare names
// ever opened.
#include "students/Attachments.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAttachments : public QObject
{
    Q_OBJECT

private slots:
    void copiedUnderItsOwnName()
    {
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString picked = writeFile(elsewhere.filePath(u"Carta identità.pdf"_s), "scan");

        QCOMPARE(Attachments::nameOf(picked), u"Carta identità.pdf"_s);
        QVERIFY(!Attachments::targetExists(picked));
        QVERIFY(QDir(folder.path() + u"Documenti_Allegati"_s).exists()); // created on the way
        QVERIFY(Attachments::copyReplacing(picked));
        QCOMPARE(readFile(Attachments::pathFor(u"Carta identità.pdf"_s)), "scan"_ba);
        QCOMPARE(Attachments::pathFor(u" Carta identità.pdf "_s),
                 folder.path() + u"Documenti_Allegati/Carta identità.pdf"_s);
    }

    // The same name again: the window asks first; a Yes replaces the stored file.
    void sameNameIsReplacedOnlyWhenAsked()
    {
        TempProgramFolder folder;
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(Attachments::copyReplacing(writeFile(first.filePath(u"modulo.pdf"_s), "old")));
        const QString again = writeFile(second.filePath(u"modulo.pdf"_s), "new");

        QVERIFY(Attachments::targetExists(again));
        QCOMPARE(readFile(Attachments::pathFor(u"modulo.pdf"_s)), "old"_ba); // asking changes nothing
        QVERIFY(Attachments::copyReplacing(again));
        QCOMPARE(readFile(Attachments::pathFor(u"modulo.pdf"_s)), "new"_ba);
        QCOMPARE(Attachments::overwriteQuestion(),
                 u"Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
                 u"Si vuole sovrascrivere il file esistente?"_s);
    }

    void pickedFromTheFolderItself()
    {
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        QVERIFY(Attachments::copyReplacing(writeFile(elsewhere.filePath(u"foto.jpg"_s), "picture")));
        const QString inside = Attachments::pathFor(u"foto.jpg"_s);
        QVERIFY(Attachments::targetExists(inside));
        QVERIFY(Attachments::copyReplacing(inside));
        QCOMPARE(readFile(inside), "picture"_ba);
    }

    void failedCopyKeepsTheStoredFile()
    {
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        QVERIFY(Attachments::copyReplacing(writeFile(elsewhere.filePath(u"a.txt"_s), "kept")));
        QVERIFY(!Attachments::copyReplacing(elsewhere.filePath(u"missing.txt"_s)));

        QVERIFY(QDir(elsewhere.path()).mkpath(u"a2"_s));
        const QString other = writeFile(elsewhere.filePath(u"a2/a.txt"_s), "replacement");
        folder.makeReadOnly();
        QVERIFY(!Attachments::copyReplacing(other));
        folder.makeWritable();
        QCOMPARE(readFile(Attachments::pathFor(u"a.txt"_s)), "kept"_ba);
        QCOMPARE(QDir(Attachments::folder()).entryList(QDir::Files), QStringList{u"a.txt"_s});
    }

    void readOnlyProgramFolder()
    {
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString picked = writeFile(elsewhere.filePath(u"b.txt"_s), "b");
        folder.makeReadOnly();
        QVERIFY(!Attachments::targetExists(picked));
        QVERIFY(!Attachments::copyReplacing(picked));
    }

    // Only a bare name is opened: a stored name with any folder part never leads out of the folder.
    void storedNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("bare");
        QTest::newRow("plain") << u"diploma.pdf"_s << true;
        QTest::newRow("blanks inside") << u"Carta di identità.jpg"_s << true;
        QTest::newRow("dots inside") << u"a..b.txt"_s << true;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("blanks only") << u"   "_s << false;
        QTest::newRow("dot") << u"."_s << false;
        QTest::newRow("dot dot") << u".."_s << false;
        QTest::newRow("parent folder") << u"../unins000.dll"_s << false;
        QTest::newRow("sub-folder") << u"sub/file.txt"_s << false;
        QTest::newRow("backslash parent") << u"..\\Archivio_Studenti.pro"_s << false;
        QTest::newRow("absolute") << u"/etc/passwd"_s << false;
        QTest::newRow("drive") << u"C:boot.ini"_s << false;
        QTest::newRow("drive and folder") << u"C:\\Windows\\win.ini"_s << false;
    }

    void storedNames()
    {
        QFETCH(QString, stored);
        QFETCH(bool, bare);
        TempProgramFolder folder;
        const QString path = Attachments::pathFor(stored);
        QCOMPARE(!path.isEmpty(), bare);
        if (bare)
            QCOMPARE(path, folder.path() + u"Documenti_Allegati/"_s + stored.trimmed());
    }

    void pickedNameWithAFolderCharacterIsNotCopied()
    {
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString picked = writeFile(elsewhere.filePath(u"a\\b.txt"_s), "odd");
        QVERIFY(!picked.isEmpty());
        QVERIFY(!Attachments::targetExists(picked));
        QVERIFY(!Attachments::copyReplacing(picked));
        QVERIFY(QDir(Attachments::folder()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
