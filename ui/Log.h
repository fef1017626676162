#pragma once

#include <QLoggingCategory>

// The program's log for the windows (see core/Log.h for what goes in it), such as the camera's
// own reason when it cannot be switched on.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
