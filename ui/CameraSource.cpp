/*
 * One mutex guards the newest frame, the notified flag and the accepting flag. start and stop turn
 * accepting on and off around the subclass's startCamera and stopCamera.
 */
#include "ui/CameraSource.h"

#include <QMutexLocker>

#include <utility>

bool CameraSource::start()
{
    // Accepting is turned on before the camera starts, so frames delivered during startCamera are
    // kept. A failed start turns it off again and clears them.
    resetFrames(true);
    if (startCamera())
        return true;
    resetFrames(false);
    return false;
}

void CameraSource::stop()
{
    // Accepting is turned off before stopCamera, so frames that arrive while the camera shuts down
    // are dropped.
    resetFrames(false);
    stopCamera();
}

void CameraSource::resetFrames(bool accepting)
{
    const QMutexLocker lock(&m_mutex);
    m_latest = QImage();
    m_notified = false;
    m_accepting = accepting;
}

QImage CameraSource::takeFrame()
{
    const QMutexLocker lock(&m_mutex);
    m_notified = false;
    return std::exchange(m_latest, QImage());
}

void CameraSource::offer(const QImage &frame)
{
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_accepting || frame.isNull())
            return;
        m_latest = frame;
        if (m_notified)
            return; // the receiver has not taken the last one yet: it gets this one instead
        m_notified = true;
    }
    // The signal is emitted after the lock is released, so a directly connected receiver can call
    // takeFrame without blocking on the same mutex.
    emit frameReady();
}
