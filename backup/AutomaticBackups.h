#pragma once

#include "backup/Backup.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The backups the program makes by itself, in the automatic-backups folder of the program folder:
// one at the end of the first session of each day, and one of the state before every restore.
// Each name carries the time it was made.
namespace AutomaticBackups {

enum class Kind {
    Daily,         // "Backup_giornaliero_<yyyy-MM-dd>_<hhmmss>.zip"
    BeforeRestore, // "Backup_prima_del_ripristino_<yyyy-MM-dd>_<hhmmss>.zip"
};

inline constexpr int kDailyKept = 7;
inline constexpr int kBeforeRestoreKept = 3;

struct Entry {
    QString path; // absolute
    Kind kind;
    QDateTime made;
    qint64 size = 0;
};

// Program folder + "Backup_Automatici".
QString folder(const QString &programFolder);

// A free name for a backup of `kind` made at `when` (a second one in the same second gets "_2").
QString newPath(const QString &programFolder, Kind kind, const QDateTime &when);

// The automatic backups there, newest first.
QList<Entry> list(const QString &programFolder);

// True when no daily backup was made on the day of `now`.
bool dailyDue(const QString &programFolder, const QDateTime &now);

// Makes the daily backup (see Backup::create) and keeps the last kDailyKept. Throws BackupError.
Backup::Summary makeDaily(const QString &programFolder, const QDateTime &when, const BackupProgress &progress = {});

// Removes the oldest backups of `kind` beyond the newest `keep`. Never removed: one a copy of the
// program has in use (being written or restored), one an unfinished restore may need to go back
// to, and those in `alsoKept`. Failures are logged.
void prune(const QString &programFolder, Kind kind, int keep, const QStringList &alsoKept = {});

// Removes what an interrupted backup left in the folder (an unfinished ZIP no one is writing).
void removeLeftovers(const QString &programFolder);

} // namespace AutomaticBackups
