#include "ui/students/SystemCameraSource.h"

#include "ui/Log.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMutexLocker>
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
    // offered as it is.
    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &SystemCameraSource::deliver,
            Qt::DirectConnection);
}

SystemCameraSource::~SystemCameraSource()
{
    m_sink->disconnect(this);
    stop();
    // A frame being converted on the camera's thread right now finishes before this goes away.
    const QMutexLocker wait(&m_delivering);
}

bool SystemCameraSource::isAvailable() const
{
    return !QMediaDevices::defaultVideoInput().isNull();
}

bool SystemCameraSource::startCamera()
{
    if (m_camera && m_camera->isActive())
        return true;
    stopCamera();
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        qCWarning(lcUi) << "no camera to switch on";
        return false;
    }
    m_camera = new QCamera(device, this);
    m_starting = true;
    m_startFailed = false;
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error, const QString &why) {
        if (error == QCamera::NoError)
            return;
        qCWarning(lcUi).noquote() << "camera" << error << ":" << why;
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
        stopCamera();
        return false;
    }
    return true;
}

void SystemCameraSource::stopCamera()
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
    const QMutexLocker lock(&m_delivering);
    if (!frame.isValid())
        return;
    const QImage picture = frame.toImage();
    offer(picture); // a null picture or a camera switched off is ignored there
}
