#pragma once

#include "backup/Backup.h"
#include "backup/BackupContents.h"

#include <QString>

// The texts of the backup window: questions, results, and one message for each way a backup or a
// restore can stop.
namespace BackupMessages {

QString created(const Backup::Summary &summary, const QString &zipPath);
QString createFailed(const BackupError &error, const QString &zipPath);

QString confirmRestore(const BackupManifest &manifest);
QString restored(const Backup::Restored &restored);
QString restoreFailed(const BackupError &error);

// Sizes as the user reads them: "12,3 MB".
QString size(qint64 bytes);

} // namespace BackupMessages
