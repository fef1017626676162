/*
 * Defines the core library's log category lcCore under the name shown.
 */
#include "core/Log.h"

Q_LOGGING_CATEGORY(lcCore, "lievitora.core")
