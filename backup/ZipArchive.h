#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QuaZip;
class QuaZipFile;

// The only place that speaks to the ZIP library. Every failure throws BackupError: CannotWrite
// while writing, NotABackup or Damaged while reading.

// Writes a ZIP, one entry after the other, into a device already open for writing.
class ZipWriter
{
public:
    explicit ZipWriter(QIODevice &device);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    void beginEntry(const QString &name, const QDateTime &time, bool compress);
    void write(const char *data, qint64 size);
    void endEntry();
    // Writes the central directory; the device stays open.
    void finish();

private:
    std::unique_ptr<QuaZip> m_zip;
    std::unique_ptr<QuaZipFile> m_entry;
};

// Reads the entries of a ZIP file in their stored order.
class ZipReader
{
public:
    explicit ZipReader(const QString &path);
    ~ZipReader();
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;

    // Entry by entry: first() then next() while they return true.
    bool first();
    bool next();
    bool find(const QString &name);
    QString name() const;
    quint64 declaredSize() const; // as the ZIP's own directory states it; not to be trusted

    // Inflates the current entry into `sink`, chunk by chunk, but never more than limit + 1 bytes,
    // whatever the entry claims: a result above `limit` means the entry is larger than allowed.
    qint64 read(qint64 limit, const std::function<void(const char *, qint64)> &sink);

private:
    std::unique_ptr<QuaZip> m_zip;
};
