#pragma once

#include <QString>

class QSaveFile;

// What the program reports as saved is on the disk, not only in the system's cache.
namespace DiskSync {

// Finishes a QSaveFile: pushes its data to the disk and fails when that fails (QSaveFile::commit
// syncs too, but ignores a failing sync), renames it over the old file, and syncs the folder so
// that the rename itself survives a power cut. On failure the old file stays as it was and the
// reason is logged.
bool commit(QSaveFile &file);

// Syncs a folder's entries (a file created, renamed or removed in it). False, logged, on failure.
bool syncFolder(const QString &folder);

// The system's reason for errno `error`, for the log.
QString reason(int error);

// Everything written to the file system that holds `folder`, from the moment this is made, synced
// in one pass: every file's data and every folder's entries, with one wait for the disk instead
// of one per file (thousands of small files take seconds to sync one by one). sync() fails when
// any write to that file system since then failed to reach the disk.
class FileSystem
{
public:
    explicit FileSystem(const QString &folder);
    ~FileSystem();
    FileSystem(const FileSystem &) = delete;
    FileSystem &operator=(const FileSystem &) = delete;

    bool sync(); // false, logged, on failure

private:
    QString m_folder;
    int m_handle = -1;
};

} // namespace DiskSync
