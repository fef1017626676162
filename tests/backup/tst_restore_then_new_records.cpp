// Restoring an older backup, then going on as the school would: the next new trainee and the
// next new certificate take the record numbers of those the restore took away, and must find
// nothing of theirs (tests, photo, logo).
#include "backup/Backup.h"
#include "certificates/CertificateArchive.h"
#include "certificates/LogoFile.h"
#include "students/PhotoFile.h"
#include "students/StudentArchive.h"
#include "students/TestRecords.h"
#include "tests/support/CertificateFixtures.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// The pictures come back through JPEG: near enough to the colour they were saved with.
bool isGreen(const QImage &picture)
{
    const QColor colour = picture.pixelColor(5, 5);
    return colour.green() > 200 && colour.red() < 60 && colour.blue() < 60;
}
} // namespace

class TestRestoreThenNewRecords : public QObject
{
    Q_OBJECT

private slots:
    void newRecordsCarryNothingOfTheRemovedOnes()
    {
        TempProgramFolder folder;
        QTemporaryDir out;
        const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 7));
        StudentFixtures::fillArchive(2);
        QVERIFY(!CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Anna"_s), CertificateFixtures::logo()).failed);
        const QString zip = out.filePath(u"vecchio.zip"_s);
        Backup::create(folder.path(), zip, when);

        // After the backup: Carla, trainee 3, takes a practical exam; a second certificate.
        QCOMPARE(StudentArchive::save(u""_s, StudentFixtures::trainee(u"Carla"_s), StudentFixtures::picture(Qt::blue)).label,
                 u"3"_s);
        TestRecords::TestValues exam;
        exam[QLatin1StringView("Data")] = u"01/03/2026"_s;
        exam[QLatin1StringView("Prova")] = u"Esame pratico di Carla"_s;
        exam[QLatin1StringView("Docente")] = u"Esposito"_s;
        exam[QLatin1StringView("Aula")] = u"Forno 1"_s;
        exam[QLatin1StringView("Esito")] = u"Respinta"_s;
        QVERIFY(!TestRecords::open(3).failed); // as the tests window does when it opens
        QVERIFY(!TestRecords::save(3, u""_s, exam).failed);
        QCOMPARE(CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Carla"_s), CertificateFixtures::logo(Qt::blue)).label,
                 u"2"_s);

        Backup::restore(folder.path(), zip, when.addSecs(60));

        // The next trainee is number 3 again: no tests, and the photo is his own.
        const StudentArchive::Outcome saved =
            StudentArchive::save(u""_s, StudentFixtures::trainee(u"Davide"_s), StudentFixtures::picture(Qt::green));
        QCOMPARE(saved.label, u"3"_s);
        const TestRecords::TestList tests = TestRecords::open(3);
        QVERIFY(!tests.failed);
        QCOMPARE(tests.lines, QStringList());
        QVERIFY(isGreen(PhotoFile::read(3)));

        // The next certificate is number 2 again; until it is saved, no logo of Carla's is there.
        QVERIFY(!QFileInfo::exists(kLogoFiles.path(2)));
        QCOMPARE(CertificateArchive::save(u""_s, CertificateFixtures::certificate(u"Davide"_s), CertificateFixtures::logo(Qt::green)).label,
                 u"2"_s);
        QVERIFY(isGreen(kLogoFiles.read(2)));
    }
};

QTEST_GUILESS_MAIN(TestRestoreThenNewRecords)
#include "tst_restore_then_new_records.moc"
