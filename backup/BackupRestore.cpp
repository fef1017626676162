#include "backup/Backup.h"
#include "backup/BackupContents.h"
#include "backup/ZipArchive.h"
#include "core/ArchiveError.h"
#include "core/RecordFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using Reason = BackupError::Reason;

namespace {

const QString kAutomaticPrefix = u"Backup_prima_del_ripristino_"_s;

QByteArray readManifestEntry(ZipReader &zip)
{
    if (!zip.find(BackupManifest::entryName()))
        throw BackupError(Reason::NotABackup);
    QByteArray json;
    const qint64 size = zip.read(BackupManifest::kMaxSize, [&](const char *data, qint64 length) {
        json.append(data, length);
    });
    if (size > BackupManifest::kMaxSize)
        throw BackupError(Reason::NotABackup);
    return json;
}

// The manifest, checked against the ZIP's directory: same names, each once, each safe, each of
// the size the manifest gives.
BackupManifest checkedManifest(ZipReader &zip)
{
    const BackupManifest manifest = BackupManifest::fromJson(readManifestEntry(zip));
    QHash<QString, qint64> listed;
    for (const BackupManifest::Entry &entry : manifest.files) {
        if (!BackupContents::isBackedUpPath(entry.path))
            throw BackupError(Reason::UnsafeEntry, entry.path);
        listed.insert(entry.path, entry.size);
    }
    QSet<QString> seen;
    for (bool more = zip.first(); more; more = zip.next()) {
        const QString name = zip.name();
        if (name == BackupManifest::entryName())
            continue;
        if (!BackupContents::isBackedUpPath(name))
            throw BackupError(Reason::UnsafeEntry, name);
        if (!listed.contains(name) || seen.contains(name) || zip.declaredSize() != quint64(listed.value(name)))
            throw BackupError(Reason::Damaged, name);
        seen.insert(name);
    }
    if (seen.size() != listed.size())
        throw BackupError(Reason::Damaged);
    return manifest;
}

// Inflates every entry into `staging`, each checked against its size and hash in the manifest.
void stage(ZipReader &zip, const BackupManifest &manifest, const QString &staging, const BackupProgress &progress)
{
    QHash<QString, BackupManifest::Entry> listed;
    for (const BackupManifest::Entry &entry : manifest.files)
        listed.insert(entry.path, entry);
    const qint64 total = manifest.totalSize();
    qint64 done = 0;
    if (progress && !progress(0, total))
        throw BackupError(Reason::Cancelled);

    const QDir root(staging);
    for (bool more = zip.first(); more; more = zip.next()) {
        const QString name = zip.name();
        if (name == BackupManifest::entryName())
            continue;
        const BackupManifest::Entry &entry = listed[name];
        const QString target = root.filePath(name);
        if (!QDir().mkpath(QFileInfo(target).path()))
            throw BackupError(Reason::CannotWrite, name);
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            throw BackupError(Reason::CannotWrite, name);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        const qint64 size = zip.read(entry.size, [&](const char *data, qint64 length) {
            if (out.write(data, length) != length)
                throw BackupError(Reason::CannotWrite, name);
            hash.addData(QByteArrayView(data, length));
            done += length;
            if (progress && !progress(qMin(done, total), total))
                throw BackupError(Reason::Cancelled);
        });
        out.close();
        if (out.error() != QFileDevice::NoError)
            throw BackupError(Reason::CannotWrite, name);
        if (size != entry.size || hash.result().toHex() != entry.sha256)
            throw BackupError(Reason::Damaged, name);
    }
}

// Each held lock keeps a file open, and a school with thousands of trainees has thousands of test
// files: more than the usual soft limit of 1024 open files, which the process may raise itself.
void allowOpenFiles(qsizetype locks)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = rlim_t(locks) + 256; // what Qt and the ZIP library keep open besides
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// The exclusive locks of the record files a restore replaces, held until it ends.
class Locks
{
public:
    // Locks the record files of the backup that exist now; Busy when another copy holds one.
    Locks(const QDir &root, const BackupManifest &manifest)
    {
        allowOpenFiles(manifest.files.size());
        for (const BackupManifest::Entry &entry : manifest.files)
            if (const int size = BackupContents::recordSizeOf(entry.path); size > 0)
                if (const QString path = root.filePath(entry.path); QFileInfo::exists(path))
                    lock(path, size, entry.path);
    }

