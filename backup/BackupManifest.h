#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The list a backup carries of itself: every file's path, size and SHA-256, the program version
// and the time the backup was made. Stored as JSON in the ZIP entry entryName().
struct BackupManifest {
    struct Entry {
        QString path;
        qint64 size = 0;
        QByteArray sha256; // lower-case hexadecimal
    };

    QString version;
    QDateTime created;
    QList<Entry> files;

    static QString entryName(); // "Lievitora_Manifest.json"
    // Larger manifest entries are refused unread.
    static constexpr qint64 kMaxSize = 64 << 20;

    // The bytes of every file. Throws BackupError Damaged when they add up beyond what a disk holds.
    qint64 totalSize() const;
    QByteArray toJson() const;
    // Throws BackupError NotABackup when the text is not a manifest of this program; Damaged when
    // a size or hash is malformed or a path is listed twice.
    static BackupManifest fromJson(const QByteArray &json);
};
