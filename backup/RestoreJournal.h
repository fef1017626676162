#pragma once

#include <QMap>
#include <QString>

class FileTransaction;

// What a restore, and the undoing of one, note in their journal (core/FileTransaction.h), so that
// the recovery at the next start knows what it finds.
namespace RestoreJournal {

// The names their changes start with.
QString restoreName();
QString undoName();

enum class Kind { Restore, Undo, Other };
Kind kindOf(const QMap<QString, QString> &notes);

// Notes the kind, the backup being restored and the automatic backup of the state before.
void note(FileTransaction &change, Kind kind, const QString &source, const QString &automaticBackup);

QString sourceOf(const QMap<QString, QString> &notes);
// Absolute; empty when the notes name none.
QString automaticBackupOf(const QString &programFolder, const QMap<QString, QString> &notes);

} // namespace RestoreJournal
