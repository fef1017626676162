/*
 * Pushes written data and folder entries to the disk, logs each failure through the core log with
 * the strerror text from reason, and returns false. commit flushes and fdatasyncs the QSaveFile's
 * descriptor, then lets QSaveFile::commit rename it into place, then calls syncFolder on the
 * target's folder. FileSystem works differently: it keeps a read-only folder descriptor from
 * construction to destruction and syncs that whole file system with one syncfs call.
 */
#include "core/DiskSync.h"

#include "core/Log.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace DiskSync {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool commit(QSaveFile &file)
{
    const QString target = file.fileName();
    if (!file.flush() || ::fdatasync(file.handle()) != 0) {
        // A failed flush sets the file's own error; when there is none, the failure came from
        // fdatasync and errno holds its reason.
        const QString why = file.error() != QFileDevice::NoError ? file.errorString() : reason(errno);
        qCWarning(lcCore).noquote() << "cannot write" << target << ":" << why;
        file.cancelWriting();
        file.commit(); // only removes the unfinished copy
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcCore).noquote() << "cannot replace" << target << ":" << file.errorString();
        return false;
    }
    return syncFolder(QFileInfo(target).absolutePath());
}

bool syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcCore).noquote() << "cannot open folder" << folder << "to sync it:" << reason(errno);
        return false;
    }
    // The result is kept so that the descriptor is closed on both paths, and errno is read for the
    // log before close can overwrite it.
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        qCWarning(lcCore).noquote() << "cannot sync folder" << folder << ":" << reason(errno);
    ::close(fd);
    return synced;
}

FileSystem::FileSystem(const QString &folder) : m_folder(folder)
{
    // Opened first: the file system's write errors are reported to descriptors opened before them.
    m_handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_handle < 0)
        qCWarning(lcCore).noquote() << "cannot open folder" << folder << "to sync it:" << reason(errno);
}

FileSystem::~FileSystem()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool FileSystem::sync()
{
    if (m_handle < 0)
        return false;
    if (::syncfs(m_handle) != 0) {
        qCWarning(lcCore).noquote() << "cannot sync the disk of" << m_folder << ":" << reason(errno);
        return false;
    }
    return true;
}

} // namespace DiskSync
