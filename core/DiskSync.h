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

} // namespace DiskSync
