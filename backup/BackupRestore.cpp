#include "backup/AutomaticBackups.h"
#include "backup/Backup.h"
#include "backup/BackupContents.h"
#include "backup/BackupReader.h"
#include "backup/BackupRecovery.h"
#include "backup/Log.h"
#include "backup/RecordLocks.h"
#include "backup/RestoreJournal.h"
#include "backup/RestorePlan.h"
#include "backup/ZipArchive.h"
#include "backup/ZipInUse.h"
#include "core/CrashPoint.h"
#include "core/FileTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

using namespace Qt::StringLiterals;
using Reason = BackupError::Reason;

namespace {

// One bar for the three steps of a restore: checking and staging the backup, saving the current
// state, and replacing the files, each given its share of the whole. Only replacing cannot be
// cancelled.
class Steps
{
public:
    explicit Steps(const BackupProgress &progress) : m_progress(progress) {}

    BackupProgress step(int fromPercent, int toPercent, bool cancellable) const
    {
        if (!m_progress)
            return {};
        return [=, this](qint64 done, qint64 total) {
            const qint64 share = total > 0 ? (toPercent - fromPercent) * kScale * done / total / 100 : 0;
            const bool goOn = m_progress(fromPercent * kScale / 100 + share, kScale);
            return goOn || !cancellable;
        };
    }

private:
    static constexpr qint64 kScale = 100'000;
    const BackupProgress &m_progress;
};

// Removes the automatic backup folder again when this restore made it and it stayed empty.
class FolderCleanup
{
public:
    explicit FolderCleanup(const QString &path) : m_path(path), m_existed(QFileInfo::exists(path)) {}
    ~FolderCleanup()
    {
        if (!m_existed)
            QDir().rmdir(m_path); // only an empty folder goes
    }

private:
    QString m_path;
    bool m_existed;
};

void checkSpace(const QString &programFolder, const BackupManifest &manifest, const QList<BackupManifest::Entry> &written)
{
    // A ZIP bomb declares its sizes in the manifest too: it stops here when the disk cannot hold them.
    const qint64 needed = RestorePlan::spaceNeeded(programFolder, manifest, written);
    const qint64 available = QStorageInfo(programFolder).bytesAvailable(); // -1 when unknown
    if (available >= 0 && available < needed)
        throw BackupError(Reason::NoSpace);
}

} // namespace

namespace Backup {

BackupManifest readManifest(const QString &zipPath)
{
    ZipReader zip(zipPath);
    return BackupReader::checkedManifest(zip);
}

Restored restore(const QString &programFolder, const QString &zipPath, const QDateTime &when,
                 const BackupProgress &progress)
{
    const QDir root(programFolder);
    const QString automaticFolder = AutomaticBackups::folder(programFolder);
    // A restore still to be completed or undone would undo this one at the next start.
    if (!FileTransaction::decided(automaticFolder).isEmpty())
        throw BackupError(Reason::Unfinished);

    const ZipInUse::Hold source(zipPath); // not pruned away while it is restored
    ZipReader zip(zipPath);
    const BackupManifest manifest = BackupReader::checkedManifest(zip);
    const QList<BackupManifest::Entry> written = RestorePlan::written(programFolder, manifest);
    RestorePlan::checkWritable(programFolder, written, RestorePlan::numberedAbove(programFolder, manifest));
    checkSpace(programFolder, manifest, written);

    const FolderCleanup cleanup(automaticFolder);
    std::optional<FileTransaction> change;
    try {
        change.emplace(programFolder, automaticFolder, RestoreJournal::restoreName() + u'_'
                                                           + when.toString(u"yyyy-MM-dd_HHmmss"_s));
    } catch (const FileTransaction::Error &) {
        throw BackupError(Reason::CannotWrite, BackupContents::automaticBackupFolder());
    }
    const Steps steps(progress);
    QSet<QString> toWrite;
    for (const BackupManifest::Entry &entry : written)
        toWrite.insert(entry.path);
    BackupReader::stage(zip, manifest, *change, [&](const QString &path) { return toWrite.contains(path); },
                        steps.step(0, 55, true));

    // The record files there are now are replaced in place under their locks; the others are new.
    RecordLocks locks;
    for (const BackupManifest::Entry &entry : written)
        if (const int size = BackupContents::recordSizeOf(entry.path); size > 0)
            if (const QString path = root.filePath(entry.path); QFileInfo::exists(path))
                locks.lock(path, size, entry.path);

    const QString automatic = AutomaticBackups::newPath(programFolder, AutomaticBackups::Kind::BeforeRestore, when);
    createWhileHolding(programFolder, automatic, when, locks.paths(), steps.step(55, 90, true));
    const ZipInUse::Hold automaticInUse(automatic);
    CrashPoint::reached(u"automatic-backup");

    Restored restored{int(written.size()), 0, automatic};
    for (const BackupManifest::Entry &entry : written) {
        const QString path = root.filePath(entry.path);
        if (locks.paths().contains(path))
            change->replaceInPlace(entry.path, BackupContents::recordSizeOf(entry.path), entry.sha256);
        else
            change->replace(entry.path, entry.sha256);
    }
    // Counted again under the locks: another copy may have added a trainee meanwhile.
    for (const QString &path : RestorePlan::numberedAbove(programFolder, manifest)) {
        change->remove(path);
        ++restored.removed;
    }
    RestoreJournal::note(*change, RestoreJournal::Kind::Restore, zipPath, automatic);

    const BackupProgress replacing = steps.step(90, 100, false);
    if (replacing)
        replacing(0, 1);
    try {
        change->commit();
    } catch (const FileTransaction::Error &error) {
        if (!error.decided())
            throw BackupError(Reason::CannotWrite, error.detail());
        // Some files may be replaced already: finish the restore, or put everything back.
        qCWarning(lcBackup).noquote() << "the restore stopped at" << error.detail() << "; finishing or undoing it";
        QString detail;
        if (change->finish(&detail) != FileTransaction::Outcome::Completed) {
            const bool undone =
                BackupRecovery::undo(programFolder, {change->name(), zipPath, automatic, change->targets()});
            throw BackupError(undone ? Reason::RestoreUndone : Reason::RestoreIncomplete, automatic);
        }
    }
    if (replacing)
        replacing(1, 1);
    AutomaticBackups::prune(programFolder, AutomaticBackups::Kind::BeforeRestore, AutomaticBackups::kBeforeRestoreKept,
                            {QFileInfo(zipPath).absoluteFilePath()});
    return restored;
}

} // namespace Backup
