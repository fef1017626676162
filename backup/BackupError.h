#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// Why a backup or a restore stopped. The window turns each into its own message; `detail` names the
// file concerned where there is one (RestoreUndone, RestoreIncomplete: the automatic backup of the
// state before the restore).
class BackupError : public std::runtime_error
{
public:
    enum class Reason {
        Cancelled,         // the user pressed Cancel; nothing was left behind
        CannotWrite,       // a file or folder to write (the ZIP, a file of the program folder) could not be
        CannotRead,        // a file of the program folder could not be read
        BadName,           // a file of the program folder has a name no restore would accept
        Busy,              // another copy of the program holds an archive file
        NotABackup,        // not a ZIP, or a ZIP without the manifest
        Damaged,           // an entry is missing, unlisted, or differs from the manifest
        UnsafeEntry,       // an entry names a path outside the program folder's backed-up files
        NoSpace,           // the disk cannot hold the restore and the backup of the state before it
        Unfinished,        // an earlier restore is still to be completed or undone (at the next start)
        RestoreUndone,     // replacing could not be finished and everything was put back as it was
        RestoreIncomplete, // replacing could be neither finished nor undone: the next start does it
    };

    BackupError(Reason reason, const QString &detail = {})
        : std::runtime_error(detail.toStdString()), m_reason(reason), m_detail(detail)
    {
    }

    Reason reason() const { return m_reason; }
    QString detail() const { return m_detail; }

private:
    Reason m_reason;
    QString m_detail;
};

// Told how many bytes of `total` are done; returning false asks to stop (Cancelled).
using BackupProgress = std::function<bool(qint64 done, qint64 total)>;
