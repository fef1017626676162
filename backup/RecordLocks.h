#pragma once

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class RecordFile;

// The exclusive locks of the record files a restore replaces in place, held until it ends, so that
// no other copy of the program reads or writes them half replaced.
class RecordLocks
{
public:
    RecordLocks();
    ~RecordLocks();
    RecordLocks(const RecordLocks &) = delete;
    RecordLocks &operator=(const RecordLocks &) = delete;

    // Locks the existing record file `path` (`name` relative to the program folder, for the
    // error). Throws BackupError: Busy when another copy holds it, CannotWrite when it may not be
    // written.
    void lock(const QString &path, int recordSize, const QString &name);

    const QSet<QString> &paths() const { return m_paths; }

private:
    std::vector<std::unique_ptr<RecordFile>> m_files;
    QSet<QString> m_paths;
};
