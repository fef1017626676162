/*
 * Works out, before a restore changes anything, what it will write and remove, whether it may, and
 * how much disk space it needs. written() and numberedAbove() give the files to write and to
 * remove. checkWritable() tests access on those files and on their nearest existing folders.
 * spaceNeeded() adds up upper bounds with an overflow check. Its Checked sum treats negative
 * amounts as zero.
 */
#include "backup/RestorePlan.h"

#include "backup/BackupContents.h"
#include "backup/BackupError.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QtNumeric>

#include <unistd.h>

using namespace Qt::StringLiterals;
using Reason = BackupError::Reason;

namespace {

// What a ZIP entry and its manifest line take beside the file's bytes, at most, and what deflate
// may add to bytes it cannot make smaller; what a journal line takes.
constexpr qint64 kZipBytesPerEntry = 512;
// Deflate growth is bounded as one byte per 512. A 1,048,576-byte file is counted as 2,048 bytes
// of growth plus 512 bytes of per-entry overhead.
constexpr qint64 kDeflateGrowthDivisor = 512;
constexpr qint64 kJournalBytesPerChange = 512;

bool mayWrite(const QString &path, bool folder)
{
    // access() checks the process's real user and group. A folder also needs search permission
    // (X_OK) before files can be created in it.
    return ::access(QFile::encodeName(path).constData(), folder ? W_OK | X_OK : W_OK) == 0;
}

// The folder that would receive a new file at `path`: its nearest existing ancestor.
QString existingFolderOf(const QString &root, const QString &path)
{
    QString folder = QFileInfo(root + u'/' + path).path();
    // Climbs one level at a time, never above the root. For example, with root /p and a new file
    // photos/new/1.jpg where only /p exists, it goes /p/photos/new, then /p/photos, then /p.
    while (!QFileInfo::exists(folder) && folder.size() > root.size())
        folder = QFileInfo(folder).path();
    return folder;
}

class Checked
{
public:
    void add(qint64 bytes)
    {
        // Negative amounts, such as an archive that shrinks, add nothing. A sum past qint64 cannot
        // fit on any disk, so it is reported as NoSpace.
        if (qAddOverflow(m_sum, qMax<qint64>(bytes, 0), &m_sum))
            throw BackupError(Reason::NoSpace);
    }
    qint64 sum() const { return m_sum; }

private:
    qint64 m_sum = 0;
};

} // namespace

namespace RestorePlan {

QList<BackupManifest::Entry> written(const QString &programFolder, const BackupManifest &manifest)
{
    const QDir root(programFolder);
    QList<BackupManifest::Entry> files;
    for (const BackupManifest::Entry &entry : manifest.files)
        if (entry.path != BackupContents::passwordFile() || !QFileInfo::exists(root.filePath(entry.path)))
            files.append(entry);
    return files;
}

QStringList numberedAbove(const QString &programFolder, const BackupManifest &manifest)
{
    QMap<BackupContents::Archive, qint64> counts;
    QSet<QString> held;
    for (const BackupManifest::Entry &entry : manifest.files) {
        held.insert(entry.path);
        for (const auto archive : {BackupContents::Archive::Trainees, BackupContents::Archive::Certificates})
            if (entry.path == BackupContents::archiveFile(archive))
                counts.insert(archive, entry.size / BackupContents::recordSizeOf(archive));
    }
    QStringList above;
    for (const BackupContents::File &file : BackupContents::list(programFolder)) {
        const std::optional<BackupContents::Numbered> numbered = BackupContents::numberedBy(file.path);
        // With 30 records, a file numbered 31 is listed, unless the backup holds that same path; a
        // file numbered 30 stays.
        if (numbered && counts.contains(numbered->archive) && numbered->number > counts.value(numbered->archive)
            && !held.contains(file.path))
            above.append(file.path);
    }
    return above;
}

void checkWritable(const QString &programFolder, const QList<BackupManifest::Entry> &written,
                   const QStringList &removed)
{
    const QString root = QDir(programFolder).absolutePath();
    const QDir dir(root);
    QSet<QString> checkedFolders;
    const auto folderWritable = [&](const QString &folder) {
        if (checkedFolders.contains(folder))
            return;
        if (!QFileInfo(folder).isDir() || !mayWrite(folder, true))
            throw BackupError(Reason::CannotWrite, dir.relativeFilePath(folder));
        checkedFolders.insert(folder);
    };

    const QString automatic = root + u'/' + BackupContents::automaticBackupFolder();
    // The automatic backup folder may not exist yet, and if it does not it is created in the
    // program folder, so the folder that is checked is the program folder.
    folderWritable(QFileInfo::exists(automatic) ? automatic : root);
    for (const BackupManifest::Entry &entry : written) {
        const QFileInfo target(root + u'/' + entry.path);
        // A directory or other non-file in place of a target cannot be renamed or copied over.
        if (target.exists() && !target.isFile())
            throw BackupError(Reason::CannotWrite, entry.path);
        // A record file is copied over in place, any other file renamed over: the first needs the
        // file, the second its folder.
        if (target.exists() && BackupContents::recordSizeOf(entry.path) > 0 && !mayWrite(target.filePath(), false))
            throw BackupError(Reason::CannotWrite, entry.path);
        folderWritable(existingFolderOf(root, entry.path));
    }
    for (const QString &path : removed)
        folderWritable(existingFolderOf(root, path));
}

qint64 spaceNeeded(const QString &programFolder, const BackupManifest &manifest,
                   const QList<BackupManifest::Entry> &written)
{
    const QDir root(programFolder);
    Checked needed;
    // Every staged file takes its full size, even the ones the restore does not write.
    needed.add(manifest.totalSize()); // staged
    for (const BackupContents::File &file : BackupContents::list(programFolder)) { // the automatic backup
        needed.add(file.size);
        // The automatic backup is bounded by the current files stored uncompressed, plus deflate
        // growth and the per-entry overhead.
        needed.add(file.size / kDeflateGrowthDivisor + kZipBytesPerEntry);
    }
    for (const BackupManifest::Entry &entry : written) {
        needed.add(kJournalBytesPerChange);
        // A record file copied in place grows while its staged copy is still there.
        if (BackupContents::recordSizeOf(entry.path) > 0)
            if (const QFileInfo target(root.filePath(entry.path)); target.exists())
                needed.add(entry.size - target.size());
    }
    return needed.sum();
}

} // namespace RestorePlan
