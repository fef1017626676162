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
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        qCWarning(lcCore).noquote() << "cannot sync folder" << folder << ":" << reason(errno);
    ::close(fd);
    return synced;
}

} // namespace DiskSync
