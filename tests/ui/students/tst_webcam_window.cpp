/*
 * Drives the webcam capture window through a fake camera whose frames arrive from worker threads,
 * checking layout, captions, the live and captured pictures, import, saving and the warnings shown
 * when no camera works. Each test starts from init, which resets the shared ThreadCamera and
 * builds a shown window wired to it, and cleanup tears the fixture down. ThreadCamera records
 * whether the window started or stopped it and offers frames through its base class. The window
 * sees those frames only after its event loop runs, so tests either wait with QTRY or call
 * processEvents before checking. FrameStream keeps frames coming while a test switches the camera
 * off, closes the window or destroys it.
 */
#include "tests/support/WindowFixture.h"
#include "ui/students/SystemCameraSource.h"
#include "ui/students/WebCam.h"
#include "ui/widgets/PhotoBox.h"

#include <QImageReader>
#include <QLabel>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>

using namespace Qt::StringLiterals;
using Kind = FakePrompter::Kind;

namespace {

// A camera that delivers its frames from a thread of its own, as a real one does.
class ThreadCamera final : public CameraSource
{
public:
    // Tests set these before clicking the switch-on button to simulate a missing device or a start
    // that fails; running mirrors the window's last start or stop request.
    bool available = true;
    bool startSucceeds = true;
    bool running = false;

    bool isAvailable() const override { return available; }

    // Returns once the frame is offered; the window sees it only through its event queue.
    void deliverFromThread(const QImage &frame)
    {
        deliverFromThread(QList<QImage>{frame});
    }
    // Offers the frames one after the other from one thread, faster than any window takes them.
    void deliverFromThread(const QList<QImage> &frames)
    {
        // The lambda copies the list, so the thread never reads the caller's storage; wait() joins
        // before returning, so every frame has been offered but none need have been shown yet.
        std::unique_ptr<QThread> thread(QThread::create([this, frames] {
            for (const QImage &frame : frames)
                offer(frame);
        }));
        thread->start();
        thread->wait();
    }

protected:
    bool startCamera() override
    {
        // running becomes true only when the start succeeds, so after a refused start the tests
        // see the camera as off.
        running = startSucceeds;
        return startSucceeds;
    }
    void stopCamera() override { running = false; }
};

// Solid-colour frames whose distinct sizes or colours let comparisons tell which frame is on
// display.
QImage frame(QSize size, Qt::GlobalColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The placeholder drawings, rendered at the 366 by 274 size of each picture box; the live and
// capture boxes hold them before any frame arrives.
QImage webcamDrawing() { return svgImage(u":/assets/webcam/webcam.svg"_s, {366, 274}); }
QImage cameraDrawing() { return svgImage(u":/assets/webcam/fotocamera.svg"_s, {366, 274}); }

// Offers frames from a thread of its own, one after the other, until it is stopped.
class FrameStream
{
public:
    // Frames are 64 by 48, dark green on even counts and yellow on odd ones, so consecutive frames
    // differ.
    explicit FrameStream(CameraSource &camera)
        : m_thread(QThread::create([this, &camera] {
              for (int i = 0; !m_stop.loadAcquire(); ++i)
                  camera.offer(frame({64, 48}, i % 2 ? Qt::yellow : Qt::darkGreen));
          }))
    {
        m_thread->start();
    }
    ~FrameStream()
    {
        // Stop is published before joining; the thread captures this object and the camera by
        // reference, so joining here keeps it from outliving the object.
        m_stop.storeRelease(1);
        m_thread->wait();
    }

private:
    // Declared before m_thread, so it is zero-initialised before the thread that reads it is
    // created.
    QAtomicInt m_stop;
    std::unique_ptr<QThread> m_thread;
};

} // namespace

class TestWebCamWindow : public QObject, private WindowFixture<WebCam>
{
    Q_OBJECT

private:
    // One camera serves every test run on this object, which is why init resets its flags.
    ThreadCamera camera;

