/*
 * Names, lists and thins out the automatic backups kept in the program folder. newPath builds a
 * name from a kind prefix and a time stamp, and list reads those names back through namePattern; a
 * file whose name does not match is neither listed, pruned nor counted. dailyDue and prune both
 * work on list's newest-first result. makeDaily creates a backup and then prunes the daily ones,
 * and removeLeftovers deletes the temporary files of interrupted backups.
 */
#include "backup/AutomaticBackups.h"

#include "backup/BackupContents.h"
#include "backup/Log.h"
#include "backup/RestoreJournal.h"
#include "backup/ZipInUse.h"
#include "core/FileTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace AutomaticBackups {
namespace {

// The one format used both to write stamps into names and to parse them back in list(), so the two
// always agree; it must keep matching the digit groups of namePattern.
const QString kStampFormat = u"yyyy-MM-dd_HHmmss"_s;

QString prefix(Kind kind)
{
    return kind == Kind::Daily ? u"Backup_giornaliero_"_s : u"Backup_prima_del_ripristino_"_s;
}

// "<prefix><stamp>.zip" or "<prefix><stamp>_<n>.zip".
const QRegularExpression &namePattern()
{
    static const QRegularExpression pattern(
        u"^(Backup_giornaliero_|Backup_prima_del_ripristino_)(\\d{4}-\\d{2}-\\d{2}_\\d{6})(_\\d+)?\\.zip$"_s);
    return pattern;
}

} // namespace

QString folder(const QString &programFolder)
{
    return QDir(programFolder).filePath(BackupContents::automaticBackupFolder());
}

QString newPath(const QString &programFolder, Kind kind, const QDateTime &when)
{
    // Without a clash the name ends in "<stamp>.zip". If that file exists, "_2", "_3" and so on
    // are tried in turn until a free name is found.
    const QString base = folder(programFolder) + u'/' + prefix(kind) + when.toString(kStampFormat);
    QString path = base + u".zip"_s;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + u'_' + QString::number(n) + u".zip"_s;
    return path;
}

QList<Entry> list(const QString &programFolder)
{
    QList<Entry> entries;
    const QFileInfoList files = QDir(folder(programFolder)).entryInfoList({u"*.zip"_s}, QDir::Files);
    for (const QFileInfo &file : files) {
        const QRegularExpressionMatch match = namePattern().match(file.fileName());
        if (!match.hasMatch())
            continue;
        // A name that matches the pattern but holds an impossible time, such as month 13, gives an
        // invalid QDateTime and is skipped.
        const QDateTime made = QDateTime::fromString(match.captured(2), kStampFormat);
        if (!made.isValid())
            continue;
        const Kind kind = match.captured(1) == prefix(Kind::Daily) ? Kind::Daily : Kind::BeforeRestore;
        entries.append({file.absoluteFilePath(), kind, made, file.size()});
    }
    // Newest first; backups made in the same second fall back to descending path, so the order is
    // always the same.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.made != b.made ? a.made > b.made : a.path > b.path;
    });
    return entries;
}

bool dailyDue(const QString &programFolder, const QDateTime &now)
{
    const QList<Entry> made = list(programFolder);
    return std::none_of(made.cbegin(), made.cend(), [&](const Entry &entry) {
        // Only daily backups count, compared by calendar day; an empty folder makes the daily
        // backup due.
        return entry.kind == Kind::Daily && entry.made.date() == now.date();
    });
}

Backup::Summary makeDaily(const QString &programFolder, const QDateTime &when, const BackupProgress &progress)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder(programFolder)))
        throw BackupError(BackupError::Reason::CannotWrite, folder(programFolder));
    // Pruning runs only after the new backup exists, so it counts among the kDailyKept kept; if
    // create throws, nothing is pruned.
    const Backup::Summary summary = Backup::create(programFolder, newPath(programFolder, Kind::Daily, when), when, progress);
    prune(programFolder, Kind::Daily, kDailyKept);
    return summary;
}

void prune(const QString &programFolder, Kind kind, int keep, const QStringList &alsoKept)
{
    QStringList kept = alsoKept;
    // Backups that a decided but unfinished restore may need in order to go back are added to the
    // ones that must stay.
    for (const FileTransaction::Recovered &restore : FileTransaction::decided(folder(programFolder)))
        kept.append(RestoreJournal::automaticBackupOf(programFolder, restore.notes));
    int newer = 0;
    for (const Entry &entry : list(programFolder)) {
        // The short-circuit means that other kinds and kept backups never raise `newer`, so they
        // do not use up `keep`. With keep 7, nine dailies and one of them kept, the eight others
        // count 1 to 8 and only the eighth (the oldest) is removed.
        if (entry.kind != kind || kept.contains(entry.path) || ++newer <= keep)
            continue;
        // A failed removal is only logged; the loop goes on with the rest.
        if (!ZipInUse::removeUnlessInUse(entry.path))
            qCWarning(lcBackup).noquote() << "cannot remove the old automatic backup" << entry.path;
    }
}

void removeLeftovers(const QString &programFolder)
{
    // An unfinished ZIP is "<name>.zip.<six characters>", the temporary file it is written into.
    const QDir automatic(folder(programFolder));
    // QDir::Hidden is needed so that hidden temporary files are found too.
    const QStringList unfinished = automatic.entryList({u"*.zip.??????"_s}, QDir::Files | QDir::Hidden);
    for (const QString &name : unfinished)
        ZipInUse::removeUnlessInUse(automatic.filePath(name));
}

} // namespace AutomaticBackups
