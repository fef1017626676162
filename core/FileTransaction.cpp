#include "core/FileTransaction.h"

#include "core/ArchiveError.h"
#include "core/CrashPoint.h"
#include "core/DiskSync.h"
#include "core/FileJournal.h"
#include "core/Log.h"
#include "core/RecordFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

using namespace Qt::StringLiterals;
using FileJournal::Change;
using Outcome = FileTransaction::Outcome;

namespace {

const QString kJournalSuffix = u".giornale"_s;
const QString kStagingSuffix = u".preparazione"_s;
const QString kOwnerSuffix = u".in_uso"_s;
const QString kDoneSuffix = u".fatto"_s;

QString journalPath(const QString &work, const QString &name) { return work + u'/' + name + kJournalSuffix; }
QString stagingPath(const QString &work, const QString &name) { return work + u'/' + name + kStagingSuffix; }
QString ownerPath(const QString &work, const QString &name) { return work + u'/' + name + kOwnerSuffix; }
QString donePath(const QString &work, const QString &name) { return work + u'/' + name + kDoneSuffix; }

// The file a running change keeps locked from its first step to its last. A process that ends,
// however it ends, drops the lock: a change whose lock can be taken has no process any more.
class OwnerLock
{
public:
    // A new change: the file must not exist yet. Nothing when it does (errno EEXIST) or cannot be made.
    static std::unique_ptr<OwnerLock> claim(const QString &path)
    {
        return open(path, O_CREAT | O_EXCL);
    }
    // The change of a process that is gone; nothing while its process still runs.
    static std::unique_ptr<OwnerLock> takeOver(const QString &path) { return open(path, O_CREAT); }

    ~OwnerLock() { ::close(m_handle); }
    OwnerLock(const OwnerLock &) = delete;
    OwnerLock &operator=(const OwnerLock &) = delete;

    // Last step of a change: the name is free again.
    void removeFile() const { ::unlink(QFile::encodeName(m_path).constData()); }

private:
    OwnerLock(const QString &path, int handle) : m_path(path), m_handle(handle) {}

    static std::unique_ptr<OwnerLock> open(const QString &path, int flags)
    {
        const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | flags, 0666);
        if (handle < 0)
            return nullptr;
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(handle);
            errno = error;
            return nullptr;
        }
        return std::unique_ptr<OwnerLock>(new OwnerLock(path, handle));
    }

    QString m_path;
    int m_handle;
};

std::optional<QByteArray> sha256Of(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

bool holds(const QString &path, qint64 size, const QByteArray &sha256)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() == size && sha256Of(path) == sha256;
}

// 0, or the errno of the step that failed.
int closeChecked(int handle)
{
    return ::close(handle) == 0 || errno == EINTR ? 0 : errno;
}

