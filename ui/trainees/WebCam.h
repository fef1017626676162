#pragma once

#include <QDialog>
#include <QPointer>

class PhotoBox;
class QLabel;
class QPushButton;
struct Context;

// frmWebCam: switches the camera on and off, shows its frames live, captures one, saves it to disk
// or imports it into the caller's photo box. It closes only through its own buttons.
class WebCam : public QDialog
{
    Q_OBJECT
public:
    WebCam(Context &context, QWidget *parent);
    ~WebCam() override;

    QLabel *lblMemory;     // invisible: the caller tag
    PhotoBox *imgWebcam;   // the live picture
    PhotoBox *imgCattura;  // the captured picture
    QPushButton *btnAccendi;
    QPushButton *btnSpegni;
    QPushButton *btnCattura;
    QPushButton *btnSalvaFotogramma;
    QPushButton *btnImportaFoto;
    QPushButton *btnClose;

    // The photo box that "Importa foto in scheda" fills when the caller tag is "euro_01".
    void setImportTarget(PhotoBox *box);

    void btnAccendiClick();
    void btnSpegniClick();
    void btnCatturaClick();
    void btnSalvaFotogrammaClick();
    void btnImportaFotoClick();

    // "Annulla", and Esc: the camera goes off with the window.
    void reject() override;

private:
    void cameraFrame();
    void cameraFailed();
    void switchOff();
    void warnNoCamera();

    Context &m_context;
    QPointer<PhotoBox> m_importTarget;
    bool m_cameraOn = false;
    QMetaObject::Connection m_frames; // the camera's frames, connected only while it is on
};
