#include "backup/BackupContents.h"

#include "core/PasswordFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The archives at the top of the program folder and their record sizes.
struct TopArchive {
    QString name;
    int recordSize;
};
const TopArchive kTopArchives[] = {
    {u"Archivio_Studenti.pro"_s, 3389},
    {u"Archivio_Attestati.pro"_s, 2019},
};
constexpr int kCourseRecordSize = 5897;
constexpr int kTestRecordSize = 149;

const QString kTestsFolder = u"Archivio_Prove"_s;
// Photos, tests, attachments and logos: everything under them belongs to the backup.
const QStringList kFolders = {u"Anagrafica"_s, kTestsFolder, u"Documenti_Allegati"_s, u"Attestati"_s};

bool isCourseFile(const QString &name)
{
    return name.size() > 4 && name.endsWith(u".gcp"_s) && !name.contains(u'/');
}

bool isTestFile(const QString &path)
{
    const QString prefix = kTestsFolder + u"/Prove_Studente_"_s;
    return path.startsWith(prefix) && path.endsWith(u".pro"_s) && path.indexOf(u'/', prefix.size()) < 0;
}

bool isTopFile(const QString &name)
{
    if (name == PasswordFile::fileName() || isCourseFile(name))
        return true;
    for (const TopArchive &archive : kTopArchives)
        if (archive.name == name)
            return true;
    return false;
}

bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return false;
    for (const QChar c : name)
        if (c.unicode() < 32 || c == u'\\' || c == u':')
            return false;
    return true;
}

} // namespace

namespace BackupContents {

int recordSizeOf(const QString &path)
{
    for (const TopArchive &archive : kTopArchives)
        if (archive.name == path)
            return archive.recordSize;
    if (isCourseFile(path))
        return kCourseRecordSize;
    if (isTestFile(path))
        return kTestRecordSize;
    return 0;
}

bool isBackedUpPath(const QString &path)
{
    if (path.startsWith(u'/'))
        return false;
    const QStringList parts = path.split(u'/');
    for (const QString &part : parts)
        if (!isPlainName(part))
            return false;
    if (parts.size() == 1)
        return isTopFile(parts.first());
    return kFolders.contains(parts.first());
}

QList<File> list(const QString &programFolder)
{
    const QDir root(programFolder);
    QList<File> files;
    const auto add = [&](const QFileInfo &info) {
        const QString path = root.relativeFilePath(info.filePath());
        files.append({path, info.size(), recordSizeOf(path)});
    };

    const QFileInfoList top = root.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : top)
        if (isTopFile(info.fileName()))
            add(info);
    for (const QString &folder : kFolders) {
        QStringList found;
        QDirIterator it(root.filePath(folder), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        found.sort(); // the same folder always gives the same ZIP order
        for (const QString &path : found)
            add(QFileInfo(path));
    }
    return files;
}

Overview overview(const QList<BackupManifest::Entry> &files)
{
    Overview counted;
    for (const BackupManifest::Entry &file : files) {
        const QString folder = file.path.section(u'/', 0, 0);
        if (file.path == kTopArchives[0].name)
            counted.trainees = int(file.size / kTopArchives[0].recordSize);
        else if (file.path == kTopArchives[1].name)
            counted.certificates = int(file.size / kTopArchives[1].recordSize);
        else if (isCourseFile(file.path))
            ++counted.courses;
        else if (folder == kFolders[0])
            ++counted.photos;
        else if (folder == kFolders[1])
            ++counted.testFiles;
        else if (folder == kFolders[2])
            ++counted.attachments;
        else if (folder == kFolders[3])
            ++counted.logos;
    }
    return counted;
}

QString passwordFile()
{
    return PasswordFile::fileName();
}

QString automaticBackupFolder()
{
    return u"Backup_Automatici"_s;
}

} // namespace BackupContents
