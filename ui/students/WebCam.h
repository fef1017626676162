#pragma once

#include <QDialog>
#include <QImage>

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


    void btnAccendiClick();
    void btnSpegniClick();
    void btnCatturaClick();
    void btnSalvaFotogrammaClick();
    void btnImportaFotoClick();

    // "Annulla", and Esc: the camera goes off with the window.
    void reject() override;

signals:
    // "Importa foto in scheda" under the caller tag "euro_01": the picture for the caller's photo box.
    void photoImported(const QImage &picture);

private:
    void cameraFrame();
    void cameraFailed();
    void switchOff();
    void warnNoCamera();

    Context &m_context;
    bool m_cameraOn = false;
    QMetaObject::Connection m_frames; // the camera's frames, connected only while it is on
};