// Copies `from` over the bytes of `to` (made when missing) and gives `to` its length: the file
// stays the same file for every process that has it open or waits for its lock.
int copyInPlace(const QString &from, const QString &to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    struct stat source {};
    if (::fstat(in, &source) != 0)
        error = errno;
    off_t done = 0;
    bool kernelCopy = true;
    QByteArray chunk;
    while (error == 0 && done < source.st_size) {
        ssize_t n = -1;
        if (kernelCopy) {
            loff_t inAt = done, outAt = done;
            n = ::copy_file_range(in, &inAt, out, &outAt, size_t(source.st_size - done), 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                kernelCopy = false; // a file system that cannot copy by itself: through a buffer
                continue;
            }
        } else {
            chunk.resize(1 << 20);
            n = ::pread(in, chunk.data(), size_t(qMin<qint64>(chunk.size(), source.st_size - done)), done);
            for (ssize_t written = 0; n > 0 && written < n;) {
                const ssize_t w = ::pwrite(out, chunk.constData() + written, size_t(n - written), done + written);
                if (w < 0 && errno != EINTR) {
                    n = -1;
                    break;
                }
                written += qMax<ssize_t>(w, 0);
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        else if (n == 0)
            error = EIO; // the staged file is shorter than it said
        else
            done += n;
    }
    if (error == 0 && ::ftruncate(out, source.st_size) != 0)
        error = errno;
    const int closedOut = closeChecked(out);
    ::close(in);
    return error != 0 ? error : closedOut;
}

[[noreturn]] void fail(bool decided, const QString &detail, const QString &why)
{
    qCWarning(lcCore).noquote() << (decided ? "cannot finish a change of several files at" : "cannot prepare")
                                << detail << ":" << why;
    throw FileTransaction::Error(decided, detail);
}

// The staged files of a change, checked against its journal: empty when every one is whole (or,
// for a file renamed already, its target is), otherwise the first target that is not.
QString firstNotWhole(const QString &root, const QString &staging, const QList<Change> &changes)
{
    for (const Change &change : changes) {
        if (change.kind == Change::Kind::Remove)
            continue;
        const QString staged = staging + u'/' + change.target;
        if (QFileInfo::exists(staged) ? holds(staged, change.size, change.sha256)
                                      : change.kind == Change::Kind::Replace
                                            && holds(root + u'/' + change.target, change.size, change.sha256))
            continue;
        return change.target;
    }
    return {};
}

// Carries out every change, in journal order. A replacement whose staged file is gone was renamed
// into place already. With `lockRecordFiles`, each file replaced in place is changed under its
// exclusive lock (the owner of a running change holds those locks itself).
void apply(const QString &root, const QString &staging, const QList<Change> &changes, bool lockRecordFiles)
{
    qint64 applied = 0;
    for (const Change &change : changes) {
        const QString target = root + u'/' + change.target;
        const QString staged = staging + u'/' + change.target;
        const QByteArray targetName = QFile::encodeName(target);
        switch (change.kind) {
        case Change::Kind::Replace:
            if (!QFileInfo::exists(staged))
                break;
            if (!QDir().mkpath(QFileInfo(target).path()))
                fail(true, change.target, u"cannot make its folder"_s);
            if (::rename(QFile::encodeName(staged).constData(), targetName.constData()) != 0)
                fail(true, change.target, DiskSync::reason(errno));
            break;
        case Change::Kind::ReplaceInPlace: {
            if (!QDir().mkpath(QFileInfo(target).path()))
                fail(true, change.target, u"cannot make its folder"_s);
            std::optional<RecordFile> lock;
            try {
                if (lockRecordFiles)
                    lock.emplace(target, change.recordSize, RecordFile::Access::Write);
            } catch (const ArchiveError &error) {
                fail(true, change.target, QString::fromLocal8Bit(error.what()));
            }
            if (const int error = copyInPlace(staged, target); error != 0)
                fail(true, change.target, DiskSync::reason(error));
            break;
        }
        case Change::Kind::Remove:
            if (::unlink(targetName.constData()) != 0 && errno != ENOENT)
                fail(true, change.target, DiskSync::reason(errno));
            break;
        }
        CrashPoint::reached(u"applied", ++applied);
    }
}

// The work folder's entries, grouped by the change they belong to.
QStringList changeNames(const QString &work)
{
    QSet<QString> names;
    const QStringList entries = QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        for (const QString &suffix : {kJournalSuffix, kStagingSuffix, kOwnerSuffix, kDoneSuffix}) {
            // "<name>.giornale.AbCdEf" is the temporary file of a journal being written.
            const qsizetype at = entry.lastIndexOf(suffix);
            if (at > 0 && (at + suffix.size() == entry.size() || (suffix == kJournalSuffix && entry.at(at + suffix.size()) == u'.')))
                names.insert(entry.left(at));
        }
    }
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    return sorted;
}

// Removes what is left of a change that was never decided: its unfinished journal files and its
// staged files.
void discard(const QString &work, const QString &name)
{
    const QStringList temporary = QDir(work).entryList({name + kJournalSuffix + u".*"_s}, QDir::Files | QDir::Hidden);
    for (const QString &file : temporary)
        QFile::remove(work + u'/' + file);
    QDir staging(stagingPath(work, name));
    if (staging.exists() && !staging.removeRecursively())
        qCWarning(lcCore).noquote() << "cannot remove the staged files" << staging.path();
}

// Closes a decided change whose files are all on the disk: its journal becomes <name>.fatto, so
// that staged files left by a kill from here on are known for those of a finished change, then
// the staged files and that last file go.
bool closeDecided(const QString &work, const QString &name)
{
    const QString done = donePath(work, name);
    if (QFileInfo::exists(journalPath(work, name))) {
        if (::rename(QFile::encodeName(journalPath(work, name)).constData(), QFile::encodeName(done).constData()) != 0
            || !DiskSync::syncFolder(work))
            return false;
        CrashPoint::reached(u"journal-removed");
    }
    discard(work, name);
    QFile::remove(done);
    return true;
}

std::optional<FileJournal::Journal> readJournal(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return FileJournal::decode(file.readAll());
}

QStringList targetsOf(const FileJournal::Journal &journal)
{
    QStringList targets;
    for (const Change &change : journal.changes)
        targets.append(change.target);
    return targets;
}

// Checks the staged files of a decided change and carries it out; the journal goes once every
// change is on the disk.
Outcome carryOut(const QString &root, const QString &work, const QString &name, const FileJournal::Journal &journal,
                 bool lockRecordFiles, QString *detail)
{
    const QString staging = stagingPath(work, name);
    if (const QString damaged = firstNotWhole(root, staging, journal.changes); !damaged.isEmpty()) {
        qCWarning(lcCore).noquote() << "the staged files of" << name << "are not whole:" << damaged;
        *detail = damaged;
        return Outcome::NotWhole;
    }
    try {
        DiskSync::FileSystem disk(root);
        apply(root, staging, journal.changes, lockRecordFiles);
        if (!disk.sync())
            fail(true, {}, u"the disk did not take the changes"_s);
        CrashPoint::reached(u"synced");
        if (!closeDecided(work, name))
            fail(true, name + kJournalSuffix, u"cannot remove the journal"_s);
    } catch (const FileTransaction::Error &error) {
        *detail = error.detail();
        return Outcome::Failed;
    } catch (const std::exception &error) {
        qCWarning(lcCore).noquote() << "cannot finish" << name << ":" << error.what();
        return Outcome::Failed;
    }
    return Outcome::Completed;
}

} // namespace

