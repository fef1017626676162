#pragma once

#include "backup/BackupManifest.h"

#include <QList>
#include <QString>

// What a backup holds: everything the program writes into its program folder, and nothing else.
// Paths are relative to the program folder, with '/' between folders.
namespace BackupContents {

struct File {
    QString path;
    qint64 size = 0;
    int recordSize = 0; // a record file of this record size, or 0
};

// The files present now: the trainee and certificate archives, every course file, the password file
// and every file under the photo, test, attachment and logo folders (hidden ones too). Not the
// executable, the guide, the last export, nor the automatic backups.
QList<File> list(const QString &programFolder);

// The record size of the archive at `path`, or 0 when it is not a record file.
int recordSizeOf(const QString &path);

// True for a path a backup may hold: relative, made of plain names (no "..", ".", empty name,
// backslash or drive letter), and one of the files list() would give.
bool isBackedUpPath(const QString &path);

// What a backup holds, counted for the question asked before a restore.
struct Overview {
    int trainees = 0;     // records of the trainee archive
    int certificates = 0; // records of the certificate archive
    int courses = 0;
    int photos = 0;
    int testFiles = 0;
    int attachments = 0;
    int logos = 0;
};
Overview overview(const QList<BackupManifest::Entry> &files);

// The password file: backed up, but never restored over the current one.
QString passwordFile();

// The folder inside the program folder that keeps the automatic backups made before a restore.
QString automaticBackupFolder();

} // namespace BackupContents
