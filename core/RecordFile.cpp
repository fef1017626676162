#include "core/RecordFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <sys/file.h>

using namespace Qt::StringLiterals;

QString Messages::archiveAccess()
{
    return u"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
           u"Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma."_s;
}

namespace {
std::atomic<std::chrono::milliseconds::rep> lockWaitMs{5000};
}

std::chrono::milliseconds RecordFile::lockWait()
{
    return std::chrono::milliseconds(lockWaitMs.load());
}

void RecordFile::setLockWait(std::chrono::milliseconds wait)
{
    lockWaitMs = wait.count();
}

RecordFile::RecordFile(const QString &path, int recordSize, Access access)
    : m_file(path), m_recordSize(recordSize), m_access(access)
{
    const bool existed = QFileInfo::exists(path);
    // ReadWrite never truncates; it creates the file only when it is missing.
    if (!m_file.open(QIODevice::ReadWrite))
        throw ArchiveError(existed ? u"cannot open "_s + path : u"cannot create "_s + path);
    lock(access);
}

RecordFile::~RecordFile()
{
    if (m_file.isOpen())
        m_file.close(); // closing the descriptor drops the lock
}

void RecordFile::lock(Access access)
{
    const int operation = (access == Access::Write ? LOCK_EX : LOCK_SH) | LOCK_NB;
    QDeadlineTimer deadline(lockWait());
    while (::flock(m_file.handle(), operation) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw ArchiveError(u"cannot lock "_s + m_file.fileName());
        if (deadline.hasExpired())
            throw ArchiveError(u"timed out waiting for "_s + m_file.fileName());
        QThread::msleep(5);
    }
}

int RecordFile::count() const
{
    const qint64 size = m_file.size();
    if (size < 0)
        throw ArchiveError(u"cannot size "_s + m_file.fileName());
    return int(size / m_recordSize);
}

void RecordFile::seekTo(int index)
{
    if (index < 0 || !m_file.seek(qint64(index) * m_recordSize))
        throw ArchiveError(u"cannot seek in "_s + m_file.fileName());
}

void RecordFile::read(int index, QByteArray &buffer)
{
    if (index >= count())
        throw ArchiveError(u"read past the end of "_s + m_file.fileName());
    seekTo(index);
    buffer.resize(m_recordSize);
    if (m_file.read(buffer.data(), m_recordSize) != m_recordSize)
        throw ArchiveError(u"cannot read "_s + m_file.fileName());
    m_position = index + 1;
}

void RecordFile::write(int index, const QByteArray &buffer)
{
    if (m_access != Access::Write)
        throw ArchiveError(u"opened for reading only: "_s + m_file.fileName());
    // A short buffer would put memory beyond it into the archive; a write beyond the next record
    // would leave blank records in between.
    if (buffer.size() != m_recordSize)
        throw ArchiveError(u"wrong record size for "_s + m_file.fileName());
    if (index > count())
        throw ArchiveError(u"write past the end of "_s + m_file.fileName());
    seekTo(index);
    if (m_file.write(buffer.constData(), m_recordSize) != m_recordSize || !m_file.flush())
        throw ArchiveError(u"cannot write "_s + m_file.fileName());
    m_position = index + 1;
}

int RecordFile::append(const QByteArray &buffer)
{
    // An incomplete tail is not a record: the new one goes over it.
    write(count(), buffer);
    return m_position;
}

void RecordFile::close()
{
    if (!m_file.isOpen())
        return;
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        throw ArchiveError(u"cannot close "_s + m_file.fileName());
}