FileTransaction::Error::Error(bool decided, const QString &detail)
    : std::runtime_error(detail.toStdString()), m_decided(decided), m_detail(detail)
{
}

struct FileTransaction::State {
    QString root;
    QString work;
    QString name;
    std::unique_ptr<OwnerLock> owner;
    FileJournal::Journal journal;
    QSet<QString> targets;
    bool decided = false;
    bool finished = false;

    // Opened before the first staged byte is written, so that the sync sees every write error since.
    std::unique_ptr<DiskSync::FileSystem> disk;
};

FileTransaction::FileTransaction(const QString &root, const QString &workFolder, const QString &name)
    : d(std::make_unique<State>())
{
    d->root = QDir(root).absolutePath();
    d->work = QDir(workFolder).absolutePath();
    if (!QDir().mkpath(d->work))
        fail(false, d->work, u"cannot make the folder"_s);
    for (int n = 1; !d->owner; ++n) {
        const QString candidate = n == 1 ? name : name + u'_' + QString::number(n);
        if (QFileInfo::exists(journalPath(d->work, candidate)) || QFileInfo::exists(stagingPath(d->work, candidate)))
            continue;
        d->owner = OwnerLock::claim(ownerPath(d->work, candidate));
        if (!d->owner && (errno != EEXIST || n > 1000))
            fail(false, ownerPath(d->work, candidate), DiskSync::reason(errno));
        d->name = candidate;
    }
    d->disk = std::make_unique<DiskSync::FileSystem>(d->work);
    if (!QDir().mkpath(stagingPath(d->work, d->name)))
        fail(false, stagingPath(d->work, d->name), u"cannot make the folder"_s);
}

