#pragma once

#include <QLoggingCategory>

// The log of the backup library: why a backup, a restore or its recovery stopped, the file and the
// system's reason.
Q_DECLARE_LOGGING_CATEGORY(lcBackup)
