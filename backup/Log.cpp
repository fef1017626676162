/*
 * Defines the backup library's logging category under its own name, so its messages can be
 * filtered.
 */
#include "backup/Log.h"

Q_LOGGING_CATEGORY(lcBackup, "lievitora.backup")
