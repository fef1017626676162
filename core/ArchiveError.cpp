/*
 * The detail goes to lcCore as the error is built, before any handler sees it.
 */
#include "core/ArchiveError.h"

#include "core/Log.h"

ArchiveError::ArchiveError(const QString &what) : std::runtime_error(what.toStdString())
{
    qCWarning(lcCore).noquote() << "archive step failed:" << what;
}
