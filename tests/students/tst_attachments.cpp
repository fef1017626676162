// Attached files: copied into "Documenti_Allegati" under their own names, and only bare names
// ever opened.
#include "students/Attachments.h"
#include "students/StudentRecord.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Writes content to path and returns the path. It returns an empty string when the file cannot be
// opened or not every byte is written, so callers can check the result with isEmpty or pass it
// straight to the code under test.
QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

// Returns the whole file, or an empty array if it cannot be opened, so a missing copy fails the
// comparison instead of stopping the test.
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
    // A file picked outside the program folder is stored under its own name.
    void copiedUnderItsOwnName()
    {
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString picked = writeFile(elsewhere.filePath(u"Carta identità.pdf"_s), "scan");

        // nameOf drops the folder of the picked file and keeps only its name, accented letters
        // included.
        QCOMPARE(Attachments::nameOf(picked), u"Carta identità.pdf"_s);
        // Nothing with that name is stored yet, so the window would not ask before copying.
        QVERIFY(!Attachments::targetExists(picked));
        // Only nameOf and targetExists have run so far, so one of them made the attachments folder
        // before any copy.
        QVERIFY(QDir(folder.path() + u"Documenti_Allegati"_s).exists()); // created on the way
        QVERIFY(Attachments::copyReplacing(picked));
        QCOMPARE(readFile(Attachments::pathFor(u"Carta identità.pdf"_s)), "scan"_ba);
        // pathFor trims the blanks around a stored name, so " Carta identità.pdf " leads to the
        // same file as the name without them.
        QCOMPARE(Attachments::pathFor(u" Carta identità.pdf "_s),
                 folder.path() + u"Documenti_Allegati/Carta identità.pdf"_s);
    }

    // The same name again: the window asks first; a Yes replaces the stored file.
    void sameNameIsReplacedOnlyWhenAsked()
    {
        TempProgramFolder folder;
        // Two separate temporary folders let two files share the name modulo.pdf with different
        // contents.
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(Attachments::copyReplacing(writeFile(first.filePath(u"modulo.pdf"_s), "old")));
        const QString again = writeFile(second.filePath(u"modulo.pdf"_s), "new");

        // targetExists goes by name only, so a file from another folder with the same name counts
        // as already present.
        QVERIFY(Attachments::targetExists(again));
        QCOMPARE(readFile(Attachments::pathFor(u"modulo.pdf"_s)), "old"_ba); // asking changes nothing
        QVERIFY(Attachments::copyReplacing(again));
        QCOMPARE(readFile(Attachments::pathFor(u"modulo.pdf"_s)), "new"_ba);
        // The question uses CR LF line breaks, with two of them between the warning and the
        // question.
        QCOMPARE(Attachments::overwriteQuestion(),
                 u"Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
                 u"Si vuole sovrascrivere il file esistente?"_s);
    }

    // Here the picked file is the stored copy itself, so source and target are one file;
    // copyReplacing still succeeds and the content stays as it was.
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
        // A source that does not exist makes the copy fail before anything in the folder is
        // touched.
        QVERIFY(!Attachments::copyReplacing(elsewhere.filePath(u"missing.txt"_s)));

        // The replacement has the same name, a.txt, but sits in sub-folder a2, so its target is
        // the stored file.
        QVERIFY(QDir(elsewhere.path()).mkpath(u"a2"_s));
        const QString other = writeFile(elsewhere.filePath(u"a2/a.txt"_s), "replacement");
        // With the program folder read-only, the replace must fail; write access comes back before
        // the stored file is read.
        folder.makeReadOnly();
        QVERIFY(!Attachments::copyReplacing(other));
        folder.makeWritable();
        QCOMPARE(readFile(Attachments::pathFor(u"a.txt"_s)), "kept"_ba);
        // Exactly one file remains, so neither failure left a partial or temporary copy beside
        // a.txt.
        QCOMPARE(QDir(Attachments::folder()).entryList(QDir::Files), QStringList{u"a.txt"_s});
    }

    // In a read-only program folder with no attachments folder yet, targetExists reports false and
    // the copy fails.
    void readOnlyProgramFolder()
    {
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString picked = writeFile(elsewhere.filePath(u"b.txt"_s), "b");
        folder.makeReadOnly();
        LogCapture log;
        QVERIFY(!Attachments::targetExists(picked));
        QVERIFY(!Attachments::copyReplacing(picked));
        // Silent on screen, but the log says what failed and where.
        const QStringList warnings = log.warnings(u"lievitora.students"_s);
        // On failure QVERIFY2 prints everything the capture holds, which shows what was logged
        // instead.
        QVERIFY2(!warnings.isEmpty() && warnings.last().contains(picked)
                     && warnings.last().contains(Attachments::folder()),
                 qPrintable(log.all()));
    }

    // The copy is made under the name the record keeps, so the stored name opens that same file.
    void pickedNameRoundTripsThroughTheRecord_data()
    {
        // Each row pairs a picked file name with the name the record stores, which is also the
        // name the copy is made under.
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("stored");
        // Ł has no Windows-1252 form and becomes L, and ź becomes z, while ó exists there and
        // stays, so "Łódź.pdf" is stored as "Lódz.pdf".
        QTest::newRow("letters Windows-1252 lacks") << u"Łódź.pdf"_s << u"Lódz.pdf"_s;
        QTest::newRow("accented letters it has") << u"Carta identità.pdf"_s << u"Carta identità.pdf"_s;
        QTest::newRow("euro sign") << u"€ ricevuta.txt"_s << u"€ ricevuta.txt"_s;
        QTest::newRow("no close letter") << u"日本.txt"_s << u"??.txt"_s;
        QTest::newRow("blanks around") << u"  modulo.pdf "_s << u"modulo.pdf"_s;
        // 248 letters plus ".pdf" make 252 characters; the stored name keeps the first 250, so the
        // extension is cut to ".p".
        QTest::newRow("longer than the field") << QString(248, u'n') + u".pdf"_s << QString(248, u'n') + u".p"_s;
    }

    void pickedNameRoundTripsThroughTheRecord()
    {
        QFETCH(QString, picked);
        QFETCH(QString, stored);
        TempProgramFolder folder;
        QTemporaryDir elsewhere;
        const QString source = writeFile(elsewhere.filePath(picked), "content");
        // An empty path means this file system could not create the test file under that name.
        QVERIFY(!source.isEmpty());

        QCOMPARE(Attachments::nameOf(source), stored);
        QVERIFY(!Attachments::targetExists(source));
        QVERIFY(Attachments::copyReplacing(source));

        // Through the record and back, as a save and a later show do.
        Record record(StudentRecord::kLayout);
        // Setting File01 and reading it back applies the field's own limits; the round trip holds
        // only because nameOf already returns the name in that form.
        record.set(QLatin1StringView("File01"), Attachments::nameOf(source));
        QCOMPARE(readFile(Attachments::pathFor(record.get(QLatin1StringView("File01")))), "content"_ba);
        // The only file in the folder carries the stored name, not the picked one.
        QCOMPARE(QDir(Attachments::folder()).entryList(QDir::Files), QStringList{stored});
        QVERIFY(Attachments::targetExists(source)); // the same name asks before replacing
    }

    // Only a bare name is opened: a stored name with any folder part never leads out of the folder.
    void storedNames_data()
    {
        QTest::addColumn<QString>("stored");
        // bare tells whether pathFor should accept the stored name as a plain file name inside the
        // attachments folder.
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
        // "C:boot.ini" has no slash, but its drive part is still refused, as a full path is.
        QTest::newRow("drive") << u"C:boot.ini"_s << false;
        QTest::newRow("drive and folder") << u"C:\\Windows\\win.ini"_s << false;
    }

    void storedNames()
    {
        QFETCH(QString, stored);
        QFETCH(bool, bare);
        TempProgramFolder folder;
        // pathFor returns an empty string for every refused name, so a caller can test isEmpty
        // before opening anything.
        const QString path = Attachments::pathFor(stored);
        QCOMPARE(!path.isEmpty(), bare);
        // An accepted name is trimmed first; after trimming, the "blanks only" row is empty and is
        // refused.
        if (bare)
            QCOMPARE(path, folder.path() + u"Documenti_Allegati/"_s + stored.trimmed());
    }

    // Where a backslash may be part of a file name, a file named "a\b.txt" can be picked; its name
    // is refused like a stored one, and nothing is copied.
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
