#pragma once

#include "tests/support/HelperFailure.h"

#include <QStringList>
#include <QStringView>

// Crash tests run this same test executable again as a child process that does one action and
// kills itself (SIGKILL) at a chosen step, as a power cut or a killed program would end it; the
// parent then checks what the next start finds. The child's main() recognises its flag first.
namespace ChildProcess {

inline constexpr char kFlag[] = "--child";

// How the child ended.
struct Ended {
    bool killed = false; // by SIGKILL
    int exitCode = -1;   // when it exited
};

// Runs this executable with kFlag and `arguments`, waits for it (a minute at most) and tells how
// it ended. A child that cannot be started, or does not end in time (it is then killed), fails
// the calling test.
Ended run(const QStringList &arguments, CallSite where = LIEVITORA_CALL_SITE);

// Starts it without waiting, for a child that stops at a step and waits there (killAt with
// `wait`): returns its process id once the child has reached that step.
qint64 start(const QStringList &arguments, CallSite where = LIEVITORA_CALL_SITE);
// Kills a child from start() and waits for it.
void kill(qint64 pid, CallSite where = LIEVITORA_CALL_SITE);

// In the child: when the step `point` is reached for the `count`-th time, the process ends at
// once by SIGKILL; with `wait`, it tells start() and waits there to be killed.
void killAt(QStringView point, qint64 count, bool wait = false);

} // namespace ChildProcess
