#pragma once

#include "tests/support/HelperFailure.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Whole folders of files for the tests that change many files at once: written from a map of
// relative path to bytes, and read back into one to compare before and after.
namespace FolderFiles {

using Files = QMap<QString, QByteArray>; // relative path ('/' between folders) to bytes

// Writes a file, making its folders. A file that cannot be written fails the test.
void put(const QString &path, const QByteArray &bytes, CallSite where = LIEVITORA_CALL_SITE);
void put(const QString &folder, const Files &files, CallSite where = LIEVITORA_CALL_SITE);

// Every file under `folder` (hidden ones too) but those under the sub-folders `leftOut`
// (relative, such as "Backup_Automatici"). A file that cannot be read fails the test.
Files snapshot(const QString &folder, const QStringList &leftOut = {}, CallSite where = LIEVITORA_CALL_SITE);

} // namespace FolderFiles
