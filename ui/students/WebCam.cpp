/*
 * The capture dialog for a trainee photo. The constructor builds two framed photo boxes: the live
 * one shows a webcam drawing until frames arrive, and the captured one shows a camera drawing. It
 * also builds six buttons from one table. Switching on connects the context's camera frame signal
 * through a queue and then starts the camera; each queued signal makes cameraFrame take a frame
 * from the camera into the live box. m_cameraOn and m_frames are shared state that switchOff and
 * cameraFailed clear together, so no frame reaches the window once the camera is off. Importing
 * hands the captured picture out through photoImported only under the caller tag Euro01.
 */
#include "ui/students/WebCam.h"

#include "ui/CallerTag.h"
#include "ui/CameraSource.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/widgets/Look.h"
#include "ui/widgets/PhotoBox.h"
#include "ui/widgets/PictureToDisk.h"
#include "ui/widgets/TextButton.h"
#include "ui/widgets/WindowSetup.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using WindowSetup::place;

namespace {

constexpr QSize kDrawingSize(366, 274);
// The picture sits 8 pixels inside its 382 by 290 panel: 8 + 366 + 8 = 382 wide and 8 + 274 + 8 =
// 290 high, so drawings and frames fill the panel less an even margin.
const QRect kPictureInPanel(QPoint(8, 8), kDrawingSize);


// The live box starts with this drawing, and the captured box falls back to it when saving to disk
// fails.
QImage webcamDrawing() { return svgImage(u":/assets/webcam/webcam.svg"_s, kDrawingSize); }
QImage cameraDrawing() { return svgImage(u":/assets/webcam/fotocamera.svg"_s, kDrawingSize); }

// Shown both when no camera can be started and when a running one fails; it asks the user to press
// the switch-on button again.
QString noCameraMessage()
{
    return u"Attenzione: non è stato possibile accendere la webcam.\n\r\n\r"
           u"Verificare che una webcam sia collegata al computer e che non sia in uso da un altro "
           u"programma, quindi premere di nuovo Accendi webcam."_s;
}

const QString kStyle = uR"(
    QDialog#frmWebCam { background: #C8D6E3; }
    QFrame#panWebcam, QFrame#panCattura { background: white; border: 1px solid #D8E5EF; border-radius: 6px; }
)"_s;

} // namespace

WebCam::WebCam(Context &context, QWidget *parent) : QDialog(parent), m_context(context)
{
    setObjectName(u"frmWebCam"_s);
    WindowSetup::fixedDialog(*this, u" Cattura foto con webcam"_s, {807, 405});
    WindowSetup::centreOver(*this, parent);
    setStyleSheet(kStyle);

    // Zero-sized and hidden: it holds only the caller tag that btnImportaFotoClick reads.
    lblMemory = place<QLabel>(this, "lblMemory", {0, 0, 0, 0});
    lblMemory->hide();

    auto *panWebcam = place<QFrame>(this, "panWebcam", {14, 14, 382, 290});
    auto *panCattura = place<QFrame>(this, "panCattura", {411, 14, 382, 290});
    imgWebcam = new PhotoBox(u"imgWebcam"_s, kPictureInPanel, panWebcam);
    imgWebcam->setImage(webcamDrawing());
    imgCattura = new PhotoBox(u"imgCattura"_s, kPictureInPanel, panCattura);
    imgCattura->setImage(cameraDrawing());

    // Each row gives the member that receives the button, its object name, caption, geometry and
    // slot. The loop below creates, connects and stores every button, so adding one needs only a
    // row. Annulla goes to reject, so it also switches the camera off.
    const struct {
        QPushButton *WebCam::*button;
        const char *name;
        QString caption;
        QRect place;
        void (WebCam::*action)();
    } buttons[] = {
        {&WebCam::btnAccendi, "btnAccendi", u"Accendi webcam"_s, {14, 318, 122, 32}, &WebCam::btnAccendiClick},
        {&WebCam::btnSpegni, "btnSpegni", u"Spegni webcam"_s, {144, 318, 122, 32}, &WebCam::btnSpegniClick},
        {&WebCam::btnCattura, "btnCattura", u"Cattura foto"_s, {274, 318, 122, 32}, &WebCam::btnCatturaClick},
        {&WebCam::btnSalvaFotogramma, "btnSalvaFotogramma", u"Salva foto su disco"_s, {411, 318, 185, 32},
         &WebCam::btnSalvaFotogrammaClick},
        {&WebCam::btnImportaFoto, "btnImportaFoto", u"Importa foto in scheda"_s, {608, 318, 185, 32},
         &WebCam::btnImportaFotoClick},
        {&WebCam::btnClose, "btnClose", u"Annulla"_s, {673, 362, 120, 32}, &WebCam::reject},
    };
    for (const auto &row : buttons) {
        QPushButton *button = textButton(this, row.name, row.place, row.caption);
        connect(button, &QPushButton::clicked, this, row.action);
        // The pointer to member fills the matching public button field.
        this->*row.button = button;
    }

    // With no camera in the context nothing is connected, and btnAccendiClick warns instead of
    // starting.
    if (CameraSource *camera = m_context.camera)
        connect(camera, &CameraSource::failed, this, &WebCam::cameraFailed);
}

