// The slide show's timer tick: which photo it shows and what its own position label holds.
#include "students/PhotoFile.h"
#include "students/SlideShow.h"
#include "tests/support/StudentFixtures.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;
using Kind = SlideShow::Step::Kind;

class TestSlideShow : public QObject
{
    Q_OBJECT

private slots:
    // Three records: photos 1, 2, 3 on the first three ticks, photo 3 kept on the fourth, then
    // photo 1 again.
    void threeRecords()
    {
        TempProgramFolder folder;
        StudentFixtures::fillArchive(3);
        QVERIFY(PhotoFile::write(2, StudentFixtures::picture(Qt::green)));
        QVERIFY(QFile::remove(PhotoFile::path(3)));

        struct Expected { Kind kind; int number; const char16_t *label; };
        const Expected ticks[] = {
            {Kind::ShowPhoto, 1, u"1"}, {Kind::ShowPhoto, 2, u"2"}, {Kind::ShowPhoto, 3, u"3"},
            {Kind::KeepPhoto, 0, u"0"}, {Kind::ShowPhoto, 1, u"1"}, {Kind::ShowPhoto, 2, u"2"},
        };
        QString label;
        for (const Expected &e : ticks) {
            const SlideShow::Step step = SlideShow::tick(label);
            QCOMPARE(step.kind, e.kind);
            QCOMPARE(label, QString::fromUtf16(e.label));
            QCOMPARE(step.recordNumber, e.number);
            if (e.number == 2)
                QVERIFY(step.photo.pixelColor(20, 25).green() > 200);
            if (e.number == 3)
                QVERIFY(step.photo.isNull()); // missing photo: the window shows its placeholder
        }
    }

    void emptyArchive()
    {
        TempProgramFolder folder;
        QString label;
        const SlideShow::Step step = SlideShow::tick(label);
        QCOMPARE(step.kind, Kind::EmptyArchive);
        QCOMPARE(label, u""_s);
    }

    // A failure after the label changed: the label keeps the change, the tick throws.
    void failureKeepsTheLabelChange()
    {
        TempProgramFolder folder;
        folder.makeReadOnly(); // the archive cannot be created
        QString label;
        QVERIFY_THROWS_EXCEPTION(ArchiveError, SlideShow::tick(label));
        QCOMPARE(label, u"0"_s);
    }

    void damagedLabelThrows()
    {
        TempProgramFolder folder;
        StudentFixtures::fillArchive(1);
        QString label = u"x1"_s;
        QVERIFY_THROWS_EXCEPTION(ArchiveError, SlideShow::tick(label));
        QCOMPARE(label, u"x1"_s);
    }
};

QTEST_MAIN(TestSlideShow)
#include "tst_slideshow.moc"
