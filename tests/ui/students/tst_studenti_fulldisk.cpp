// The trainee workspace's save when the disk fills up in the middle of it.
#include "core/ArchiveError.h"
#include "students/PhotoFile.h"
#include "students/StudentRecord.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/WindowFixture.h"
#include "ui/students/Studenti.h"
#include "ui/widgets/PictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

class TestStudentiFullDisk : public QObject, private WindowFixture<Studenti>
{
    Q_OBJECT

private:
    void fill(const QString &name)
    {
        const StudentValues values = StudentFixtures::trainee(name);
        for (int i = 0; i < StudentRecord::kEditCount; ++i)
            window->edit(QLatin1StringView(StudentRecord::kFields[i].name))->setText(values.texts[size_t(i)]);
    }

private slots:
    void init()
    {
        start();
        showAndActivate(build());
    }

    void cleanup() { finish(); }

    void saveOnFullDisk_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("room"); // bytes the archive may hold while the disk is "full"
        QTest::newRow("insertion") << u""_s << 2 * StudentRecord::kSize + 1000;
        QTest::newRow("update of record 1") << u"1"_s << 500;
    }

    // The archive access message in an error box, no success message, the label as it was and
    // the archive byte for byte as it was; with room again the same Save goes where it should.
    void saveOnFullDisk()
    {
        QFETCH(QString, label);
        QFETCH(int, room);
        StudentFixtures::fillArchive(2);
        const QByteArray before = StudentFixtures::archiveBytes();
        if (!label.isEmpty())
            QTest::mouseClick(window->cmdPrimo, Qt::LeftButton); // the record to update, as loaded
        QCOMPARE(window->lblPosizione->text(), label);
        fill(u"Verdi Anna"_s);
        prompter.clear();

        {
            FileSizeLimit full(room);
            QVERIFY(full.isSet());
            QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        }
        QCOMPARE(prompter.onlyMessage(), Messages::archiveAccess());
        QCOMPARE(prompter.messages().first().kind, FakePrompter::Kind::Error);
        QCOMPARE(window->lblPosizione->text(), label);
        QCOMPARE(StudentFixtures::archiveBytes(), before);

        prompter.clear();
        QTest::mouseClick(window->cmdSalva, Qt::LeftButton);
        QCOMPARE(prompter.messages().first().kind, FakePrompter::Kind::Information);
        QCOMPARE(window->lblPosizione->text(), label.isEmpty() ? u"3"_s : label);
        QCOMPARE(StudentFixtures::archiveBytes().size(), (label.isEmpty() ? 3 : 2) * StudentRecord::kSize);
    }
};

QTEST_MAIN(TestStudentiFullDisk)
#include "tst_studenti_fulldisk.moc"