    // Switches the camera on and shows one frame live.
    void showLive(const QImage &picture)
    {
        // Switching on must start the camera synchronously; the frame reaches the live box only
        // through the event queue, hence QTRY.
        window->btnAccendi->click();
        QVERIFY(camera.running);
        camera.deliverFromThread(picture);
        QTRY_COMPARE(window->imgWebcam->image(), picture);
    }

    // What the live picture holds: `shot` when the camera is used, else the webcam drawing.
    QImage liveUnlessUnused(bool cameraUsed, const QImage &shot)
    {
        if (!cameraUsed)
            return webcamDrawing();
        showLive(shot);
        return shot;
    }

private slots:
    void init()
    {
        // The camera pointer goes into the context after start() and before build(), so the window
        // is constructed with this camera.
        start();
        camera.available = true;
        camera.startSucceeds = true;
        camera.running = false;
        context.camera = &camera;
        build().show();
    }

    void cleanup() { finish(); }

    void framedAndLaidOut()
    {
        QCOMPARE(window->objectName(), u"frmWebCam"_s);
        QCOMPARE(window->windowTitle(), u" Cattura foto con webcam"_s);
        QCOMPARE(window->size(), QSize(807, 405));
        // The frame must offer neither a close button nor minimise and maximise buttons.
        QVERIFY(!(window->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QVERIFY(window->lblMemory->isHidden());
        for (PhotoBox *picture : {window->imgWebcam, window->imgCattura}) {
            QCOMPARE(picture->size(), QSize(366, 274));
            // Each box sits in a parent 16 pixels larger in both directions (382 minus 366, 290
            // minus 274).
            QCOMPARE(picture->parentWidget()->size(), QSize(382, 290));
        }
        QCOMPARE(window->imgWebcam->image(), webcamDrawing());
        QCOMPARE(window->imgCattura->image(), cameraDrawing());
    }

    void buttonCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("on") << u"btnAccendi"_s << u"Accendi webcam"_s;
        QTest::newRow("off") << u"btnSpegni"_s << u"Spegni webcam"_s;
        QTest::newRow("capture") << u"btnCattura"_s << u"Cattura foto"_s;
        QTest::newRow("save") << u"btnSalvaFotogramma"_s << u"Salva foto su disco"_s;
        QTest::newRow("import") << u"btnImportaFoto"_s << u"Importa foto in scheda"_s;
        QTest::newRow("cancel") << u"btnClose"_s << u"Annulla"_s;
    }

    void buttonCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // Looked up by object name, so a renamed button fails at this check rather than at the
        // caption.
        auto *button = control<QPushButton>(*window, name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
    }

    void centredOnItsCaller()
    {
        QWidget caller;
        caller.setGeometry(40, 60, 1000, 700);
        // Construction alone, without show(), must put the frame centre on the caller's, here the
        // centre of the 1000 by 700 rectangle at 40,60.
        WebCam owned(context, &caller);
        QCOMPARE(owned.frameGeometry().center(), caller.frameGeometry().center());
    }

    // Frames emitted on the camera's thread replace the live picture, each at its own size.
    void framesFromTheCameraThreadShowLive()
    {
        showLive(frame({640, 480}, Qt::red));
        const QImage second = frame({320, 240}, Qt::blue);
        camera.deliverFromThread(second);
        QTRY_COMPARE(window->imgWebcam->image(), second);
        // The size check proves the frame is stored unscaled rather than fitted to the 366 by 274
        // box.
        QCOMPARE(window->imgWebcam->image().size(), QSize(320, 240));
        QVERIFY(prompter.messages().isEmpty());
    }

    void framesIgnoredWhileOff_data()
    {
        QTest::addColumn<bool>("switchedOnBefore");
        QTest::newRow("never switched on") << false;
        QTest::newRow("switched off: the last frame stays") << true;
    }

    void framesIgnoredWhileOff()
    {
        QFETCH(bool, switchedOnBefore);
        // Without a prior switch-on, the live box still holds the webcam drawing.
        const QImage expected = liveUnlessUnused(switchedOnBefore, frame({640, 480}, Qt::red));
        if (switchedOnBefore) {
            window->btnSpegni->click();
            QVERIFY(!camera.running);
        }
        camera.deliverFromThread(frame({640, 480}, Qt::green));
        // One pass of the event loop delivers any notification the thread queued, so an ignored
        // frame is really ignored and not just late.
        QCoreApplication::processEvents();
        QCOMPARE(window->imgWebcam->image(), expected);
    }

    void captureCopiesTheLivePicture_data()
    {
        QTest::addColumn<bool>("cameraUsed");
        QTest::newRow("before the camera was ever on: the webcam drawing") << false;
        QTest::newRow("a frame, at its own size") << true;
    }

    void captureCopiesTheLivePicture()
    {
        QFETCH(bool, cameraUsed);
        const QImage live = liveUnlessUnused(cameraUsed, frame({800, 600}, Qt::magenta));
        window->btnCattura->click();
        // The capture box receives the live image itself, so in the unused case it shows the
        // webcam drawing rather than its own camera drawing.
        QCOMPARE(window->imgCattura->image(), live);
        QCOMPARE(window->imgCattura->image().size(), live.size());
    }

    void import_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("captureFirst");
        QTest::addColumn<bool>("imported");
        QTest::newRow("workspace, after a capture") << u"euro_01"_s << true << true;
        QTest::newRow("workspace, before any capture") << u"euro_01"_s << false << true;
        QTest::newRow("another caller") << u"studenti"_s << true << false;
        QTest::newRow("no caller tag") << QString() << true << false;
    }

