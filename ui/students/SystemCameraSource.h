#pragma once

#include "ui/CameraSource.h"

#include <QMutex>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

// The system's default video input through Qt Multimedia. The device is looked up at every start,
// so a camera plugged in while the program runs is found.
class SystemCameraSource final : public CameraSource
{
    Q_OBJECT
public:
    explicit SystemCameraSource(QObject *parent = nullptr);
    ~SystemCameraSource() override;

    bool isAvailable() const override;

protected:
    bool startCamera() override;
    void stopCamera() override;

private:
    void deliver(const QVideoFrame &frame);

    QMutex m_delivering; // held while a frame is converted on the camera's thread
    std::unique_ptr<QVideoSink> m_sink; // outlives the session that feeds it
    std::unique_ptr<QMediaCaptureSession> m_session;
    QCamera *m_camera = nullptr; // a child of this source, released with deleteLater
    bool m_starting = false;
    bool m_startFailed = false;
};
