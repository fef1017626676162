#pragma once

#include "backup/BackupManifest.h"

#include <QList>
#include <QString>

#include <optional>

// What a backup holds: everything the program writes into its program folder, and nothing else.
// This is the one place that decides it. Paths are relative to the program folder, with '/'
// between folders.
namespace BackupContents {

struct File {
    QString path;
    qint64 size = 0;
    int recordSize = 0; // a record file of this record size, or 0
};

// The files present now: the trainee and certificate archives, every course file the course list
// shows (".gcp" in any letter case), the password file and every file under the photo, test,
// attachment and logo folders (hidden ones too). Not the executable, the guide, the last export,
// nor the automatic backups.
QList<File> list(const QString &programFolder);

// The record size of the archive at `path`, or 0 when it is not a record file.
int recordSizeOf(const QString &path);

// True for a path a backup may hold: relative, made of plain names (core/FileNames.h), and one of
// the files list() would give.
bool isBackedUpPath(const QString &path);

// The archives whose record numbers name other files.
enum class Archive { Trainees, Certificates };
QString archiveFile(Archive archive);
int recordSizeOf(Archive archive);
// The record number that names the file at `path` (photo or test file of a trainee, logo of a
// certificate), written as the program writes it (decimal, no leading zero), and its archive.
struct Numbered {
    Archive archive;
    qint64 number;
};
std::optional<Numbered> numberedBy(const QString &path);

// What a backup holds, counted for the question asked before a restore.
struct Overview {
    qint64 trainees = 0;     // records of the trainee archive
    qint64 certificates = 0; // records of the certificate archive
    int courses = 0;
    int photos = 0;
    int testFiles = 0;
    int attachments = 0;
    int logos = 0;
};
Overview overview(const QList<BackupManifest::Entry> &files);

// Pictures, documents and archives that are compressed already: stored in the ZIP as they are,
// since deflating them again costs time and saves nothing.
bool isCompressed(const QString &path);

// The password file: backed up, but never restored over the current one.
QString passwordFile();

// The folder inside the program folder that keeps the automatic backups.
QString automaticBackupFolder();

} // namespace BackupContents
