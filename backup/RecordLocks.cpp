#include "backup/RecordLocks.h"

#include "backup/BackupError.h"
#include "core/ArchiveError.h"
#include "core/RecordFile.h"

#include <QFileInfo>

#include <sys/resource.h>

#include <algorithm>

namespace {

// Each held lock keeps a file open, and a school with thousands of trainees has thousands of test
// files: more than the usual soft limit of 1024 open files, which the process may raise itself.
void allowOpenFiles(std::size_t locks)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = rlim_t(locks) + 256; // what Qt and the ZIP library keep open besides
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

RecordLocks::RecordLocks() = default;
RecordLocks::~RecordLocks() = default;

void RecordLocks::lock(const QString &path, int recordSize, const QString &name)
{
    if (m_paths.contains(path))
        return;
    if (m_files.size() % 512 == 0)
        allowOpenFiles(m_files.size() + 512);
    try {
        m_files.push_back(std::make_unique<RecordFile>(path, recordSize, RecordFile::Access::Write));
    } catch (const ArchiveError &) {
        // A file the user may not write is not a file another copy is using.
        const QFileInfo info(path);
        throw BackupError(info.exists() && !info.isWritable() ? BackupError::Reason::CannotWrite
                                                              : BackupError::Reason::Busy,
                          name);
    }
    m_paths.insert(path);
}
