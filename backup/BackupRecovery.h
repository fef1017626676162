#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the next start does with a restore that did not end: before the password window, each one
// is completed from its staged files or, where those are not whole, undone from the automatic
// backup of the state before it. The user is then told what was found.
namespace BackupRecovery {

struct Report {
    enum class Outcome {
        NotStarted, // stopped before it changed anything: the folder is as it was
        Completed,  // finished from its staged files: the folder holds the backup
        Undone,     // put back from the automatic backup: the folder is as it was before it
        Failed,     // could be neither finished nor undone: tried again at the next start
    };
    Outcome outcome = Outcome::NotStarted;
    QString source;          // the backup that was being restored, when known
    QString automaticBackup; // absolute, when known
    QString detail;          // Failed: the file concerned, relative to the program folder
};

// Finds and settles every restore of the program folder that did not end (those another copy of
// the program is running are left alone), and clears what interrupted backups left behind.
QList<Report> run(const QString &programFolder);

// What undo() needs of a restore: its change's name, the backup it restores, the automatic backup of
// the state before it, and every file it replaces or removes.
struct Restore {
    QString name;
    QString source;
    QString automaticBackup;
    QStringList targets;
};

// Undoes a decided restore from its automatic backup: every target the automatic backup holds is
// put back, every other one removed, all or nothing, and the restore's journal goes with it. With
// `lockRecordFiles`, the record files are locked first (the caller holds none of their locks).
// True when everything is as it was before the restore; on false the restore's journal stays
// unless the undo itself was decided (the next start then finishes the undo).
bool undo(const QString &programFolder, const Restore &restore, bool lockRecordFiles = false);

} // namespace BackupRecovery
