#include "core/RecordFile.h"

#include "core/DiskSync.h"
#include "core/Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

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
    // ReadWrite never truncates; it creates the file only when it is missing. Unbuffered: writes
    // go straight to the descriptor, so no read may come from a buffer filled before them.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw ArchiveError((existed ? u"cannot open "_s : u"cannot create "_s) + path + u": "_s + m_file.errorString());
    lock(access);
}

RecordFile::~RecordFile()
{
    if (m_file.isOpen())
        m_file.close(); // closing the descriptor drops the lock
}

// An open-file-description lock over the whole file: from byte 0, length 0, which is to the end
// however long the file grows. Like flock() it belongs to the open file, so two RecordFiles exclude
// each other also inside one process, and closing another descriptor of the same file keeps it.
// Unlike flock() it is a byte-range lock, the one kind that both the NFS client (NLM or NFSv4
// locks) and the SMB client (SMB byte-range locks) hand to the file server, so copies of the
// program on different computers exclude each other too.
void RecordFile::lock(Access access)
{
    struct flock range {};
    range.l_type = access == Access::Write ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0;
    QDeadlineTimer deadline(lockWait());
    while (::fcntl(m_file.handle(), F_OFD_SETLK, &range) != 0) {
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            fail(u"cannot lock"_s, errno);
        if (deadline.hasExpired())
            throw ArchiveError(u"timed out waiting for "_s + m_file.fileName());
        QThread::msleep(5);
    }
}

qint64 RecordFile::count() const
{
    const qint64 size = m_file.size();
    if (size < 0)
        fail(u"cannot size"_s);
    return size / m_recordSize;
}

void RecordFile::fail(const QString &step, int error) const
{
    const QString why = error != 0 ? DiskSync::reason(error) : m_file.errorString();
    throw ArchiveError(step + u' ' + m_file.fileName() + u": "_s + why);
}

void RecordFile::seekTo(qint64 index)
{
    if (index < 0 || !m_file.seek(index * m_recordSize))
        fail(u"cannot seek in"_s);
}

void RecordFile::read(qint64 index, QByteArray &buffer)
{
    readRecords(index, 1, buffer);
}

void RecordFile::readRecords(qint64 index, qint64 records, QByteArray &buffer)
{
    if (index < 0 || records < 1 || index + records > count())
        throw ArchiveError(u"read past the end of "_s + m_file.fileName());
    seekTo(index);
    const qint64 bytes = records * m_recordSize;
    buffer.resize(bytes);
    if (m_file.read(buffer.data(), bytes) != bytes)
        fail(u"cannot read"_s);
    m_position = index + records;
}

namespace {

// Writes all of `bytes` at `offset`; 0, or the errno of the step that failed. `written` counts
// the bytes that reached the file before a failure.
int writeAt(int fd, qint64 offset, const QByteArray &bytes, qint64 &written)
{
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + written, size_t(bytes.size() - written),
                                   off_t(offset + written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        written += n;
    }
    return 0;
}

} // namespace

QByteArray RecordFile::bytesAt(qint64 offset, qint64 length)
{
    QByteArray bytes(qMax<qint64>(length, 0), '\0');
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t n = ::pread(m_file.handle(), bytes.data() + done, size_t(bytes.size() - done),
                                  off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(u"cannot read"_s, n < 0 ? errno : EIO);
        done += n;
    }
    return bytes;
}

void RecordFile::write(qint64 index, const QByteArray &buffer)
{
    if (m_access != Access::Write)
        throw ArchiveError(u"opened for reading only: "_s + m_file.fileName());
    // A short buffer would put memory beyond it into the archive; a write beyond the next record
    // would leave blank records in between.
    if (buffer.size() != m_recordSize)
        throw ArchiveError(u"wrong record size for "_s + m_file.fileName());
    if (index < 0 || index > count())
        throw ArchiveError(u"write past the end of "_s + m_file.fileName());
    const qint64 offset = index * m_recordSize;
    const qint64 sizeBefore = m_file.size();
    // What the write covers now: the record it replaces, or the unfinished tail an append goes over.
    const QByteArray covered = bytesAt(offset, qMin<qint64>(m_recordSize, sizeBefore - offset));

    const int fd = m_file.handle();
    qint64 written = 0;
    int error = writeAt(fd, offset, buffer, written);
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    // A new file's name is on the disk only once its folder is synced too.
    if (error == 0 && sizeBefore == 0 && !DiskSync::syncFolder(QFileInfo(m_file.fileName()).absolutePath()))
        error = EIO;
    if (error != 0) {
        undo(offset, covered.left(written), sizeBefore);
        fail(u"cannot write"_s, error);
    }
    m_position = index + 1;
}

// Gives the file back its old length and the bytes a failed write overwrote.
void RecordFile::undo(qint64 offset, const QByteArray &overwritten, qint64 sizeBefore)
{
    const int fd = m_file.handle();
    qint64 written = 0;
    int error = ::ftruncate(fd, off_t(sizeBefore)) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAt(fd, offset, overwritten, written);
    if (error == 0 && ::fdatasync(fd) != 0)
        error = errno;
    if (error != 0)
        qCWarning(lcCore).noquote() << "cannot undo a failed write in" << m_file.fileName() << ":"
                                    << DiskSync::reason(error);
}

qint64 RecordFile::append(const QByteArray &buffer)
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
        fail(u"cannot close"_s);
}
