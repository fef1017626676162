#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// Why a backup or a restore stopped. The window turns each into its own message; `detail` names the
// file concerned where there is one.
class BackupError : public std::runtime_error
{
public:
    enum class Reason {
        Cancelled,        // the user pressed Cancel; nothing was left behind
        CannotWrite,      // the chosen ZIP (or its temporary file) could not be written
        CannotRead,       // a file of the program folder could not be read
        Busy,             // another copy of the program holds an archive file
        NotABackup,       // not a ZIP, or a ZIP without the manifest
        Damaged,          // an entry is missing, unlisted, or differs from the manifest
        UnsafeEntry,      // an entry names a path outside the program folder's backed-up files
        NoSpace,          // the disk cannot hold the restored files
        RestoreIncomplete // replacing stopped half way; the automatic backup holds the state before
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
