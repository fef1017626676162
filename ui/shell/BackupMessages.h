#pragma once

#include "backup/Backup.h"
#include "backup/BackupContents.h"
#include "backup/BackupRecovery.h"
#include "ui/Prompter.h"

#include <QString>

// The texts of the backup window, of the daily backup and of the recovery at start-up: questions,
// results, and one message for each way a backup or a restore can stop.
namespace BackupMessages {

QString created(const Backup::Summary &summary, const QString &zipPath);
QString createFailed(const BackupError &error, const QString &zipPath);

QString confirmRestore(const BackupManifest &manifest);
QString restored(const Backup::Restored &restored);
QString restoreFailed(const BackupError &error);

// Any other failure of a backup or a restore (memory exhausted, a system error).
QString unexpectedFailure();

// What the user is told about a restore the start-up found unfinished.
struct Recovered {
    MessageKind kind;
    QString text;
};
Recovered recovered(const BackupRecovery::Report &report);

// The daily automatic backup could not be made.
QString dailyFailed(const BackupError &error);

// Sizes as the user reads them: "12,3 MB".
QString size(qint64 bytes);

} // namespace BackupMessages
