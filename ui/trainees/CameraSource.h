#pragma once

#include <QImage>
#include <QObject>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

// The camera as the capture window sees it: switch on, switch off, and one picture per frame.
// frameReady may be emitted from any thread (the real camera delivers on its own); receivers
// connect with Qt::QueuedConnection so a frame reaches the user-interface thread before it touches
// a picture.
class CameraSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    // False when there is no camera or it refused to start; no frames follow then.
    virtual bool start() = 0;
    virtual void stop() = 0;

signals:
    void frameReady(const QImage &frame);
    // The camera stopped on its own after a successful start (unplugged, taken by another program).
    void failed();
};

// The system's default video input through Qt Multimedia. The device is looked up at every start,
// so a camera plugged in while the program runs is found.
class SystemCameraSource final : public CameraSource
{
    Q_OBJECT
public:
    explicit SystemCameraSource(QObject *parent = nullptr);
    ~SystemCameraSource() override;

    bool isAvailable() const override;
    bool start() override;
    void stop() override;

private:
    void deliver(const QVideoFrame &frame);

    std::unique_ptr<QVideoSink> m_sink; // outlives the session that feeds it
    std::unique_ptr<QMediaCaptureSession> m_session;
    QCamera *m_camera = nullptr; // a child of this source, released with deleteLater
    bool m_starting = false;
    bool m_startFailed = false;
};
