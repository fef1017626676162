/*
 * Starts this test executable again as a child, with kFlag first, then waits for it or kills it.
 * spawn builds argv and can route the child's stdout into a pipe; run and start are built on it.
 * wait polls the child against a one-minute deadline. start reads the pipe until the child prints
 * the ready line, which the observer installed by killAt writes before pausing. kill then sends
 * SIGKILL and checks that the child ended by that signal. killAt runs on the child's side.
 */
#include "tests/support/ChildProcess.h"

#include "core/CrashPoint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

// The parent's environment is passed to the child unchanged through environ.
extern char **environ;

using namespace Qt::StringLiterals;

namespace ChildProcess {
namespace {

constexpr int kTimeoutMs = 60'000;
constexpr char kReady[] = "ready\n";

// Spawns the child; its standard output goes into `output` when given.
pid_t spawn(const QStringList &arguments, int *output, CallSite where)
{
    // `bytes` keeps the encoded strings alive while argv points into them. argv is filled only
    // after `bytes` is complete. argv[0] is the executable path and argv[1] the flag.
    std::vector<QByteArray> bytes{QFile::encodeName(QCoreApplication::applicationFilePath()), QByteArray(kFlag)};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        if (::pipe(pipeEnds) != 0)
            abortTest(u"cannot make a pipe for the child"_s, where);
        // In the child, the pipe's write end becomes stdout and the read end is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end, so read returns 0 once the child is gone. This is how start
    // notices a child that ends early.
    if (output) {
        ::close(pipeEnds[1]);
        *output = pipeEnds[0];
    }
    // abortTest throws, so a pid of -1 is never returned.
    if (error != 0)
        abortTest(u"cannot start the child: "_s + QString::fromLocal8Bit(std::strerror(error)), where);
    return pid;
}

Ended wait(pid_t pid, CallSite where)
{
    // Polling with WNOHANG every 2 ms lets the deadline be checked between polls. EINTR is
    // retried.
    const QDeadlineTimer deadline(kTimeoutMs);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            abortTest(u"lost the child process"_s, where);
        // On timeout, the child is killed and reaped before the test aborts.
        if (deadline.hasExpired()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            abortTest(u"the child process did not end in time"_s, where);
        }
        QThread::msleep(2);
    }
    Ended ended;
    // `killed` is true only for SIGKILL. Any other signal gives killed false and exitCode -1.
    ended.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ended.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ended;
}

} // namespace

Ended run(const QStringList &arguments, CallSite where)
{
    return wait(spawn(arguments, nullptr, where), where);
}

qint64 start(const QStringList &arguments, CallSite where)
{
    int output = -1;
    const pid_t pid = spawn(arguments, &output, where);
    QByteArray said;
    char chunk[256];
    // The ready line may arrive split over chunks or after other output, so the whole text read so
    // far is searched.
    while (!said.contains(kReady)) {
        const ssize_t n = ::read(output, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 means end of file: the child closed its stdout or ended.
        if (n <= 0) {
            ::close(output);
            wait(pid, where);
            abortTest(u"the child ended before it was ready"_s, where);
        }
        said.append(chunk, n);
    }
    ::close(output);
    return pid;
}

void kill(qint64 pid, CallSite where)
{
    ::kill(pid_t(pid), SIGKILL);
    if (!wait(pid_t(pid), where).killed)
        failTest(u"the child was not ended by SIGKILL"_s, where);
}

void killAt(QStringView point, qint64 count, bool waitThere)
{
    // The view is copied into a QString because it may not outlive this call.
    CrashPoint::setObserverForTesting([point = point.toString(), count, waitThere](QStringView reached, qint64 n) {
        if (reached != point || n != count)
            return;
        if (waitThere) {
            // stdout to a pipe is buffered, so without fflush start would never see the line.
            // pause then keeps the child alive until kill arrives.
            std::fputs(kReady, stdout);
            std::fflush(stdout);
            for (;;)
                ::pause();
        }
        ::kill(::getpid(), SIGKILL);
    });
}

} // namespace ChildProcess
