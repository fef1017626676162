/*
 * Decides which relative paths of the program folder belong to a backup, from two tables. The
 * first lists files at the top, found by exact name or by a case-insensitive ending. The second
 * lists folders whose every file belongs, some of them named after a record number. list walks the
 * folder in a fixed order, while recordSizeOf, isBackedUpPath and numberedBy classify a single
 * path against the same tables, and overview counts manifest entries by kind.
 */
#include "backup/BackupContents.h"

#include "core/FileNames.h"
#include "core/PasswordFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using Archive = BackupContents::Archive;

namespace {

// The files at the top of the program folder that belong to a backup: a name, or (with
// `wholeName` false) the ending of a name in any letter case, as the course list finds them.
enum class Top { TraineeArchive, CertificateArchive, PasswordFile, Course };
struct TopFile {
    Top kind;
    QString name;
    bool wholeName;
    int recordSize; // 0: not a record file
};
// topFile(name) tries these in order and returns the first match.
const TopFile kTopFiles[] = {
    {Top::TraineeArchive, u"Archivio_Studenti.pro"_s, true, 3389},
    {Top::CertificateArchive, u"Archivio_Attestati.pro"_s, true, 2019},
    {Top::PasswordFile, PasswordFile::fileName(), true, 0},
    {Top::Course, u".gcp"_s, false, 5897},
};

// The folders whose every file belongs to a backup; some of their files are named after a record
// number of an archive ("Scheda_Studente_12.jpg" is trainee 12's photo).
struct Folder {
    QString name;
    QString numberedPrefix; // empty: no numbered files
    QString numberedSuffix;
    Archive archive;
    int recordSize; // of every numbered file, a record file; 0: not record files
};
// overview() finds the photo, test, attachment and logo counts by index into this table, so
// reordering it changes what gets counted.
const Folder kFolders[] = {
    {u"Anagrafica"_s, u"Scheda_Studente_"_s, u".jpg"_s, Archive::Trainees, 0},
    {u"Archivio_Prove"_s, u"Prove_Studente_"_s, u".pro"_s, Archive::Trainees, 149},
    {u"Documenti_Allegati"_s, {}, {}, Archive::Trainees, 0},
    {u"Attestati"_s, u"Logo_"_s, u".jpg"_s, Archive::Certificates, 0},
};

// Compared against the last suffix only, lower-cased: "a.JPG" matches, "a.tar.gz" matches through
// "gz".
const QStringList kCompressedSuffixes = {
    u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"webp"_s, u"heic"_s, u"pdf"_s, u"zip"_s, u"7z"_s, u"rar"_s, u"gz"_s,
    u"bz2"_s, u"xz"_s, u"docx"_s, u"xlsx"_s, u"pptx"_s, u"odt"_s, u"ods"_s, u"odp"_s, u"mp3"_s, u"mp4"_s, u"mov"_s,
};

// A whole name must match exactly, with case. An ending must be strictly shorter than the name, so
// a file named just ".gcp" is not a course while "Corso.GCP" is.
const TopFile *topFile(const QString &name)
{
    for (const TopFile &file : kTopFiles)
        if (file.wholeName ? name == file.name
                           : name.size() > file.name.size() && name.endsWith(file.name, Qt::CaseInsensitive))
            return &file;
    return nullptr;
}

// Every Top value has a row in kTopFiles; removing one would make this fall through to
// Q_UNREACHABLE.
const TopFile &topFile(Top kind)
{
    for (const TopFile &file : kTopFiles)
        if (file.kind == kind)
            return file;
    Q_UNREACHABLE();
}

const TopFile &archive(Archive archive)
{
    return topFile(archive == Archive::Trainees ? Top::TraineeArchive : Top::CertificateArchive);
}

const Folder *folderNamed(const QString &name)
{
    for (const Folder &folder : kFolders)
        if (folder.name == name)
            return &folder;
    return nullptr;
}

// The number in "<prefix><number><suffix>" directly in `folder`, as the program writes it.
std::optional<qint64> numberIn(const Folder &folder, const QString &path)
{
    // The prefix includes the folder name and '/', so only files directly in the folder can be
    // numbered. A folder with an empty numberedPrefix numbers nothing.
    const QString prefix = folder.name + u'/' + folder.numberedPrefix;
    if (folder.numberedPrefix.isEmpty() || !path.startsWith(prefix) || !path.endsWith(folder.numberedSuffix))
        return std::nullopt;
    // The digits are what lies between prefix and suffix: "Anagrafica/Scheda_Studente_12.jpg"
    // gives "12".
    const QStringView digits = QStringView(path).mid(prefix.size(), path.size() - prefix.size() - folder.numberedSuffix.size());
    // Up to 18 digits always fits in qint64. A leading zero is refused, so "012" and "0" name no
    // record, and every number found is at least 1.
    if (digits.isEmpty() || digits.size() > 18 || digits.front() == u'0')
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return digits.toLongLong();
}

} // namespace

