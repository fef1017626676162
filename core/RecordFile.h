#pragma once

#include "core/ArchiveError.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>

// A plain file of equal-sized records, opened for one user action and closed at its end.
// Every failure throws ArchiveError. From open to close the file carries a lock over the whole
// file (shared for reading, exclusive for writing) that file servers pass between computers, so
// copies of the program sharing the folder, on one computer or several, never write the same
// record index. Every read and write goes through this file's own descriptor: on an SMB share a
// lock is enforced, and another descriptor of the same file may not touch what this one locks.
class RecordFile
{
public:
    enum class Access { Read, Write };

    // Opens the file for reading and writing, creating it empty when it does not exist.
    // An existing file that cannot be opened is never replaced: that is an ArchiveError.
    RecordFile(const QString &path, int recordSize, Access access);
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    int recordSize() const { return m_recordSize; }
    // Counts, indexes and record numbers are 64-bit: a file size divided by the record size.
    qint64 count() const;                          // whole records, read from the file's length
    void read(qint64 index, QByteArray &buffer);   // fills recordSize bytes
    // `records` whole records from `index` on, in one read: index + records <= count().
    void readRecords(qint64 index, qint64 records, QByteArray &buffer);
    // Writing needs Access::Write: only the exclusive lock keeps two copies off the same index.
    // The record is on the disk (synced) when this returns. A write that fails part-way (a full
    // disk) is undone first: the file keeps its old length and bytes, no partial record stays.
    void write(qint64 index, const QByteArray &buffer); // index <= count(), recordSize bytes
    qint64 append(const QByteArray &buffer);       // returns the new record number
    // Record number after the last read or write: index + 1.
    qint64 position() const { return m_position; }
    void close();
    // The descriptor that holds the lock, to read the file in place (mapped, or from several
    // threads at once with pread) while it is open. Never written through, never closed.
    int handle() const { return m_file.handle(); }

    // How long opening waits for another copy of the program to release its lock before failing:
    // five seconds unless set otherwise (tests set it short).
    static std::chrono::milliseconds lockWait();
    static void setLockWait(std::chrono::milliseconds wait);

private:
    void seekTo(qint64 index);
    void lock(Access access);
    QByteArray bytesAt(qint64 offset, qint64 length);
    void undo(qint64 offset, const QByteArray &overwritten, qint64 sizeBefore);
    // Throws ArchiveError naming the step, the file and the system's reason (errno `error`, or
    // the file's own error when 0).
    [[noreturn]] void fail(const QString &step, int error = 0) const;

    QFile m_file;
    int m_recordSize;
    Access m_access;
    qint64 m_position = 0;
};
