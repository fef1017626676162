#include "backup/Backup.h"
#include "backup/BackupContents.h"
#include "backup/ZipArchive.h"
#include "core/ArchiveError.h"
#include "core/RecordFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

using namespace Qt::StringLiterals;
using Reason = BackupError::Reason;

namespace {

constexpr qint64 kChunk = 1 << 20;

// Pictures and archives that deflate would only slow down.
bool isCompressed(const QString &path)
{
    static const QStringList suffixes = {u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"zip"_s, u"7z"_s, u"rar"_s};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

// Writes one file of the program folder into the ZIP, hashing exactly the bytes written.
class EntryCopier
{
public:
    EntryCopier(ZipWriter &zip, const QDateTime &when, qint64 total, const BackupProgress &progress)
        : m_zip(zip), m_when(when), m_total(total), m_progress(progress)
    {
    }

    BackupManifest::Entry copy(const QString &absolute, const BackupContents::File &file, bool alreadyLocked)
    {
        m_zip.beginEntry(file.path, m_when, !isCompressed(file.path));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 size = 0;
        const auto put = [&](const char *data, qint64 length) {
            m_zip.write(data, length);
            hash.addData(QByteArrayView(data, length));
            size += length;
            advance(length);
        };
        if (file.recordSize > 0) {
            const QByteArray bytes = readRecordFile(absolute, file.recordSize, alreadyLocked);
            for (qint64 at = 0; at < bytes.size(); at += kChunk)
                put(bytes.constData() + at, qMin<qint64>(kChunk, bytes.size() - at));
        } else {
            QFile source(absolute);
            if (!source.open(QIODevice::ReadOnly))
                throw BackupError(Reason::CannotRead, file.path);
            QByteArray chunk(kChunk, Qt::Uninitialized);
            qint64 got;
            while ((got = source.read(chunk.data(), kChunk)) > 0)
                put(chunk.constData(), got);
            if (got < 0)
                throw BackupError(Reason::CannotRead, file.path);
        }
        m_zip.endEntry();
        return {file.path, size, hash.result().toHex()};
    }

private:
    // The whole file as it stands between two writes of other copies of the program.
    static QByteArray readRecordFile(const QString &absolute, int recordSize, bool alreadyLocked)
    {
        try {
            std::optional<RecordFile> lock;
            if (!alreadyLocked)
                lock.emplace(absolute, recordSize, RecordFile::Access::Read);
            QFile file(absolute);
            if (!file.open(QIODevice::ReadOnly))
                throw ArchiveError(absolute);
            const QByteArray bytes = file.readAll();
            if (file.error() != QFileDevice::NoError)
                throw ArchiveError(absolute);
            return bytes;
        } catch (const ArchiveError &) {
            throw BackupError(Reason::CannotRead, QFileInfo(absolute).fileName());
        }
    }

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
            throw BackupError(Reason::CannotRead, file.path);
        total += file.size;
    }
    if (progress && !progress(0, total))
        throw BackupError(Reason::Cancelled);

    // Written under a temporary name beside the target and renamed by commit(); the destructor
    // removes the temporary file of a failed backup.
    QSaveFile target(zipPath);
    if (!target.open(QIODevice::WriteOnly))
        throw BackupError(Reason::CannotWrite, zipPath);

    BackupManifest manifest;
    manifest.version = QStringLiteral(LIEVITORA_VERSION);
    manifest.created = when;
    {
        ZipWriter zip(target);
        EntryCopier copier(zip, when, total, progress);
        for (const BackupContents::File &file : files) {
            const QString absolute = root.filePath(file.path);
            // A file removed since the listing (a course deleted meanwhile) is simply not there.
            if (!QFileInfo::exists(absolute))
                continue;
            manifest.files.append(copier.copy(absolute, file, held.contains(absolute)));
        }
        const QByteArray json = manifest.toJson();
        zip.beginEntry(BackupManifest::entryName(), when, true);
        zip.write(json.constData(), json.size());
        zip.endEntry();
        zip.finish();
    }
    if (!target.commit())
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