FileTransaction::~FileTransaction()
{
    if (!d->decided)
        discard(d->work, d->name);
    // A decided change that did not finish keeps its journal: recover() takes it over.
    d->owner->removeFile();
}

QString FileTransaction::name() const
{
    return d->name;
}

QStringList FileTransaction::targets() const
{
    return targetsOf(d->journal);
}

QString FileTransaction::stagedPath(const QString &target) const
{
    if (!FileJournal::isSafeTarget(target))
        fail(false, target, u"not a path below the folder"_s);
    const QString path = stagingPath(d->work, d->name) + u'/' + target;
    if (!QDir().mkpath(QFileInfo(path).path()))
        fail(false, target, u"cannot make its staging folder"_s);
    return path;
}

void FileTransaction::stage(const QString &target, const QByteArray &contents) const
{
    QFile file(stagedPath(target));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        fail(false, target, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        fail(false, target, file.errorString());
}

namespace {
void add(FileJournal::Journal &journal, QSet<QString> &targets, Change change)
{
    if (!FileJournal::isSafeTarget(change.target) || targets.contains(change.target))
        throw FileTransaction::Error(false, change.target);
    targets.insert(change.target);
    journal.changes.append(std::move(change));
}
} // namespace

void FileTransaction::replace(const QString &target, const QByteArray &sha256)
{
    add(d->journal, d->targets, {Change::Kind::Replace, target, 0, sha256, 0});
}

void FileTransaction::replaceInPlace(const QString &target, int recordSize, const QByteArray &sha256)
{
    add(d->journal, d->targets, {Change::Kind::ReplaceInPlace, target, 0, sha256, recordSize});
}

void FileTransaction::remove(const QString &target)
{
    add(d->journal, d->targets, {Change::Kind::Remove, target, 0, {}, 0});
}

void FileTransaction::setNote(const QString &key, const QString &value)
{
    d->journal.notes.insert(key, value);
}

void FileTransaction::supersede(const QString &name)
{
    d->journal.supersedes = name;
}

void FileTransaction::commit()
{
    if (d->decided)
        throw Error(true, d->name);
    const QString staging = stagingPath(d->work, d->name);
    try {
        for (Change &change : d->journal.changes) {
            if (change.kind == Change::Kind::Remove)
                continue;
            const QString staged = staging + u'/' + change.target;
            const QFileInfo info(staged);
            if (!info.isFile())
                fail(false, change.target, u"nothing was staged for it"_s);
            change.size = info.size();
            if (change.sha256.isEmpty()) {
                const std::optional<QByteArray> sha256 = sha256Of(staged);
                if (!sha256)
                    fail(false, change.target, u"cannot read its staged file"_s);
                change.sha256 = *sha256;
            }
        }
        if (!d->disk->sync())
            fail(false, d->name + kStagingSuffix, u"the disk did not take the staged files"_s);
        CrashPoint::reached(u"staged");

        QSaveFile journal(journalPath(d->work, d->name));
        const QByteArray text = FileJournal::encode(d->journal);
        const qsizetype half = text.size() / 2;
        if (!journal.open(QIODevice::WriteOnly) || journal.write(text.left(half)) != half)
            fail(false, d->name + kJournalSuffix, journal.errorString());
        CrashPoint::reached(u"journal-half-written");
        if (journal.write(text.mid(half)) != text.size() - half || !DiskSync::commit(journal))
            fail(false, d->name + kJournalSuffix, journal.errorString());
    } catch (const Error &) {
        discard(d->work, d->name);
        throw;
    } catch (const std::exception &error) {
        discard(d->work, d->name);
        fail(false, d->name, QString::fromLocal8Bit(error.what()));
    }
    d->decided = true;
    CrashPoint::reached(u"journal-written");

    try {
        if (!d->journal.supersedes.isEmpty() && !closeDecided(d->work, d->journal.supersedes))
            fail(true, d->journal.supersedes + kJournalSuffix, u"cannot remove the journal"_s);
        apply(d->root, staging, d->journal.changes, false);
        if (!d->disk->sync())
            fail(true, {}, u"the disk did not take the changes"_s);
        CrashPoint::reached(u"synced");
        if (!closeDecided(d->work, d->name))
            fail(true, d->name + kJournalSuffix, u"cannot remove the journal"_s);
    } catch (const Error &) {
        throw;
    } catch (const std::exception &error) {
        fail(true, d->name, QString::fromLocal8Bit(error.what()));
    }
    d->finished = true;
}

Outcome FileTransaction::finish(QString *detail)
{
    QString ignored;
    if (d->finished)
        return Outcome::Completed;
    if (!d->decided) {
        discard(d->work, d->name);
        return Outcome::Dropped;
    }
    const Outcome outcome = carryOut(d->root, d->work, d->name, d->journal, false, detail ? detail : &ignored);
    d->finished = outcome == Outcome::Completed;
    return outcome;
}

QList<FileTransaction::Recovered> FileTransaction::recover(const QString &root, const QString &workFolder)
{
    const QString rootPath = QDir(root).absolutePath();
    const QString work = QDir(workFolder).absolutePath();
    struct Found {
        QString name;
        std::unique_ptr<OwnerLock> owner;
        std::optional<FileJournal::Journal> journal;
        bool hasJournal = false;
    };
    std::vector<Found> found;
    for (const QString &name : changeNames(work)) {
        auto owner = OwnerLock::takeOver(ownerPath(work, name));
        if (!owner)
            continue; // its process still runs
        Found change{name, std::move(owner), std::nullopt, QFileInfo::exists(journalPath(work, name))};
        if (change.hasJournal)
            change.journal = readJournal(journalPath(work, name));
        found.push_back(std::move(change));
    }

    // A change that undoes another one was decided after it: the other one is over.
    QSet<QString> superseded;
    for (const Found &change : found)
        if (change.journal && !change.journal->supersedes.isEmpty()) {
            closeDecided(work, change.journal->supersedes);
            superseded.insert(change.journal->supersedes);
        }

    QList<Recovered> recovered;
    for (Found &change : found) {
        if (superseded.contains(change.name)) {
            change.owner->removeFile();
            continue;
        }
        Recovered outcome;
        outcome.name = change.name;
        if (!change.hasJournal) {
            // Stopped before it was decided, or after it had finished (<name>.fatto): only the
            // first is worth telling. A name with nothing but its lock file is no change.
            const bool finished = QFileInfo::exists(donePath(work, change.name));
            const bool staged = QFileInfo::exists(stagingPath(work, change.name));
            if (finished)
                closeDecided(work, change.name);
            else
                discard(work, change.name);
            change.owner->removeFile();
            if (staged && !finished)
                recovered.append(outcome);
            continue;
        }
        if (!change.journal) {
            outcome.outcome = Outcome::NotWhole;
            outcome.detail = change.name + kJournalSuffix;
            qCWarning(lcCore).noquote() << "unreadable journal" << journalPath(work, change.name);
        } else {
            outcome.notes = change.journal->notes;
            outcome.targets = targetsOf(*change.journal);
            outcome.outcome = carryOut(rootPath, work, change.name, *change.journal, true, &outcome.detail);
        }
        change.owner->removeFile();
        recovered.append(outcome);
    }
    return recovered;
}

QList<FileTransaction::Recovered> FileTransaction::decided(const QString &workFolder)
{
    const QString work = QDir(workFolder).absolutePath();
    QList<Recovered> changes;
    for (const QString &name : changeNames(work)) {
        if (!QFileInfo::exists(journalPath(work, name)))
            continue;
        Recovered change;
        change.name = name;
        if (const std::optional<FileJournal::Journal> journal = readJournal(journalPath(work, name))) {
            change.notes = journal->notes;
            change.targets = targetsOf(*journal);
        }
        changes.append(change);
    }
    return changes;
}
