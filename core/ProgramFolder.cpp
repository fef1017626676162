/*
 * Gives the executable's folder, or a test override kept in a function-local static, always ending
 * in '/'.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridden()
{
    static QString folder;
    return folder;
}
} // namespace

namespace ProgramFolder {

QString path()
{
    QString folder = overridden().isEmpty() ? QCoreApplication::applicationDirPath() : overridden();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

void overrideForTesting(const QString &folder)
{
    // Stored absolute, so a later change of working directory does not move it.
    overridden() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

} // namespace ProgramFolder
