/*
 * Defines the lcUi logging category under the name lievitora.ui.
 */
#include "ui/Log.h"

Q_LOGGING_CATEGORY(lcUi, "lievitora.ui")
