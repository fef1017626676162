/*
 * Wraps a QProgressDialog scaled to kSteps steps and hands out a callback that the backup or
 * restore work calls with its done and total counts; the callback moves the bar and reports
 * whether to go on.
 */
#include "ui/shell/BackupProgressBar.h"

using namespace Qt::StringLiterals;

BackupProgressBar::BackupProgressBar(QWidget *parent, const QString &caption, const QString &label)
    : m_dialog(label, u"Annulla"_s, 0, kSteps, parent)
{
    m_dialog.setWindowTitle(caption);
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(500);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setValue(0);
}

BackupProgress BackupProgressBar::callback()
{
    return [this](qint64 done, qint64 total) {
        // The count is scaled to kSteps, so 250 done of 1000 total sets 250, and a total of 0
        // fills the bar at once; the callback returns false once Annulla was pressed, which asks
        // the work to stop.
        m_dialog.setValue(total > 0 ? int(done * kSteps / total) : kSteps);
        return !m_dialog.wasCanceled();
    };
}
