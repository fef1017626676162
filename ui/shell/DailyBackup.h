#pragma once

#include <QString>

struct Context;
class QWidget;

// At the end of the program, the day's automatic backup (backup/AutomaticBackups.h) when none was
// made yet today, with a progress bar whose "Annulla" skips it. A failure is told, and the backup
// is tried again at the next end.
namespace DailyBackup {

void runIfDue(Context &context, QWidget *parent, const QString &programFolder);

} // namespace DailyBackup