    // The camera goes off in every case; only the workspace's tag copies and closes.
    void import()
    {
        QFETCH(QString, tag);
        QFETCH(bool, captureFirst);
        QFETCH(bool, imported);
        // The target box is prefilled white, so a refused import can be told apart from one that
        // happened.
        PhotoBox target(u"imgFoto"_s, {0, 0, 307, 394}, nullptr);
        const QImage before = frame({307, 394}, Qt::white);
        target.setImage(before);
        QObject::connect(window.get(), &WebCam::photoImported, &target, &PhotoBox::setImage);
        // The hidden label carries the caller's tag; in this table only euro_01 leads to an
        // import.
        window->lblMemory->setText(tag);

        const QImage shot = frame({640, 480}, Qt::cyan);
        showLive(shot);
        if (captureFirst)
            window->btnCattura->click();
        window->btnImportaFoto->click();

        QVERIFY(!camera.running);
        QCOMPARE(window->isVisible(), !imported);
        // Imported after a capture gives the shot; imported without one gives the capture box's
        // initial camera drawing, not the live frame; not imported leaves the white picture.
        QCOMPARE(target.image(), !imported ? before : captureFirst ? shot : cameraDrawing());
        if (imported)
            QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void closingSwitchesTheCameraOff_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Annulla") << false;
        QTest::newRow("Esc") << true;
    }

    void closingSwitchesTheCameraOff()
    {
        QFETCH(bool, byEscape);
        showLive(frame({640, 480}, Qt::red));
        if (byEscape)
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else
            window->btnClose->click();
        QVERIFY(!window->isVisible());
        QVERIFY(!camera.running);
    }

