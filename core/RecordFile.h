#pragma once

#include "core/ArchiveError.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>

// A plain file of equal-sized records, opened for one user action and closed at its end.
// Every failure throws ArchiveError. From open to close the file carries an operating-system lock
// (shared for reading, exclusive for writing), so copies of the program sharing the folder never
// write the same record index.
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
    int count() const;                          // whole records, read from the file's length
    void read(int index, QByteArray &buffer);   // fills recordSize bytes
    // Writing needs Access::Write: only the exclusive lock keeps two copies off the same index.
    void write(int index, const QByteArray &buffer); // index <= count(), recordSize bytes
    int append(const QByteArray &buffer);       // returns the new record number
    // Record number after the last read or write: index + 1.
    int position() const { return m_position; }
    void close();

    // How long opening waits for another copy of the program to release its lock before failing:
    // five seconds unless set otherwise (tests set it short).
    static std::chrono::milliseconds lockWait();
    static void setLockWait(std::chrono::milliseconds wait);

private:
    void seekTo(int index);
    void lock(Access access);

    QFile m_file;
    int m_recordSize;
    Access m_access;
    int m_position = 0;
};
