#pragma once

#include "backup/BackupError.h"
#include "backup/BackupManifest.h"

#include <QDateTime>
#include <QSet>
#include <QString>

// Backing up the program folder into one ZIP file and restoring it. Every failure throws
// BackupError; a failed or cancelled action leaves things as they were (see each function).
namespace Backup {

struct Summary {
    int files = 0;       // files in the backup, the manifest not counted
    qint64 zipSize = 0;  // bytes of the ZIP file
};

// "Lievitora_Backup_<yyyy-mm-dd>_<hhmm>.zip"
QString proposedFileName(const QDateTime &when);

// Writes every file of BackupContents::list() and the manifest into `zipPath`. Each record file is
// read under its shared lock, so a record another copy of the program is appending is either whole
// in the backup or not there. The ZIP is written beside `zipPath` under a temporary name and renamed
// at the end: a failed or cancelled backup leaves nothing under `zipPath`.
Summary create(const QString &programFolder, const QString &zipPath, const QDateTime &when,
               const BackupProgress &progress = {});

// The same, for a caller that already holds the exclusive lock of the record files in `held`
// (absolute paths): those are read without locking them again.
Summary createWhileHolding(const QString &programFolder, const QString &zipPath, const QDateTime &when,
                           const QSet<QString> &held, const BackupProgress &progress = {});

// Opens a backup and checks its manifest against the ZIP's own list: every entry listed once, with
// a safe path and the size the manifest gives; nothing is inflated yet. Throws NotABackup, Damaged
// or UnsafeEntry.
BackupManifest readManifest(const QString &zipPath);

struct Restored {
    int files = 0;                 // files written into the program folder
    int removed = 0;               // numbered files removed (photos, tests, logos of records the backup does not have)
    QString automaticBackup;       // absolute path of the backup of the state before the restore
};

// Restores a backup into the program folder, all or nothing, whatever stops it:
//  1. checks the backup (manifest against the ZIP), that no earlier restore is unfinished
//     (Unfinished), that every file and folder it writes is writable (CannotWrite, naming it) and
//     that the disk holds the staged files, the automatic backup and the archives' growth (NoSpace);
//  2. stages every entry in the automatic-backups folder, checking its size and SHA-256 against the
//     manifest;
//  3. takes the exclusive lock of every record file it replaces (Busy if another copy of the
//     program holds one);
//  4. saves the current state as an automatic backup (AutomaticBackups::Kind::BeforeRestore).
//  Up to here the restore can be cancelled, and nothing of the program folder has changed.
//  5. replaces the files and removes the photos, test files and logos numbered above the restored
//     archives' record counts, through a journal (core/FileTransaction.h): a restore stopped here,
//     by a failure or by the end of the process, is completed from its staged files or undone from
//     the automatic backup (RestoreUndone), at once or at the next start (RestoreIncomplete; see
//     BackupRecovery). The current password file is kept (the backup's one is restored only where
//     there is none); files the backup does not hold are left alone.
//  6. keeps the last AutomaticBackups::kBeforeRestoreKept automatic backups of this kind.
Restored restore(const QString &programFolder, const QString &zipPath, const QDateTime &when,
                 const BackupProgress &progress = {});

} // namespace Backup