    // The window is busy (this thread does not return to its event loop) while the camera sends a
    // hundred frames: one notification waits, and the window then shows only the newest frame.
    void busyWindowGetsOnlyTheNewestFrame()
    {
        showLive(frame({640, 480}, Qt::red));
        // The spy records emissions made on the worker thread directly, without needing this
        // thread's event loop.
        QSignalSpy notified(&camera, &CameraSource::frameReady);
        QList<QImage> frames;
        // Widths 320 to 419 make each frame distinct; the last, index 99, is 419 by 240 and blue.
        for (int i = 0; i < 100; ++i)
            frames.append(frame({320 + i, 240}, i % 2 ? Qt::blue : Qt::green));

        camera.deliverFromThread(frames);
        // All hundred offers finish before this thread returns to its event loop, and only the
        // first may be announced while a frame waits untaken.
        QCOMPARE(notified.size(), 1); // no queue of pictures behind it

        QCoreApplication::processEvents();
        QCOMPARE(window->imgWebcam->image(), frames.last());
        // Taking the newest frame empties the slot; an older frame found here would mean a backlog
        // was kept.
        QVERIFY(camera.takeFrame().isNull()); // nothing else held back

        // Taken: the next frame is announced again.
        const QImage next = frame({200, 100}, Qt::cyan);
        camera.deliverFromThread(next);
        QCOMPARE(notified.size(), 2);
        QTRY_COMPARE(window->imgWebcam->image(), next);
    }

    // Switching off while frames keep coming: none reaches the live picture afterwards.
    void switchingOffWhileFramesFlow()
    {
        const QImage last = frame({640, 480}, Qt::red);
        showLive(last);
        {
            // Scoped so that the stream's destructor joins its thread before the checks after the
            // block.
            FrameStream stream(camera);
            QTest::qWait(20);
            window->btnSpegni->click();
            // Snapshot taken right after switching off; the second wait gives queued notifications
            // time to arrive, and the box must not change.
            const QImage shown = window->imgWebcam->image();
            QTest::qWait(20);
            QCOMPARE(window->imgWebcam->image(), shown);
        }
        QVERIFY(!camera.running);
        // Frames offered after the switch-off must not be held for a later take.
        QVERIFY(camera.takeFrame().isNull());
    }

    // Closing, or destroying, the window while frames keep coming: the frames find nobody.
    void closingWhileFramesFlow_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("Annulla") << false;
        QTest::newRow("window destroyed") << true;
    }

    void closingWhileFramesFlow()
    {
        QFETCH(bool, destroy);
        showLive(frame({640, 480}, Qt::red));
        // The stream keeps offering through the assertions below and is joined only when the
        // function returns, after the window has gone.
        FrameStream stream(camera);
        QTest::qWait(20);
        if (destroy)
            window.reset();
        else
            window->btnClose->click();
        QVERIFY(!camera.running);
        QTest::qWait(20); // anything queued before the window went is delivered, or dropped, now
        // Frames are still being offered here, yet none is held, so offers made while the camera
        // is off are dropped.
        QVERIFY(camera.takeFrame().isNull());
    }

    void destroyingTheWindowSwitchesTheCameraOff()
    {
        showLive(frame({640, 480}, Qt::red));
        window.reset();
        QVERIFY(!camera.running);
        // No assertion follows; the test passes if this delivery and the event pass run without
        // reaching the destroyed window.
        camera.deliverFromThread(frame({640, 480}, Qt::green)); // nobody left to receive it
        QCoreApplication::processEvents();
    }

    void saveToDisk_data()
    {
        QTest::addColumn<QString>("answer"); // relative to the program folder; empty: cancelled
        QTest::addColumn<QByteArray>("format");  // of the written file; empty: nothing written
        QTest::addColumn<bool>("failed");
        QTest::newRow("cancelled") << QString() << QByteArray() << false;
        QTest::newRow("jpeg") << u"Foto.jpg"_s << QByteArrayLiteral("jpeg") << false;
        QTest::newRow("format by the extension") << u"Foto.png"_s << QByteArrayLiteral("png") << false;
        QTest::newRow("folder missing") << u"nessuna/Foto.jpg"_s << QByteArray() << true;
        QTest::newRow("no such format") << u"Foto.xyz"_s << QByteArray() << true;
    }

