/*
 * Tests of the trainee photo slide show, driven through WindowFixture: init starts the fixture and
 * builds a fresh window before each test, and cleanup finishes it. Tests fill the archive with
 * StudentArchive::save and show the window. They then call tick() directly instead of waiting six
 * seconds, and check the photo box, the position label, the timer, the window's visibility and the
 * fake prompter's messages. The waiting picture is the reference image for every state in which no
 * photo is shown.
 */
#include "core/ArchiveError.h"
#include "students/PhotoFile.h"
#include "students/StudentArchive.h"
#include "tests/support/WindowFixture.h"
#include "ui/students/Slideshow_Studenti.h"
#include "ui/widgets/GradientBackground.h"
#include "ui/widgets/PhotoBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;

namespace {

// Rendered at 689x529 so it can be compared pixel for pixel with the image the photo box holds
// while no photo is shown.
QImage waitingPicture() { return svgImage(u":/assets/slideshow/attesa.svg"_s, {689, 529}); }

// Appends one trainee per colour, each with a photo of that colour.
void buildArchive(std::initializer_list<Qt::GlobalColor> photoColours)
{
    for (Qt::GlobalColor colour : photoColours) {
        QImage photo(200, 260, QImage::Format_RGB32);
        photo.fill(colour);
        StudentValues values;
        values["Studente"_L1] = u"Rossi Mario"_s;
        // Every trainee gets the same name; only the photo colour tells the records apart in the
        // checks that follow.
        const StudentArchive::Outcome saved = StudentArchive::save(QString(), values, photo);
        // QVERIFY returns only from this helper on failure, so the calling test goes on and then
        // fails on its own checks.
        QVERIFY(!saved.failed);
    }
}

} // namespace

class TestSlideshowWindow : public QObject, private WindowFixture<Slideshow_Studenti>
{
    Q_OBJECT

private slots:
    void init()
    {
        // init runs before every test function, so each test gets a freshly built window and a
        // fresh prompter.
        start();
        build();
    }

    void cleanup() { finish(); }

    // Nothing is read until the first tick: the announcement shows and the six-second timer runs.
    void startsOnShow()
    {
        QCOMPARE(window->objectName(), u"frmSlideshow_Studenti"_s);
        QCOMPARE(window->windowTitle(), u" Slide show foto iscritti"_s);
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(window->lblPosizione->isHidden());
        QVERIFY(!window->tmrSlideshow->isActive());

        window->show();

        QCOMPARE(window->imgFoto->image(), waitingPicture());
        QCOMPARE(window->lblPosizione->text(), QString());
        QVERIFY(window->tmrSlideshow->isActive());
        QCOMPARE(window->tmrSlideshow->interval(), 6000);
        QVERIFY(!window->tmrSlideshow->isSingleShot());
        // The panel is the screen less 60 pixels across and 90 down; on a 1920x1080 screen it is
        // 1860x990.
        QCOMPARE(window->panFoto->size(), window->screen()->geometry().size() - QSize(60, 90));
        QCOMPARE(window->imgFoto->size(), window->panFoto->size());
        // Showing the window alone must not create the archive file.
        QVERIFY(!QFile::exists(folder->file(u"Archivio_Studenti.pro"_s)));
    }

    // Photos 1, 2, 3 on ticks 1-3; photo 3 stays on tick 4; photo 1 again on tick 5.
    void showsEveryPhotoInTurn()
    {
        buildArchive({Qt::red, Qt::green, Qt::blue});
        window->show();
        const struct {
            int photo;
            QString label;
        } ticks[] = {{1, u"1"_s}, {2, u"2"_s}, {3, u"3"_s}, {3, u"0"_s}, {1, u"1"_s}};
        int tickNumber = 0;
        for (const auto &expected : ticks) {
            ++tickNumber;
            window->tick();
            // QVERIFY2 is used so a failure names the tick number; image mismatches give no
            // readable diff otherwise.
            QVERIFY2(window->imgFoto->image() == PhotoFile::read(expected.photo),
                     qPrintable(u"tick "_s + QString::number(tickNumber)));
            QCOMPARE(window->lblPosizione->text(), expected.label);
        }
        // A full cycle through all three photos and back to the first raises no message at all.
        QVERIFY(prompter.calls.isEmpty());
        QVERIFY(window->isVisible());
        QVERIFY(window->tmrSlideshow->isActive());
    }

