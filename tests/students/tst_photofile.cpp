// The trainee photo files in "Anagrafica": written as JPEG, read back, and every failure silent.
#include "students/PhotoFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestPhotoFile : public QObject
{
    Q_OBJECT

private slots:
    void pathNamesTheRecord()
    {
        TempProgramFolder folder;
        // The path is built from the record number alone, under the Anagrafica folder of the
        // program folder.
        QCOMPARE(PhotoFile::path(12), folder.path() + u"Anagrafica/Scheda_Studente_12.jpg"_s);
    }

    void writtenAsJpegAndReadBack()
    {
        TempProgramFolder folder;
        QVERIFY(PhotoFile::write(7, StudentFixtures::picture(Qt::blue)));

        QFile file(PhotoFile::path(7));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Every JPEG file starts with the bytes FF D8, so this checks the encoding itself,
        // whatever the .jpg name says.
        QCOMPARE(file.read(2), "\xff\xd8"_ba); // JPEG start of image
        const QImage back = PhotoFile::read(7);
        QCOMPARE(back.size(), QSize(40, 50)); // the picture's own size
        // A threshold instead of an exact colour allows for the lossy JPEG encoding.
        QVERIFY(back.pixelColor(20, 25).blue() > 200);
    }

    void writeReplacesTheOldPhoto()
    {
        TempProgramFolder folder;
        QVERIFY(PhotoFile::write(1, StudentFixtures::picture(Qt::blue)));
        QVERIFY(PhotoFile::write(1, StudentFixtures::picture(Qt::red)));
        QVERIFY(PhotoFile::read(1).pixelColor(20, 25).red() > 200);
        // A second write to the same number replaces the file, and the folder ends up holding that
        // one file only.
        QCOMPARE(QDir(PhotoFile::folder()).entryList(QDir::Files), QStringList{u"Scheda_Studente_1.jpg"_s});
    }

    void missingFolderIsCreated()
    {
        TempProgramFolder folder;
        // Reading a missing photo returns a null image and also creates the folder; after the
        // folder is removed, write makes it again.
        QVERIFY(PhotoFile::read(3).isNull());
        QVERIFY(QDir(PhotoFile::folder()).exists());
        QVERIFY(QDir(PhotoFile::folder()).removeRecursively());
        QVERIFY(PhotoFile::write(3, StudentFixtures::picture()));
        QVERIFY(!PhotoFile::read(3).isNull());
    }

    void notAPictureReadsAsNull()
    {
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(PhotoFile::folder()));
        // A file with the right name but no image data reads as a null image.
        QVERIFY(QFile::copy(testDataPath(u"students_not_a_picture.jpg"_s), PhotoFile::path(4)));
        QVERIFY(PhotoFile::read(4).isNull());
    }

    void nullPictureIsNotWritten()
    {
        TempProgramFolder folder;
        // A null picture is refused before any file is created.
        QVERIFY(!PhotoFile::write(1, QImage()));
        QVERIFY(!QFile::exists(PhotoFile::path(1)));
    }

    // A folder the program may not write to: the write fails, the old photo stays whole.
    void unwritableFolderKeepsTheOldPhoto()
    {
        TempProgramFolder folder;
        QVERIFY(PhotoFile::write(2, StudentFixtures::picture(Qt::blue)));
        folder.makeReadOnly();
        QVERIFY(!PhotoFile::write(2, StudentFixtures::picture(Qt::red)));
        // Number 5 had no photo before; the failed write leaves no new or empty file either, as
        // the folder listing confirms.
        QVERIFY(!PhotoFile::write(5, StudentFixtures::picture(Qt::red)));
        QVERIFY(PhotoFile::read(2).pixelColor(20, 25).blue() > 200);
        QVERIFY(PhotoFile::read(5).isNull());
        QCOMPARE(QDir(PhotoFile::folder()).entryList(QDir::Files), QStringList{u"Scheda_Studente_2.jpg"_s});
    }

    void unwritableProgramFolderWithoutAnagrafica()
    {
        TempProgramFolder folder;
        // With the program folder read-only, Anagrafica cannot be created, so both write and read
        // fail without a file.
        folder.makeReadOnly();
        QVERIFY(!PhotoFile::write(1, StudentFixtures::picture()));
        QVERIFY(PhotoFile::read(1).isNull());
    }

    void silentFailuresAreLogged_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason"); // part of the logged text besides the file
        QTest::newRow("write into a read-only folder") << u"write"_s << u"Permission denied"_s;
        // An empty reason matches any text, so this row checks only that the file path is logged.
        QTest::newRow("read of a file that is not a picture") << u"read"_s << QString();
        QTest::newRow("no picture to write") << u"null"_s << u"no picture"_s;
    }

    // Nothing on screen, but the log (lievitora.students) names the file and the reason.
    void silentFailuresAreLogged()
    {
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        TempProgramFolder folder;
        QVERIFY(QDir().mkpath(PhotoFile::folder()));
        LogCapture log;
        if (failure == u"write"_s) {
            folder.makeReadOnly();
            QVERIFY(!PhotoFile::write(6, StudentFixtures::picture()));
        } else if (failure == u"read"_s) {
            QVERIFY(QFile::copy(testDataPath(u"students_not_a_picture.jpg"_s), PhotoFile::path(6)));
            QVERIFY(PhotoFile::read(6).isNull());
        } else {
            QVERIFY(!PhotoFile::write(6, QImage()));
        }
        const QStringList warnings = log.warnings(u"lievitora.students"_s);
        // Exactly one warning: each failure is logged once, naming the path of record 6.
        QVERIFY2(warnings.size() == 1 && warnings.first().contains(PhotoFile::path(6))
                     && warnings.first().contains(reason),
                 qPrintable(log.all()));
    }

    // A missing photo is the usual case of a trainee without one: nothing to log.
    void missingPhotoIsNotLogged()
    {
        TempProgramFolder folder;
        LogCapture log;
        QVERIFY(PhotoFile::read(9).isNull());
        QVERIFY2(log.all().isEmpty(), qPrintable(log.all()));
    }

    void anagraficaIsAFile()
    {
        TempProgramFolder folder;
        // A plain file named Anagrafica stands where the folder should be, so no photo can be
        // written into it or read from it.
        QFile blocker(PhotoFile::folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!PhotoFile::write(1, StudentFixtures::picture()));
        QVERIFY(PhotoFile::read(1).isNull());
    }
};

QTEST_MAIN(TestPhotoFile)
#include "tst_photofile.moc"