namespace BackupContents {

int recordSizeOf(const QString &path)
{
    // A path without '/' can only be a top file.
    if (!path.contains(u'/')) {
        const TopFile *file = topFile(path);
        return file ? file->recordSize : 0;
    }
    const Folder *folder = folderNamed(path.section(u'/', 0, 0));
    // Inside a folder, only a numbered file of a folder with a record size is a record file;
    // attachments, photos and logos give 0.
    return folder && folder->recordSize > 0 && numberIn(*folder, path) ? folder->recordSize : 0;
}

bool isBackedUpPath(const QString &path)
{
    // Every part must be a plain name; beyond that, a path inside a listed folder is accepted at
    // any depth.
    const QStringList parts = path.split(u'/');
    for (const QString &part : parts)
        if (!FileNames::isPlain(part))
            return false;
    if (parts.size() == 1)
        return topFile(parts.first()) != nullptr;
    return folderNamed(parts.first()) != nullptr;
}

QString archiveFile(Archive which)
{
    return archive(which).name;
}

int recordSizeOf(Archive which)
{
    return archive(which).recordSize;
}

std::optional<Numbered> numberedBy(const QString &path)
{
    const Folder *folder = folderNamed(path.section(u'/', 0, 0));
    if (!folder)
        return std::nullopt;
    if (const std::optional<qint64> number = numberIn(*folder, path))
        return Numbered{folder->archive, *number};
    return std::nullopt;
}

QList<File> list(const QString &programFolder)
{
    const QDir root(programFolder);
    QList<File> files;
    const auto add = [&](const QFileInfo &info) {
        const QString path = root.relativeFilePath(info.filePath());
        files.append({path, info.size(), recordSizeOf(path)});
    };

    // Top files are taken in name order, including hidden and system files but not symbolic links,
    // and only those topFile accepts.
    const QFileInfoList top = root.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : top)
        if (topFile(info.fileName()))
            add(info);
    for (const Folder &folder : kFolders) {
        QStringList found;
        // Each folder is searched with its subfolders; a folder that does not exist adds nothing.
        QDirIterator it(root.filePath(folder.name), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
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
        const TopFile *top = file.path.contains(u'/') ? nullptr : topFile(file.path);
        if (top && top->kind == Top::TraineeArchive)
            counted.trainees = file.size / top->recordSize;
        else if (top && top->kind == Top::CertificateArchive)
            counted.certificates = file.size / top->recordSize;
        else if (top && top->kind == Top::Course)
            ++counted.courses;
        else if (folder == kFolders[0].name)
            ++counted.photos;
        else if (folder == kFolders[1].name)
            ++counted.testFiles;
        else if (folder == kFolders[2].name)
            ++counted.attachments;
        else if (folder == kFolders[3].name)
            ++counted.logos;
    }
    return counted;
}

bool isCompressed(const QString &path)
{
    return kCompressedSuffixes.contains(QFileInfo(path).suffix().toLower());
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
