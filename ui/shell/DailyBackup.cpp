/*
 * Runs the day's automatic backup when AutomaticBackups reports one due, with a progress bar whose
 * callback drives makeDaily. The same time value serves the due check and the backup. A cancelled
 * backup passes silently. Any other BackupError becomes a warning built from its reason. Any other
 * std::exception is logged under lcBackup and shown with the generic failure text.
 */
#include "ui/shell/DailyBackup.h"

#include "backup/AutomaticBackups.h"
#include "backup/Log.h"
#include "core/Formats.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/shell/BackupMessages.h"
#include "ui/shell/BackupProgressBar.h"

using namespace Qt::StringLiterals;

namespace DailyBackup {

void runIfDue(Context &context, QWidget *parent, const QString &programFolder)
{
    const QDateTime now = context.clock.now();
    try {
        // The due check sits inside the try block, so a failure while checking is reported like a
        // failed backup.
        if (!AutomaticBackups::dailyDue(programFolder, now))
            return;
        BackupProgressBar progress(parent, u" Lievitora - Backup automatico"_s,
                                   u"Backup automatico giornaliero degli archivi in corso..."_s);
        AutomaticBackups::makeDaily(programFolder, now, progress.callback());
    } catch (const BackupError &error) {
        if (error.reason() != BackupError::Reason::Cancelled)
            context.prompter.message(parent, MessageKind::Warning, BackupMessages::dailyFailed(error));
    } catch (const std::exception &error) {
        qCWarning(lcBackup).noquote() << "the daily backup stopped:" << error.what();
        context.prompter.message(parent, MessageKind::Warning, BackupMessages::unexpectedFailure());
    }
}

} // namespace DailyBackup