    // Locks (and creates) a record file the program folder did not have when the restore began.
    void lock(const QString &path, int recordSize, const QString &name)
    {
        if (m_paths.contains(path))
            return;
        try {
            m_files.push_back(std::make_unique<RecordFile>(path, recordSize, RecordFile::Access::Write));
        } catch (const ArchiveError &) {
            // A file the user may not write is not a file another copy is using.
            const QFileInfo info(path);
            throw BackupError(info.exists() && !info.isWritable() ? Reason::CannotWrite : Reason::Busy, name);
        }
        m_paths.insert(path);
    }

    const QSet<QString> &paths() const { return m_paths; }

private:
    std::vector<std::unique_ptr<RecordFile>> m_files;
    QSet<QString> m_paths;
};

// Overwrites a record file in place, through its own descriptor while the lock is held on another:
// a copy of the program that waits for the lock then finds the restored file, not a removed one.
void overwriteInPlace(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::ReadWrite))
        throw BackupError(Reason::RestoreIncomplete, to);
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError || target.write(bytes) != bytes.size()
        || !target.resize(bytes.size()) || !target.flush())
        throw BackupError(Reason::RestoreIncomplete, to);
    target.close();
}

void moveOver(const QString &from, const QString &to)
{
    std::error_code error;
    if (QDir().mkpath(QFileInfo(to).path()))
        std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    if (!QDir().exists(QFileInfo(to).path()) || error)
        throw BackupError(Reason::RestoreIncomplete, to);
}

// One bar for the three steps of a restore: checking the backup, saving the current state, and
// replacing the files, each given its share of the whole. Only replacing cannot be cancelled.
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

// Keeps the newest automatic backups; their names sort by time.
void pruneAutomaticBackups(const QDir &folder)
{
    QStringList names = folder.entryList({kAutomaticPrefix + u"*.zip"_s}, QDir::Files, QDir::Name);
    while (names.size() > Backup::kAutomaticBackupsKept)
        QFile::remove(folder.filePath(names.takeFirst()));
}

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

} // namespace

namespace Backup {

BackupManifest readManifest(const QString &zipPath)
{
    ZipReader zip(zipPath);
    return checkedManifest(zip);
}

Restored restore(const QString &programFolder, const QString &zipPath, const QDateTime &when,
                 const BackupProgress &progress)
{
    const QDir root(programFolder);
    ZipReader zip(zipPath);
    const BackupManifest manifest = checkedManifest(zip);
    // A ZIP bomb declares its sizes in the manifest too: it stops here when the disk cannot hold them.
    const qint64 available = QStorageInfo(programFolder).bytesAvailable(); // -1 when unknown
    if (available >= 0 && available < manifest.totalSize())
        throw BackupError(Reason::NoSpace);

    const QString automaticFolder = root.filePath(BackupContents::automaticBackupFolder());
    const FolderCleanup cleanup(automaticFolder);
    if (!QDir().mkpath(automaticFolder))
        throw BackupError(Reason::CannotWrite, BackupContents::automaticBackupFolder());
    // Inside the program folder, so that staged files move into place by renaming.
    QTemporaryDir staging(automaticFolder + u"/ripristino_XXXXXX"_s);
    if (!staging.isValid())
        throw BackupError(Reason::CannotWrite, BackupContents::automaticBackupFolder());
    const Steps steps(progress);
    stage(zip, manifest, staging.path(), steps.step(0, 60, true));

    Locks locks(root, manifest);
    const QString automatic = automaticFolder + u'/' + kAutomaticPrefix + when.toString(u"yyyy-MM-dd_HHmmss"_s) + u".zip"_s;
    createWhileHolding(programFolder, automatic, when, locks.paths(), steps.step(60, 90, true));
    pruneAutomaticBackups(QDir(automaticFolder));

    // From here on the program folder changes; a failure names the automatic backup.
    Restored restored{0, automatic};
    const BackupProgress replacing = steps.step(90, 100, false);
    try {
        const QDir staged(staging.path());
        for (const BackupManifest::Entry &entry : manifest.files) {
            if (replacing)
                replacing(restored.files, manifest.files.size());
            const QString target = root.filePath(entry.path);
            // An old password could lock the school out: the current one stays.
            if (entry.path == BackupContents::passwordFile() && QFileInfo::exists(target))
                continue;
            if (const int size = BackupContents::recordSizeOf(entry.path); size > 0) {
                QDir().mkpath(QFileInfo(target).path());
                locks.lock(target, size, entry.path);
                overwriteInPlace(staged.filePath(entry.path), target);
            } else {
                moveOver(staged.filePath(entry.path), target);
            }
            ++restored.files;
        }
    } catch (const BackupError &) {
        throw BackupError(Reason::RestoreIncomplete, automatic);
    }
    return restored;
}

} // namespace Backup
