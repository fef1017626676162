/*
 * Runs the backup recovery on the program folder, then shows one message for each report it
 * returns. The messages have no parent window, since none is visible yet.
 */
#include "ui/shell/StartupRecovery.h"

#include "backup/BackupRecovery.h"
#include "backup/Log.h"
#include "ui/Context.h"
#include "ui/Prompter.h"
#include "ui/shell/BackupMessages.h"

namespace StartupRecovery {

void run(Context &context, const QString &programFolder)
{
    QList<BackupRecovery::Report> reports;
    // On an exception, reports stays empty, so no message is shown and only a warning is logged.
    try {
        reports = BackupRecovery::run(programFolder);
    } catch (const std::exception &error) {
        // What could not be settled now is found again at the next start.
        qCWarning(lcBackup).noquote() << "cannot settle an unfinished restore:" << error.what();
    }
    for (const BackupRecovery::Report &report : reports) {
        const BackupMessages::Recovered message = BackupMessages::recovered(report);
        context.prompter.message(nullptr, message.kind, message.text);
    }
}

} // namespace StartupRecovery
