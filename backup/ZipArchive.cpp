/*
 * Wraps QuaZip for the backup code and turns its error codes into BackupError. A ZipWriter writes
 * into a device the caller opened and does not close it. Each entry is written with beginEntry(),
 * write() and endEntry(), and the archive is ended with finish(). A ZipReader keeps one current
 * entry: first(), next() and find() move it, and name(), declaredSize() and read() act on it.
 * read() inflates in chunks of a fixed size, up to a byte limit.
 */
#include "backup/ZipArchive.h"

#include "backup/BackupError.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <QIODevice>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {
// 1 MiB per read, the most memory read() uses at once for an entry's data.
constexpr qint64 kChunk = 1 << 20;
}

ZipWriter::ZipWriter(QIODevice &device) : m_zip(std::make_unique<QuaZip>(&device))
{
    m_zip->setAutoClose(false); // the caller commits or discards the device
    m_zip->setUtf8Enabled(true);
    // Zip64 allows entries and archives larger than the classic 4 GiB limit.
    m_zip->setZip64Enabled(true);
    if (!m_zip->open(QuaZip::mdCreate))
        throw BackupError(BackupError::Reason::CannotWrite);
}

ZipWriter::~ZipWriter() = default;

void ZipWriter::beginEntry(const QString &name, const QDateTime &time, bool compress)
{
    m_entry = std::make_unique<QuaZipFile>(m_zip.get());
    QuaZipNewInfo info(name);
    info.dateTime = time;
    info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // Method 0 stores the entry uncompressed.
    const int method = compress ? Z_DEFLATED : 0;
    const int level = compress ? Z_DEFAULT_COMPRESSION : 0;
    if (!m_entry->open(QIODevice::WriteOnly, info, nullptr, 0, method, level))
        throw BackupError(BackupError::Reason::CannotWrite, name);
}

void ZipWriter::write(const char *data, qint64 size)
{
    if (m_entry->write(data, size) != size)
        throw BackupError(BackupError::Reason::CannotWrite, m_entry->getActualFileName());
}

void ZipWriter::endEntry()
{
    m_entry->close();
    const int error = m_entry->getZipError();
    // The entry is released before the error is checked, so the next beginEntry() starts from a
    // clean state whatever the outcome.
    m_entry.reset();
    if (error != UNZ_OK)
        throw BackupError(BackupError::Reason::CannotWrite);
}

void ZipWriter::finish()
{
    m_zip->close();
    if (m_zip->getZipError() != ZIP_OK)
        throw BackupError(BackupError::Reason::CannotWrite);
}

ZipReader::ZipReader(const QString &path) : m_zip(std::make_unique<QuaZip>(path))
{
    m_zip->setUtf8Enabled(true);
    if (!m_zip->open(QuaZip::mdUnzip))
        throw BackupError(BackupError::Reason::NotABackup, path);
}

ZipReader::~ZipReader() = default;

bool ZipReader::first()
{
    const bool found = m_zip->goToFirstFile();
    // false with UNZ_OK means the archive has no entries. Any other error means the central
    // directory cannot be read.
    if (!found && m_zip->getZipError() != UNZ_OK)
        throw BackupError(BackupError::Reason::Damaged);
    return found;
}

bool ZipReader::next()
{
    const bool found = m_zip->goToNextFile();
    // false with UNZ_OK means the last entry has been passed.
    if (!found && m_zip->getZipError() != UNZ_OK)
        throw BackupError(BackupError::Reason::Damaged);
    return found;
}

bool ZipReader::find(const QString &name)
{
    return m_zip->setCurrentFile(name, QuaZip::csSensitive);
}

QString ZipReader::name() const
{
    return m_zip->getCurrentFileName();
}

quint64 ZipReader::declaredSize() const
{
    QuaZipFileInfo64 info;
    if (!m_zip->getCurrentFileInfo(&info))
        throw BackupError(BackupError::Reason::Damaged);
    // This is the size the archive declares, not the size read from the data. read() measures the
    // actual size.
    return info.uncompressedSize;
}

qint64 ZipReader::read(qint64 limit, const std::function<void(const char *, qint64)> &sink)
{
    QuaZipFile entry(m_zip.get());
    if (!entry.open(QIODevice::ReadOnly))
        throw BackupError(BackupError::Reason::Damaged, name());
    QByteArray chunk(kChunk, Qt::Uninitialized);
    qint64 total = 0;
    // Reads at most limit + 1 bytes. With a limit of 10, a 50-byte entry stops at a total of 11,
    // which tells the caller it is too long.
    while (total <= limit) {
        // The request shrinks near the limit, so no read goes past limit + 1.
        const qint64 got = entry.read(chunk.data(), qMin<qint64>(kChunk, limit + 1 - total));
        if (got < 0)
            throw BackupError(BackupError::Reason::Damaged, name());
        if (got == 0)
            break;
        sink(chunk.constData(), got);
        total += got;
    }
    // Closing checks the CRC, which only makes sense after the whole entry was read.
    if (total <= limit) {
        entry.close();
        if (entry.getZipError() != UNZ_OK)
            throw BackupError(BackupError::Reason::Damaged, name());
    }
    return total;
}
