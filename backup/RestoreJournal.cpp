/*
 * Writes a restore's or undo's notes into its FileTransaction: its kind, its source and the file
 * name of its automatic backup. It also reads those notes back from the map that recovery hands
 * over. A missing note is read as an empty string, or as Kind::Other.
 */
#include "backup/RestoreJournal.h"

#include "backup/AutomaticBackups.h"
#include "core/FileTransaction.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace RestoreJournal {
namespace {
const QString kKind = u"kind"_s;
const QString kSource = u"source"_s;
const QString kAutomaticBackup = u"automaticBackup"_s;
const QString kRestore = u"restore"_s;
const QString kUndo = u"undo"_s;
} // namespace

QString restoreName() { return u"ripristino"_s; }
QString undoName() { return u"annullamento"_s; }

Kind kindOf(const QMap<QString, QString> &notes)
{
    const QString kind = notes.value(kKind);
    // A missing kind note reads as an empty QString, which matches neither value, so it is treated
    // as Other.
    return kind == kRestore ? Kind::Restore : kind == kUndo ? Kind::Undo : Kind::Other;
}

void note(FileTransaction &change, Kind kind, const QString &source, const QString &automaticBackup)
{
    // Other is never written: anything but Undo is noted as a restore.
    change.setNote(kKind, kind == Kind::Undo ? kUndo : kRestore);
    change.setNote(kSource, source);
    // By its name only: the program folder may have moved (a USB stick) before the next start.
    change.setNote(kAutomaticBackup, QFileInfo(automaticBackup).fileName());
}

QString sourceOf(const QMap<QString, QString> &notes)
{
    return notes.value(kSource);
}

QString automaticBackupOf(const QString &programFolder, const QMap<QString, QString> &notes)
{
    const QString name = notes.value(kAutomaticBackup);
    // A bare file name is required, so the result always lies directly in the automatic backup
    // folder; for example "x/y.zip" gives an empty path.
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    return AutomaticBackups::folder(programFolder) + u'/' + name;
}

} // namespace RestoreJournal