    void emptyArchiveEndsTheShow()
    {
        window->show();
        window->tick();
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages().first().kind, Kind::Information);
        QCOMPARE(prompter.messages().first().text, u"L'archivio non contiene nessuna scheda."_s);
        QVERIFY(!window->tmrSlideshow->isActive());
        QVERIFY(!window->isVisible());
        QCOMPARE(window->lblPosizione->text(), QString());
        // Whatever the first tick did to the archive, it holds no data: the size read is zero.
        QCOMPARE(QFileInfo(folder->file(u"Archivio_Studenti.pro"_s)).size(), 0);
    }

    void unreadablePhotoShowsTheAnnouncement_data()
    {
        // The "missing" row only deletes photo 2; the other row puts a file that is not an image
        // in its place.
        QTest::addColumn<QString>("replacement"); // fixture copied over photo 2; empty: removed
        QTest::newRow("missing") << QString();
        QTest::newRow("not a picture") << u"photos_not_a_picture.jpg"_s;
    }

    void unreadablePhotoShowsTheAnnouncement()
    {
        QFETCH(QString, replacement);
        buildArchive({Qt::red, Qt::green});
        // The photo is removed first because QFile::copy does not overwrite an existing file.
        QVERIFY(QFile::remove(PhotoFile::path(2)));
        if (!replacement.isEmpty())
            QVERIFY(QFile::copy(testDataPath(replacement), PhotoFile::path(2)));
        window->show();

        window->tick();
        QCOMPARE(window->imgFoto->image(), PhotoFile::read(1));
        window->tick();
        QCOMPARE(window->imgFoto->image(), waitingPicture());
        // The unreadable photo still moves the position to 2; only the picture falls back to the
        // announcement, with no message.
        QCOMPARE(window->lblPosizione->text(), u"2"_s);
        QVERIFY(prompter.calls.isEmpty());
    }

    void archiveFailureKeepsTheShowRunning_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("read-only program folder") << u"read-only"_s;
        QTest::newRow("archive name taken by a folder") << u"folder"_s;
        QTest::newRow("damaged position label") << u"label"_s;
    }

    void archiveFailureKeepsTheShowRunning()
    {
        QFETCH(QString, damage);
        // A directory at the archive's file path makes opening it fail; this row builds no
        // trainees.
        if (damage == u"folder"_s)
            QVERIFY(QDir().mkpath(folder->file(u"Archivio_Studenti.pro"_s)));
        else
            buildArchive({Qt::red});
        window->show();
        if (damage == u"read-only"_s)
            folder->makeReadOnly();
        if (damage == u"label"_s)
            window->lblPosizione->setText(u"abc"_s);

        window->tick();

        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages().first().kind, Kind::Error);
        QCOMPARE(prompter.messages().first().text, Messages::archiveAccess());
        // Unlike an empty archive, an access error leaves the timer running and the window open
        // for the next tick.
        QVERIFY(window->tmrSlideshow->isActive());
        QVERIFY(window->isVisible());
        QCOMPARE(window->imgFoto->image(), waitingPicture());
    }

    void clickEndsTheShow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("picture") << u"imgFoto"_s;
        QTest::newRow("panel") << u"panFoto"_s;
    }

    void clickEndsTheShow()
    {
        QFETCH(QString, control);
        buildArchive({Qt::red});
        window->show();
        window->tick();
        // Qualified with :: because the local QString named control hides the helper function
        // here.
        auto *target = ::control<QWidget>(*window, control);
        QVERIFY(target);
        // A left click near the corner, on either the picture or the panel behind it, ends the
        // show just as an empty archive does.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!window->isVisible());
        QVERIFY(!window->tmrSlideshow->isActive());
    }
};

QTEST_MAIN(TestSlideshowWindow)
#include "tst_slideshow_window.moc"
