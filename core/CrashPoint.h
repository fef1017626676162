#pragma once

#include <QStringView>

#include <functional>

// Named points inside actions that change several files, where a test can stop the process (a child
// process kills itself there) to show what the next start finds. Nothing happens at a point unless a
// test has installed an observer.
namespace CrashPoint {

// `point` names the step just done; `count` numbers its repetitions (the k-th file replaced).
using Observer = std::function<void(QStringView point, qint64 count)>;

void reached(QStringView point, qint64 count = 0);

// Installs (or, with an empty function, removes) the observer of every point.
void setObserverForTesting(Observer observer);

} // namespace CrashPoint
