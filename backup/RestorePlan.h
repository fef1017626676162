#pragma once

#include "backup/BackupManifest.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a restore will change in the program folder, worked out and checked before anything
// changes. Paths are relative to the program folder.
namespace RestorePlan {

// The entries the restore writes: every one but the password file where there is one (an old
// password could lock the school out).
QList<BackupManifest::Entry> written(const QString &programFolder, const BackupManifest &manifest);

// The photos, test files and logos now in the folder that are numbered above the record count of
// the archive the backup brings back: after the restore they would belong to the next new records.
// Those the backup holds itself stay, as do those of an archive the backup does not hold.
QStringList numberedAbove(const QString &programFolder, const BackupManifest &manifest);

// Throws BackupError CannotWrite, naming the file or folder (relative to the program folder, "."
// for itself), when the restore could not write one of `written`, remove one of `removed`, or
// write its staged files and automatic backup.
void checkWritable(const QString &programFolder, const QList<BackupManifest::Entry> &written,
                   const QStringList &removed);

// The bytes the restore needs on the disk at most: the staged files, the automatic backup of the
// folder as it is, the growth of the archives copied in place and the journal. Throws BackupError
// NoSpace when the sum passes what a disk can hold.
qint64 spaceNeeded(const QString &programFolder, const BackupManifest &manifest,
                   const QList<BackupManifest::Entry> &written);

} // namespace RestorePlan
