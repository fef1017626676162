// The course catalogue: course files "<name>.gcp" in the program folder, created, listed and
// deleted; a name is a plain file name there and nothing else.
#include "courses/CourseCatalogue.h"
#include "courses/CourseName.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace Qt::StringLiterals;
using Result = CourseCatalogue::Created::Result;

// Registers the Result enum with the meta-type system so QTest::addColumn<Result> and QFETCH can
// carry it through the data table of create.
Q_DECLARE_METATYPE(Result)

namespace {

// Creates or truncates the file and writes the given bytes. A failed QVERIFY or QCOMPARE here
// returns only from this helper, but the failure is still recorded against the running test.
void makeFile(const QString &path, const QByteArray &content = {})
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

class TestCourseCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the typed name, the course files already present, the expected result and the
    // file that should appear, which is empty when nothing may be made. Dots are kept as typed, so
    // "Corso v1.gcp" gets ".gcp" appended and becomes "Corso v1.gcp.gcp".
    void create_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<Result>("result");
        QTest::addColumn<QString>("file"); // the course file made, if any
        QTest::newRow("plain") << u"Corso Base"_s << QStringList() << Result::Created << u"Corso Base.gcp"_s;
        // The surrounding blanks and the tab are trimmed before the name is used, while a tab
        // inside the name is refused (row "tab inside").
        QTest::newRow("trimmed") << u"  Corso Base \t"_s << QStringList() << Result::Created << u"Corso Base.gcp"_s;
        QTest::newRow("dots kept") << u"Corso v1.gcp"_s << QStringList() << Result::Created << u"Corso v1.gcp.gcp"_s;
        QTest::newRow("vertical bar") << u"Base | Avanzato"_s << QStringList() << Result::Created
                                      << u"Base | Avanzato.gcp"_s;
        QTest::newRow("accents") << u"Pizza à la pala"_s << QStringList() << Result::Created << u"Pizza à la pala.gcp"_s;
        QTest::newRow("empty") << QString() << QStringList() << Result::Empty << QString();
        QTest::newRow("only blanks") << u"    "_s << QStringList() << Result::Empty << QString();
        // "Exists" rows show that the name is trimmed first and then compared with existing files
        // ignoring letter case, in the name and in the extension alike.
        QTest::newRow("exists") << u"Base"_s << QStringList{u"Base.gcp"_s} << Result::Exists << QString();
        QTest::newRow("exists, blanks around") << u" Base "_s << QStringList{u"Base.gcp"_s} << Result::Exists
                                               << QString();
        QTest::newRow("exists in other case") << u"BASE"_s << QStringList{u"Base.gcp"_s} << Result::Exists
                                              << QString();
        QTest::newRow("exists, extension in capitals") << u"base"_s << QStringList{u"Base.GCP"_s}
                                                       << Result::Exists << QString();
        QTest::newRow("slash") << u"a/b"_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("backslash") << u"a\\b"_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("parent folder") << u"../fuori"_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("two dots") << u".."_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("two dots, blanks around") << u" .. "_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("one dot") << u"."_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("two dots inside") << u"Base..Avanzato"_s << QStringList() << Result::Created
                                         << u"Base..Avanzato.gcp"_s;
        QTest::newRow("ellipsis") << u"Corso... avanzato"_s << QStringList() << Result::Created
                                  << u"Corso... avanzato.gcp"_s;
        QTest::newRow("dots first and last") << u"..Base.."_s << QStringList() << Result::Created
                                             << u"..Base...gcp"_s;
        QTest::newRow("three dots") << u"..."_s << QStringList() << Result::Created << u"....gcp"_s;
        // Control characters refuse the name: CR and LF from a pasted line break, a tab inside the
        // name, and DEL (0x7f).
        QTest::newRow("pasted line break") << u"Base\r\nAvanzato"_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("tab inside") << u"Base\tAvanzato"_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("delete character") << u"Base\x7f"_s << QStringList() << Result::Unsafe << QString();
        // The marks " * : < > ? are refused when a course is created. The vertical bar is accepted
        // (row "vertical bar"), and so are accented letters.
        QTest::newRow("double quote") << u"Corso \"A\""_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("asterisk") << u"Corso*"_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("colon") << u"Corso: base"_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("angle brackets") << u"<Base>"_s << QStringList() << Result::Unsafe << QString();
        QTest::newRow("question mark") << u"Base?"_s << QStringList() << Result::Unsafe << QString();
    }

    // The folder listing is taken before and after the call, so every entry the call adds or
    // removes is caught. Hidden entries are included, so a course name that begins with a dot is
    // counted too.
    void create()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, existing);
        QFETCH(Result, result);
        QFETCH(QString, file);
        TempProgramFolder folder;
        for (const QString &name : std::as_const(existing))
            makeFile(folder.file(name), "lezione esistente");
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        const CourseCatalogue::Created created = CourseCatalogue::create(folder.path(), typed);
        QCOMPARE(created.result, result);
        QStringList after = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (file.isEmpty()) {
            QCOMPARE(after, before); // nothing made, nothing emptied
            for (const QString &name : std::as_const(existing))
                QCOMPARE(QFileInfo(folder.file(name)).size(), qint64(17));
            // Every refusal, whatever its kind, carries a message that begins with "Attenzione: ".
            QVERIFY(created.message().startsWith(u"Attenzione: "_s));
            return;
        }
        // A created course is an empty file at folder/<trimmed name>.gcp, and it is the only entry
        // added.
        QCOMPARE(created.path, folder.file(file));
        QVERIFY(QFileInfo(folder.file(file)).isFile());
        QCOMPARE(QFileInfo(folder.file(file)).size(), qint64(0));
        QCOMPARE(after.size(), before.size() + 1);
        QVERIFY(CourseCatalogue::list(folder.path()).contains(file)); // a name that begins with a dot too
        QCOMPARE(created.message(), u"Il file di archivio relativo al nuovo corso è stato creato con successo."
                                    u"\r\n\r\nE' ora possibile visualizzarlo nell'elenco degli archivi esistenti."_s);
    }

    // Created is built by aggregate initialization as {result, path}. For these results the
    // message depends on the result alone, so an empty path is enough.
    void messagesOfThePart()
    {
        QCOMPARE((CourseCatalogue::Created{Result::Empty, {}}.message()),
                 u"Attenzione: per creare l'archivio del corso è necessario indicarne il nome."_s);
        QCOMPARE((CourseCatalogue::Created{Result::Exists, {}}.message()),
                 u"Attenzione: il nome assegnato al corso è già stato utilizzato in precedenza.\r\n\r\nInserire "
                 u"un nome diverso oppure, se si desidera aprire un corso già creato, premere il pulsante "
                 u"Prenotazione lezioni."_s);
        QCOMPARE(CourseCatalogue::emptyListMessage(), u"Attenzione: l'elenco non contiene nessun corso."_s);
        QCOMPARE(CourseCatalogue::deletedMessage(), u"L'archivio del corso è stato eliminato con successo."_s);
    }

    // The wording names the same refused marks as the "Unsafe" rows of create_data. The CR LF
    // pairs in it separate the paragraphs of the message.
    void unsafeNameMessage()
    {
        QCOMPARE((CourseCatalogue::Created{Result::Unsafe, {}}.message()),
                 u"Attenzione: il nome del corso non può essere . oppure .., né contenere barre, ritorni a capo o "
                 u"altri caratteri di controllo, né i caratteri \" * : < > ?\r\n\r\nCorreggere il nome e premere "
                 u"di nuovo il pulsante."_s);
    }

    // A folder the program may not write to gives Failed rather than Unsafe or Exists, and no
    // course file is left behind.
    void createInReadOnlyFolderFails()
    {
        TempProgramFolder folder;
        folder.makeReadOnly();
        const CourseCatalogue::Created created = CourseCatalogue::create(folder.path(), u"Base"_s);
        QCOMPARE(created.result, Result::Failed);
        QVERIFY(!QFileInfo::exists(folder.file(u"Base.gcp"_s)));
        QVERIFY(created.message().startsWith(u"Attenzione: il sistema non permette di creare"_s));
    }

    // A folder named like the course counts as an existing course, matched ignoring case ("base"
    // against "Base.gcp"), even though list does not show folders (see listOnlyCourseFilesSorted).
    void createWhereAFolderHasTheName()
    {
        TempProgramFolder folder;
        QVERIFY(QDir(folder.path()).mkdir(u"Base.gcp"_s));
        QCOMPARE(CourseCatalogue::create(folder.path(), u"base"_s).result, Result::Exists);
    }

    // The filter applied to each typed key follows its own rule, separate from create. It refuses
    // slashes, the marks " * : < >, the degree sign and some accented letters (Ç Ñ ç ñ). It
    // accepts the bar, blanks, dots, hyphens, underscores, apostrophes and à è é.
    void typingFilter_data()
    {
        QTest::addColumn<QChar>("c");
        QTest::addColumn<bool>("refused");
        for (QChar c : u"\"*/:<>?\\°ÇÑçñ"_s)
            QTest::newRow(qPrintable(u"refused "_s + c)) << c << true;
        for (QChar c : u"|aZ9 .-_'àèé"_s)
            QTest::newRow(qPrintable(u"accepted "_s + c)) << c << false;
    }

    void typingFilter()
    {
        QFETCH(QChar, c);
        QFETCH(bool, refused);
        QCOMPARE(CourseName::isRefusedWhenTyped(c), refused);
    }

    // Only regular files directly in the folder whose name ends in ".gcp" are listed. Excluded are
    // the bare "gcp", other extensions, a course in a sub-folder and a folder named
    // "Cartella.gcp". The expected order puts "Beta due.gcp" before "beta.gcp".
    void listOnlyCourseFilesSorted()
    {
        TempProgramFolder folder;
        for (const QString &name : {u"zeta.gcp"_s, u"Alfa.gcp"_s, u"beta.gcp"_s, u"Beta due.gcp"_s,
                                    u"note.txt"_s, u"Archivio_Studenti.pro"_s, u"gcp"_s})
            makeFile(folder.file(name));
        QVERIFY(QDir(folder.path()).mkpath(u"sotto"_s));
        makeFile(folder.file(u"sotto/Nascosto.gcp"_s));
        QVERIFY(QDir(folder.path()).mkdir(u"Cartella.gcp"_s));

        const QStringList courses = CourseCatalogue::list(folder.path());
        QCOMPARE(courses, (QStringList{u"Alfa.gcp"_s, u"Beta due.gcp"_s, u"beta.gcp"_s, u"zeta.gcp"_s}));
        // The count text keeps the plural "corsi" for every number, 0 included.
        QCOMPARE(CourseCatalogue::countText(courses.size()), u"Sono stati creati 4 corsi."_s);
        QCOMPARE(CourseCatalogue::countText(0), u"Sono stati creati 0 corsi."_s);
    }

    void listOfEmptyFolder()
    {
        TempProgramFolder folder;
        QVERIFY(CourseCatalogue::list(folder.path()).isEmpty());
    }

    // Only the final ".gcp" is removed to give the shown name, so inner dots and an inner ".gcp"
    // stay, as in "Corso.gcp.gcp" → "Corso.gcp".
    void open_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"Base.gcp"_s << u"Base"_s;
        QTest::newRow("gcp inside the name") << u"Corso.gcp.gcp"_s << u"Corso.gcp"_s;
        QTest::newRow("dots") << u"v1.2 serale.gcp"_s << u"v1.2 serale"_s;
    }

    // The folder is empty, so open only builds the path and the name from the entry and needs no
    // file on disk.
    void open()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        TempProgramFolder folder;
        const CourseCatalogue::OpenCourse course = CourseCatalogue::open(folder.path(), entry);
        QCOMPARE(course.path, folder.file(entry));
        QCOMPARE(course.name, name);
    }

    // A non-empty course (5897 bytes) is deleted as well. The other course stays and is still
    // listed.
    void removeListedCourse()
    {
        TempProgramFolder folder;
        makeFile(folder.file(u"Base.gcp"_s), QByteArray(5897, 'x'));
        makeFile(folder.file(u"Altro.gcp"_s));
        QVERIFY(CourseCatalogue::remove(folder.path(), u"Base.gcp"_s));
        QVERIFY(!QFileInfo::exists(folder.file(u"Base.gcp"_s)));
        QCOMPARE(CourseCatalogue::list(folder.path()), QStringList{u"Altro.gcp"_s});
    }

    // remove accepts only an entry that list would show. These rows cover a non-course file, a
    // path that climbs out with "..", a file in a sub-folder and a course that no longer exists.
    void removeRefusesWhatIsNotListed_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("not a course") << u"note.txt"_s;
        QTest::newRow("outside the folder") << u"../@outside/fuori.gcp"_s;
        QTest::newRow("in a sub-folder") << u"sotto/Nascosto.gcp"_s;
        QTest::newRow("gone") << u"Sparito.gcp"_s;
    }

    void removeRefusesWhatIsNotListed()
    {
        QFETCH(QString, entry);
        TempProgramFolder folder;
        QTemporaryDir outside;
        // The placeholder becomes the temporary folder's own name, so the entry is a relative path
        // that climbs out of the program folder with "..".
        entry.replace(u"@outside"_s, QFileInfo(outside.path()).fileName());
        const QString outsideCourse = outside.filePath(u"fuori.gcp"_s);
        makeFile(outsideCourse);
        makeFile(folder.file(u"note.txt"_s));
        QVERIFY(QDir(folder.path()).mkpath(u"sotto"_s));
        makeFile(folder.file(u"sotto/Nascosto.gcp"_s));
        // Besides returning false, the refused remove must leave every file on disk in place,
        // including the ones the entry points at.
        QVERIFY(!CourseCatalogue::remove(folder.path(), entry));
        QVERIFY(QFileInfo::exists(folder.file(u"note.txt"_s)));
        QVERIFY(QFileInfo::exists(folder.file(u"sotto/Nascosto.gcp"_s)));
        QVERIFY(QFileInfo::exists(outsideCourse));
    }

    // When deletion is not permitted, remove returns false, the course stays listed, and the
    // message for the failure begins with "Attenzione: ".
    void removeInReadOnlyFolderFails()
    {
        TempProgramFolder folder;
        makeFile(folder.file(u"Base.gcp"_s));
        folder.makeReadOnly();
        QVERIFY(!CourseCatalogue::remove(folder.path(), u"Base.gcp"_s));
        QCOMPARE(CourseCatalogue::list(folder.path()), QStringList{u"Base.gcp"_s});
        QVERIFY(CourseCatalogue::deleteFailedMessage().startsWith(u"Attenzione: "_s));
    }
};

// QTEST_MAIN generates main() to run the private slots. The .moc include supplies the meta-object
// code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(TestCourseCatalogue)
#include "tst_coursecatalogue.moc"
