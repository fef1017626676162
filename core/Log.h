#pragma once

#include <QLoggingCategory>

// The program's log for the core library. What the screen keeps quiet about, or reports with one
// fixed message, is written here: what failed, the file and the system's reason. Warnings go to
// standard error unless a message handler is installed. A password, or any text of the password
// file's value, is never written.
Q_DECLARE_LOGGING_CATEGORY(lcCore)
