/*
 * Writes and reads whole folders for tests. put writes one file, making its folders first; the map
 * form calls it for each entry under `folder`. snapshot walks `folder` recursively and maps each
 * relative path to the file's bytes.
 */
#include "tests/support/FolderFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace FolderFiles {

void put(const QString &path, const QByteArray &bytes, CallSite where)
{
    // failTest returns void, so `return failTest` reports the failure and leaves at once.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return failTest(u"cannot make the folder of "_s + path, where);
    QFile file(path);
    // A failed open, a short write and a failed flush are all reported.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return failTest(u"cannot write "_s + path + u": "_s + file.errorString(), where);
}

void put(const QString &folder, const Files &files, CallSite where)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        put(folder + u'/' + it.key(), it.value(), where);
}

Files snapshot(const QString &folder, const QStringList &leftOut, CallSite where)
{
    Files files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = root.relativeFilePath(it.next());
        // The '/' after each leftOut name makes "Backup" skip "Backup/x" but keep "Backup2/x" and
        // a file named "Backup".
        if (std::any_of(leftOut.cbegin(), leftOut.cend(),
                        [&](const QString &sub) { return path.startsWith(sub + u'/'); }))
            continue;
        QFile file(it.filePath());
        // abortTest throws, so the snapshot is abandoned on the first unreadable file.
        if (!file.open(QIODevice::ReadOnly))
            abortTest(u"cannot read "_s + it.filePath(), where);
        files.insert(path, file.readAll());
    }
    return files;
}

} // namespace FolderFiles
