#pragma once

#include "backup/BackupError.h"

#include <QProgressDialog>

// A progress bar with an "Annulla" button for a long backup or restore. It is never run modally:
// the work drives it through the progress callback, and it appears only when the work lasts.
class BackupProgressBar
{
public:
    BackupProgressBar(QWidget *parent, const QString &caption, const QString &label);

    BackupProgress callback();

private:
    static constexpr int kSteps = 1000;
    QProgressDialog m_dialog;
};