    void saveToDisk()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, format);
        QFETCH(bool, failed);
        const QImage shot = frame({640, 480}, Qt::darkBlue);
        showLive(shot);
        window->btnCattura->click();
        const QString path = answer.isEmpty() ? QString() : folder->file(answer);
        prompter.fileAnswers.enqueue(path);

        window->btnSalvaFotogramma->click();

        QCOMPARE(prompter.fileRequests.size(), 1);
        const FileDialogRequest request = prompter.fileRequests.first();
        // The dialog always proposes a jpg name, filter and suffix, even when the answer picks
        // png, and no message box follows, not even on failure.
        QCOMPARE(prompter.calls.first().kind, Kind::SaveFile);
        QCOMPARE(request.title, u"Selezionare la cartella in cui si desidera salvare il file Jpeg."_s);
        QCOMPARE(request.filter, u"File Jpeg (*.jpg)|*.jpg"_s);
        QCOMPARE(request.proposedName, u"Foto.jpg"_s);
        QCOMPARE(request.defaultSuffix, u"jpg"_s);
        QVERIFY(prompter.messages().isEmpty());

        // A failed write leaves the capture box showing the webcam drawing; a cancel or a
        // successful save keeps the shot.
        QCOMPARE(window->imgCattura->image(), failed ? webcamDrawing() : shot);
        if (!format.isEmpty()) {
            QImageReader written(path);
            // The format is read back from the written file, so Foto.png must really hold PNG data
            // despite the jpg filter.
            QCOMPARE(written.format(), format);
            QCOMPARE(written.size(), shot.size());
        } else if (!path.isEmpty()) {
            // A failed save must leave nothing loadable at the chosen path.
            QVERIFY(QImage(path).isNull());
        }
    }

    void noCamera_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("none in the program") << u"none"_s;
        QTest::newRow("no device") << u"unavailable"_s;
        QTest::newRow("refuses to start") << u"refuses"_s;
        QTest::newRow("fails once on") << u"fails"_s;
    }

    // Instead of a silent nothing the user is told, and no frame reaches the live picture.
    void noCamera()
    {
        QFETCH(QString, how);
        // A context with no camera at all; only the none case rebuilds the window with it, and the
        // others reuse the window built in init with the ThreadCamera.
        Context noCamera{prompter, clock, nullptr};
        std::unique_ptr<WebCam> tried;
        if (how == u"none"_s) {
            window.reset();
            tried = makeWindow<WebCam>(noCamera);
        }
        WebCam &shown = tried ? *tried : *window;
        // The flags are set after construction; they matter only when the switch-on click consults
        // the camera.
        camera.available = how != u"unavailable"_s;
        camera.startSucceeds = how != u"refuses"_s;

        shown.btnAccendi->click();
        // In the fails case the camera starts without a warning; stopping it and emitting failed
        // then simulates losing it while running.
        if (how == u"fails"_s) {
            QVERIFY(prompter.messages().isEmpty());
            camera.stop();
            emit camera.failed();
        }

        const QList<FakePrompter::Call> shownMessages = prompter.messages();
        // Every way of failing ends with exactly one warning starting with Attenzione.
        QCOMPARE(shownMessages.size(), 1);
        QCOMPARE(shownMessages.first().kind, Kind::Warning);
        QVERIFY(shownMessages.first().text.startsWith(u"Attenzione: "_s));
        camera.deliverFromThread(frame({640, 480}, Qt::red));
        QCoreApplication::processEvents();
        // In the none case the frame goes to a camera no window uses; in the others the window
        // must have ignored it.
        QCOMPARE(shown.imgWebcam->image(), webcamDrawing());
    }

    // The real camera on a machine without one: the same warning, nothing started.
    void systemCameraWithoutDevice()
    {
        // Meaningful only where no video input exists, since it drives the real
        // SystemCameraSource.
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("this machine has a camera");
        SystemCameraSource system;
        QVERIFY(!system.isAvailable());
        Context real{prompter, clock, &system};
        WebCam tried(real, nullptr);
        tried.btnAccendi->click();
        QCOMPARE(prompter.messages().size(), 1);
        QCOMPARE(prompter.messages().first().kind, Kind::Warning);
        tried.btnImportaFoto->click(); // switching off what never started
    }
};

QTEST_MAIN(TestWebCamWindow)
#include "tst_webcam_window.moc"
