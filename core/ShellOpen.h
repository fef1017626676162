#pragma once

#include <QString>
#include <QUrl>

// TMisc.Open: hands a file, a "mailto:" address or a web address to the desktop. The command is
// only ever turned into a URL, never passed to a shell.
namespace TMisc {

// Surrounding double quotes are dropped; a local path becomes a file URL.
QUrl urlFor(const QString &command);

} // namespace TMisc
