#pragma once

#include <QLoggingCategory>

// The program's log for the trainee library (see core/Log.h for what goes in it): the photo and
// attachment failures that the screen keeps quiet about, with the file and the system's reason.
Q_DECLARE_LOGGING_CATEGORY(lcStudents)
