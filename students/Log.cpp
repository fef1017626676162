/*
 * Defines the trainee library's log category, named lievitora.students.
 */
#include "students/Log.h"

Q_LOGGING_CATEGORY(lcStudents, "lievitora.students")
