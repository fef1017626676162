#include "backup/Backup.h"
#include "backup/BackupContents.h"
#include "backup/Log.h"
#include "backup/ZipArchive.h"
#include "backup/ZipInUse.h"
#include "core/ArchiveError.h"
#include "core/DiskSync.h"
#include "core/RecordFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtNumeric>

#include <optional>

using namespace Qt::StringLiterals;
using Reason = BackupError::Reason;

namespace {

constexpr qint64 kChunk = 1 << 20;

// Writes one file of the program folder into the ZIP, hashing exactly the bytes written.
class EntryCopier
{
public:
    EntryCopier(ZipWriter &zip, const QDateTime &when, qint64 total, const BackupProgress &progress)
        : m_zip(zip), m_when(when), m_total(total), m_progress(progress), m_chunk(kChunk, Qt::Uninitialized)
    {
    }

    // Nothing when the file was removed since it was listed (a course deleted meanwhile).
    std::optional<BackupManifest::Entry> copy(const QString &absolute, const BackupContents::File &file,
                                              bool alreadyLocked)
    {
        // A record file is read under its shared lock: a record another copy of the program is
        // writing is whole in the backup or not there.
        std::optional<RecordFile> lock;
        try {
            if (file.recordSize > 0 && !alreadyLocked && QFileInfo::exists(absolute))
                lock.emplace(absolute, file.recordSize, RecordFile::Access::Read);
        } catch (const ArchiveError &) {
            throw BackupError(Reason::CannotRead, file.path);
        }
        QFile source(absolute);
        if (!source.open(QIODevice::ReadOnly)) {
            if (!source.exists())
                return std::nullopt;
            qCWarning(lcBackup).noquote() << "cannot read" << absolute << ":" << source.errorString();
            throw BackupError(Reason::CannotRead, file.path);
        }

        m_zip.beginEntry(file.path, m_when, !BackupContents::isCompressed(file.path));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 size = 0;
        qint64 got;
        while ((got = source.read(m_chunk.data(), kChunk)) > 0) {
            m_zip.write(m_chunk.constData(), got);
            hash.addData(QByteArrayView(m_chunk.constData(), got));
            size += got;
            advance(got);
        }
        if (got < 0) {
            qCWarning(lcBackup).noquote() << "cannot read" << absolute << ":" << source.errorString();
            throw BackupError(Reason::CannotRead, file.path);
        }
        m_zip.endEntry();
        return BackupManifest::Entry{file.path, size, hash.result().toHex()};
    }

private:
    void advance(qint64 bytes)
    {
        m_done += bytes;
        if (m_progress && !m_progress(qMin(m_done, m_total), m_total))
            throw BackupError(Reason::Cancelled);
    }

    ZipWriter &m_zip;
    QDateTime m_when;
    qint64 m_total;
    qint64 m_done = 0;
    const BackupProgress &m_progress;
    QByteArray m_chunk;
};

Backup::Summary write(const QString &programFolder, const QString &zipPath, const QDateTime &when,
                      const BackupProgress &progress, const QSet<QString> &held)
{
    const QDir root(programFolder);
    const QList<BackupContents::File> files = BackupContents::list(programFolder);
    qint64 total = 0;
    for (const BackupContents::File &file : files) {
        // A name no restore would accept would make a backup that cannot be restored.
        if (!BackupContents::isBackedUpPath(file.path))
            throw BackupError(Reason::BadName, file.path);
        if (qAddOverflow(total, file.size, &total))
            throw BackupError(Reason::CannotRead, file.path);
    }
    if (progress && !progress(0, total))
        throw BackupError(Reason::Cancelled);

    // Written under a temporary name beside the target and renamed by the commit; the destructor
    // removes the temporary file of a failed backup. Marked in use meanwhile, so that no other
    // copy of the program takes it for the leftover of an interrupted one.
    QSaveFile target(zipPath);
    if (!target.open(QIODevice::WriteOnly)) {
        qCWarning(lcBackup).noquote() << "cannot write" << zipPath << ":" << target.errorString();
        throw BackupError(Reason::CannotWrite, zipPath);
    }
    ZipInUse::mark(target.handle());

    BackupManifest manifest;
    manifest.version = QStringLiteral(LIEVITORA_VERSION);
    manifest.created = when;
    {
        ZipWriter zip(target);
        EntryCopier copier(zip, when, total, progress);
        for (const BackupContents::File &file : files) {
            const QString absolute = root.filePath(file.path);
            if (std::optional<BackupManifest::Entry> entry = copier.copy(absolute, file, held.contains(absolute)))
                manifest.files.append(*entry);
        }
        const QByteArray json = manifest.toJson();
        zip.beginEntry(BackupManifest::entryName(), when, true);
        zip.write(json.constData(), json.size());
        zip.endEntry();
        zip.finish();
    }
    if (!DiskSync::commit(target)) // logs its own failure
        throw BackupError(Reason::CannotWrite, zipPath);
    return {int(manifest.files.size()), QFileInfo(zipPath).size()};
}

} // namespace

namespace Backup {

QString proposedFileName(const QDateTime &when)
{
    return u"Lievitora_Backup_"_s + when.toString(u"yyyy-MM-dd_HHmm"_s) + u".zip"_s;
}

Summary create(const QString &programFolder, const QString &zipPath, const QDateTime &when,
               const BackupProgress &progress)
{
    return write(programFolder, zipPath, when, progress, {});
}

Summary createWhileHolding(const QString &programFolder, const QString &zipPath, const QDateTime &when,
                           const QSet<QString> &held, const BackupProgress &progress)
{
    return write(programFolder, zipPath, when, progress, held);
}

} // namespace Backup
