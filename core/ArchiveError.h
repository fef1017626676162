#pragma once

#include <QString>

#include <stdexcept>

// Any failed step of an archive action. The action stops there and the user sees the one archive
// access message; the detail is only for developers.
class ArchiveError : public std::runtime_error
{
public:
    explicit ArchiveError(const QString &what) : std::runtime_error(what.toStdString()) {}
};

namespace Messages {
// Shown whenever an archive file step fails.
QString archiveAccess();
} // namespace Messages
