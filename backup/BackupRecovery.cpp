/*
 * Settles, at start, the restores that did not end, and carries out their undoing. run() turns
 * each transaction FileTransaction::recover() finds into a Report, using the transaction's outcome
 * and the kind noted in its journal. For a restore that was not whole or failed, it calls undo().
 * undo() reads the automatic backup taken before the restore and stages the earlier copies of the
 * restore's targets. It then commits a new transaction that puts those files back, removes the
 * rest and supersedes the restore.
 */
#include "backup/BackupRecovery.h"

#include "backup/AutomaticBackups.h"
#include "backup/BackupContents.h"
#include "backup/BackupReader.h"
#include "backup/Log.h"
#include "backup/RecordLocks.h"
#include "backup/RestoreJournal.h"
#include "backup/RestorePlan.h"
#include "backup/ZipArchive.h"
#include "backup/ZipInUse.h"
#include "core/FileTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;
using Outcome = BackupRecovery::Report::Outcome;

namespace BackupRecovery {

bool undo(const QString &programFolder, const Restore &restore, bool lockRecordFiles)
{
    const QDir root(programFolder);
    const QString &name = restore.name;
    const QString &automaticBackup = restore.automaticBackup;
    const QStringList &targets = restore.targets;
    try {
        // The automatic backup is held as in use for as long as it is being read.
        const ZipInUse::Hold inUse(automaticBackup);
        ZipReader zip(automaticBackup);
        const BackupManifest manifest = BackupReader::checkedManifest(zip);
        // Maps each path to its entry in the automatic backup. The pointers point into manifest,
        // which lives for the rest of the try block.
        QHash<QString, const BackupManifest::Entry *> before;
        for (const BackupManifest::Entry &entry : manifest.files)
            before.insert(entry.path, &entry);
        const QSet<QString> touched(targets.cbegin(), targets.cend());

        // Not decided unless it can be carried out: otherwise the restore stays, to be finished later.
        QList<BackupManifest::Entry> putBack;
        QStringList removed;
        // A target the automatic backup holds existed before the restore and is put back. Any
        // other target was created by the restore and is removed.
        for (const QString &target : targets) {
            if (before.contains(target))
                putBack.append(*before.value(target));
            else
                removed.append(target);
        }
        // This check runs before the FileTransaction exists, so a folder that cannot be written
        // stops the undo without touching the restore's journal.
        RestorePlan::checkWritable(programFolder, putBack, removed);

        FileTransaction change(programFolder, AutomaticBackups::folder(programFolder),
                               RestoreJournal::undoName() + u'_' + name);
        // Only the restore's targets are inflated from the automatic backup; its other entries are
        // left in the ZIP.
        BackupReader::stage(zip, manifest, change, [&](const QString &path) { return touched.contains(path); });
        RecordLocks locks;
        for (const QString &target : targets) {
            const int recordSize = BackupContents::recordSizeOf(target);
            const bool exists = QFileInfo::exists(root.filePath(target));
            // Only record files that exist now are locked, and each is locked before it is
            // changed. recover() passes true, because at start nothing holds these locks yet.
            if (lockRecordFiles && recordSize > 0 && exists)
                locks.lock(root.filePath(target), recordSize, target);
            // Three cases, for example: a photo the restore added is removed. An existing trainee
            // archive is copied over in place, record by record. A missing or non-record file is
            // replaced by renaming.
            if (!before.contains(target))
                change.remove(target);
            else if (recordSize > 0 && exists)
                change.replaceInPlace(target, recordSize, before.value(target)->sha256);
            else
                change.replace(target, before.value(target)->sha256);
        }
        RestoreJournal::note(change, RestoreJournal::Kind::Undo, restore.source, automaticBackup);
        // Links this change to the restore's change by that change's name, so that committing it
        // settles both together.
        change.supersede(name);
        change.commit();
        return true;
    } catch (const BackupError &error) {
        qCWarning(lcBackup).noquote() << "cannot undo the restore" << name << "from" << automaticBackup << ":"
                                      << error.detail();
    } catch (const FileTransaction::Error &error) {
        qCWarning(lcBackup).noquote() << "cannot undo the restore" << name << ":" << error.detail();
    } catch (const std::exception &error) {
        qCWarning(lcBackup).noquote() << "cannot undo the restore" << name << ":" << error.what();
    }
    return false;
}

QList<Report> run(const QString &programFolder)
{
    const QString folder = AutomaticBackups::folder(programFolder);
    // With no automatic backup folder no journal can exist, so there is nothing to recover and
    // nothing to clean up.
    if (!QFileInfo(folder).isDir())
        return {};
    QList<Report> reports;
    for (const FileTransaction::Recovered &found : FileTransaction::recover(programFolder, folder)) {
        const RestoreJournal::Kind kind = RestoreJournal::kindOf(found.notes);
        Report report;
        report.source = RestoreJournal::sourceOf(found.notes);
        report.automaticBackup = RestoreJournal::automaticBackupOf(programFolder, found.notes);
        report.detail = found.detail;
        switch (found.outcome) {
        case FileTransaction::Outcome::Dropped:
            // An undo stopped before it was decided leaves the restore it undoes, found here too.
            if (!found.name.startsWith(RestoreJournal::restoreName()))
                continue;
            // A dropped restore changed nothing, because its transaction was never decided.
            report.outcome = Outcome::NotStarted;
            break;
        case FileTransaction::Outcome::Completed:
            // A completed undo journal means the folder went back to its state before the restore.
            report.outcome = kind == RestoreJournal::Kind::Undo ? Outcome::Undone : Outcome::Completed;
            break;
        case FileTransaction::Outcome::NotWhole:
        case FileTransaction::Outcome::Failed:
            // Only a restore is undone here. An undo that is not whole or failed is reported as
            // Failed and is found again at the next start.
            report.outcome = kind == RestoreJournal::Kind::Restore
                    && undo(programFolder, {found.name, report.source, report.automaticBackup, found.targets}, true)
                ? Outcome::Undone
                : Outcome::Failed;
            break;
        }
        reports.append(report);
    }
    // Runs after the journals are settled, so that the files they still need are gone only once
    // nothing needs them.
    AutomaticBackups::removeLeftovers(programFolder);
    return reports;
}

} // namespace BackupRecovery
