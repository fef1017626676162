/*
 * Keeps one process-wide observer in a function-local static; reached calls it only while one is
 * installed, and tests replace it.
 */
#include "core/CrashPoint.h"

namespace CrashPoint {
namespace {
Observer &observer()
{
    static Observer installed;
    return installed;
}
} // namespace

void reached(QStringView point, qint64 count)
{
    if (const Observer &notify = observer())
        notify(point, count);
}

void setObserverForTesting(Observer observer_)
{
    observer() = std::move(observer_);
}

} // namespace CrashPoint
