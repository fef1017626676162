/*
 * Defines the certificate library's logging category under the name lievitora.certificates.
 */
#include "certificates/Log.h"

Q_LOGGING_CATEGORY(lcCertificates, "lievitora.certificates")
