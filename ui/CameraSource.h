#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>

// The camera as the capture window sees it: switch on, switch off, and the newest frame.
//
// A camera delivers frames on its own thread, often faster than a busy user-interface thread takes
// them. Only the newest frame is kept: a new one replaces a frame not yet taken, and frameReady
// is emitted once until takeFrame() is called, so a receiver connected with Qt::QueuedConnection
// never has more than one notification and one picture waiting, however long it is busy.
class CameraSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    // False when there is no camera or it refused to start; no frames follow then.
    bool start();
    // No frame offered from now on is kept, and a frame waiting is dropped.
    void stop();

    // The newest frame and the end of its notification; null when none is waiting. Any thread.
    QImage takeFrame();

    // What the camera calls, on any thread, for each frame it delivers. Ignored while off.
    void offer(const QImage &frame);

signals:
    // A frame is waiting (emitted on the camera's thread). Take it with takeFrame().
    void frameReady();
    // The camera stopped on its own after a successful start (unplugged, taken by another program).
    void failed();

protected:
    virtual bool startCamera() = 0;
    virtual void stopCamera() = 0;

private:
    void resetFrames(bool accepting);

    QMutex m_mutex; // guards the three below
    QImage m_latest;
    bool m_notified = false;
    bool m_accepting = false;
};