WebCam::~WebCam()
{
    // A dialog destroyed without passing through reject still stops the camera and drops the frame
    // connection.
    switchOff();
}

void WebCam::btnAccendiClick()
{
    // A second press while on returns at once, so no second frame connection is made.
    if (m_cameraOn)
        return;
    CameraSource *camera = m_context.camera;
    if (!camera || !camera->isAvailable()) {
        warnNoCamera();
        return;
    }
    // The camera's thread says a frame is waiting; the queue hands that word to this window's
    // thread, which takes the newest frame there. The camera keeps at most one word waiting.
    m_frames = connect(camera, &CameraSource::frameReady, this, &WebCam::cameraFrame, Qt::QueuedConnection);
    // The connection exists before start so early frames are not lost; when start fails it is
    // undone and m_cameraOn stays false.
    if (!camera->start()) {
        disconnect(m_frames);
        warnNoCamera();
        return;
    }
    m_cameraOn = true;
}

void WebCam::btnSpegniClick()
{
    switchOff();
}

void WebCam::btnCatturaClick()
{
    // Copies whatever the live box shows, which is still the webcam drawing if no frame has
    // arrived.
    imgCattura->setImage(imgWebcam->image());
}

void WebCam::btnSalvaFotogrammaClick()
{
    // Only a Failed outcome resets the captured box to the drawing; any other outcome leaves the
    // capture in place.
    if (PictureToDisk::save(m_context.prompter, this, imgCattura->image()) == PictureToDisk::Outcome::Failed)
        imgCattura->setImage(webcamDrawing());
}

void WebCam::btnImportaFotoClick()
{
    // The camera goes off before the tag check. Under any other caller tag the press stops the
    // camera but emits nothing and leaves the dialog open.
    switchOff();
    if (callerTagFromText(lblMemory->text()) != CallerTag::Euro01)
        return;
    // The signal is emitted before accept, so receivers take the picture while the dialog is still
    // open.
    emit photoImported(imgCattura->image());
    accept();
}

void WebCam::reject()
{
    switchOff();
    QDialog::reject();
}

void WebCam::cameraFrame()
{
    // A word queued just before the camera went off finds no frame: the last one shown stays.
    if (!m_cameraOn || !m_context.camera)
        return;
    // A null frame leaves the last picture shown.
    const QImage frame = m_context.camera->takeFrame();
    if (!frame.isNull())
        imgWebcam->setImage(frame);
}

void WebCam::cameraFailed()
{
    // A failure reported while the camera is off is ignored, so the warning appears only for a
    // camera that was running.
    if (!m_cameraOn)
        return;
    // Clears the same state as switchOff but does not call stop on the camera.
    m_cameraOn = false;
    disconnect(m_frames);
    warnNoCamera();
}

void WebCam::switchOff()
{
    // The guard lets the destructor, reject, import and the switch-off button all call this in
    // turn without stopping the camera twice.
    if (!m_cameraOn)
        return;
    m_cameraOn = false;
    disconnect(m_frames);
    if (m_context.camera)
        m_context.camera->stop();
}

void WebCam::warnNoCamera()
{
    m_context.prompter.message(this, MessageKind::Warning, noCameraMessage());
}
