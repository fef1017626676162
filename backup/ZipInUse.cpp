#include "backup/ZipInUse.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ZipInUse {

void mark(int handle)
{
    // A file that cannot be marked is still written; it is only less protected.
    ::flock(handle, LOCK_SH | LOCK_NB);
}

Hold::Hold(const QString &path)
    : m_handle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
{
    if (m_handle >= 0)
        mark(m_handle);
}

Hold::~Hold()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool removeUnlessInUse(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return !QFile::exists(path);
    // The exclusive lock is refused while anyone holds the shared one, and keeps a copy of the
    // program from marking it in use while it goes.
    const bool free = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    const bool removed = free && ::unlink(name.constData()) == 0;
    ::close(handle);
    return removed;
}

} // namespace ZipInUse
