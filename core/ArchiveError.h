#pragma once

#include <QString>

#include <stdexcept>

// Any failed step of an archive action. The action stops there and the user sees the one archive
// access message; the detail (what failed, the file and the system's reason) goes to the log
// (lievitora.core) as the error is made, so no failure is lost whoever catches it.
class ArchiveError : public std::runtime_error
{
public:
    explicit ArchiveError(const QString &what);
};

namespace Messages {
// Shown whenever an archive file step fails.
QString archiveAccess();
} // namespace Messages
