#pragma once

#include <QLoggingCategory>

// The program's log for the certificate library (see core/Log.h for what goes in it): the logo
// failures that the screen keeps quiet about, with the file and the system's reason.
Q_DECLARE_LOGGING_CATEGORY(lcCertificates)
