#include "ui/trainees/CameraSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <utility>

SystemCameraSource::SystemCameraSource(QObject *parent)
    : CameraSource(parent)
    , m_sink(std::make_unique<QVideoSink>())
    , m_session(std::make_unique<QMediaCaptureSession>())
{
    m_session->setVideoSink(m_sink.get());
    // The sink may signal on the camera's own thread: the frame is turned into a picture there and
    // handed on as it is; receivers queue it to their thread.
    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &SystemCameraSource::deliver,
            Qt::DirectConnection);
}

SystemCameraSource::~SystemCameraSource()
{
    stop();
}

bool SystemCameraSource::isAvailable() const
{
    return !QMediaDevices::defaultVideoInput().isNull();
}

bool SystemCameraSource::start()
{
    if (m_camera && m_camera->isActive())
        return true;
    stop();
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull())
        return false;
    m_camera = new QCamera(device, this);
    m_starting = true;
    m_startFailed = false;
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error) {
        if (error == QCamera::NoError)
            return;
        if (m_starting) {
            m_startFailed = true;
            return;
        }
        stop();
        emit failed();
    });
    m_session->setCamera(m_camera);
    m_camera->start();
    m_starting = false;
    if (m_startFailed || m_camera->error() != QCamera::NoError) {
        stop();
        return false;
    }
    return true;
}

void SystemCameraSource::stop()
{
    if (!m_camera)
        return;
    // stop() may run inside the camera's own error signal: it is deleted once that has returned.
    QCamera *camera = std::exchange(m_camera, nullptr);
    camera->disconnect(this);
    camera->stop();
    m_session->setCamera(nullptr);
    camera->deleteLater();
}

void SystemCameraSource::deliver(const QVideoFrame &frame)
{
    if (!frame.isValid())
        return;
    const QImage picture = frame.toImage();
    if (!picture.isNull())
        emit frameReady(picture);
}
