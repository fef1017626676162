#pragma once

// Program folders full of archives for the backup tests, and ZIP files made by hand.

#include "backup/Backup.h"
#include "backup/BackupManifest.h"
#include "backup/ZipArchive.h"
#include "tests/support/FolderFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(BackupError::Reason)

namespace BackupFixtures {

using Reason = BackupError::Reason;

// The time every test backup is made at.
inline const QDateTime kWhen(QDate(2026, 3, 7), QTime(9, 5, 7));

inline constexpr int kTraineeSize = 3389;
inline constexpr int kTestSize = 149;
inline constexpr int kLessonSize = 5897;
inline constexpr int kCertificateSize = 2019;

// Record `index` of a file: its index in the first four bytes, then a byte pattern of it, so a
// record can be told whole or torn.
inline QByteArray record(int index, int size)
{
    QByteArray bytes(size, char(index % 251));
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((index >> (8 * i)) & 0xFF);
    return bytes;
}

inline bool isIntactRecord(const QByteArray &bytes, int index)
{
    return bytes == record(index, int(bytes.size()));
}

inline QByteArray records(int count, int size, int seed = 0)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += record(i + seed, size);
    return bytes;
}

using FolderFiles::put;

inline QByteArray pseudoPicture(int n, int size = 4000)
{
    QByteArray bytes = "\xFF\xD8\xFF\xE0" + QByteArray::number(n);
    while (bytes.size() < size)
        bytes += QCryptographicHash::hash(bytes.right(32), QCryptographicHash::Sha256);
    return bytes.left(size);
}

// A program folder as the school's would be after some use: trainees with photos, tests and
// attachments (one in a hidden folder), two courses, certificates with logos and the password
// file; plus what a backup leaves out: the executable, the guide and the last export.
inline void fill(const QString &folder, int trainees = 5)
{
    const QDir root(folder);
    put(root.filePath(u"Archivio_Studenti.pro"_s), records(trainees, kTraineeSize));
    for (int n = 1; n <= trainees; ++n) {
        put(root.filePath(u"Anagrafica/Scheda_Studente_%1.jpg"_s.arg(n)), pseudoPicture(n));
        put(root.filePath(u"Archivio_Prove/Prove_Studente_%1.pro"_s.arg(n)), records(n % 3 + 1, kTestSize, n));
    }
    put(root.filePath(u"Documenti_Allegati/Diploma Rossi.pdf"_s), "%PDF-1.4 diploma"_ba);
    put(root.filePath(u"Documenti_Allegati/.riservati/documento.txt"_s), "carta d'identit\xC3\xA0"_ba);
    put(root.filePath(u"Corso base.gcp"_s), records(4, kLessonSize));
    put(root.filePath(u"Corso avanzato 2026.gcp"_s), records(2, kLessonSize, 7));
    put(root.filePath(u"Archivio_Attestati.pro"_s), records(2, kCertificateSize));
    put(root.filePath(u"Attestati/Logo_1.jpg"_s), pseudoPicture(101));
    put(root.filePath(u"Attestati/Logo_2.jpg"_s), pseudoPicture(102));
    put(root.filePath(u"unins000.dll"_s), "[Accesso]\r\nValore=0A1B2C\r\n"_ba);
    put(root.filePath(u"lievitora"_s), "\x7F" "ELF program"_ba);
    put(root.filePath(u"Guida.pdf"_s), "%PDF-1.4 guide"_ba);
    put(root.filePath(u"Archivio_Lezioni_Corso.xls"_s), "<table></table>"_ba);
}

// Every file under `folder` by relative path, the automatic backups left out.
inline QMap<QString, QByteArray> snapshot(const QString &folder, CallSite where = LIEVITORA_CALL_SITE)
{
    return FolderFiles::snapshot(folder, {u"Backup_Automatici"_s}, where);
}

// What a backup of `folder` must hold.
inline QMap<QString, QByteArray> backedUp(const QString &folder)
{
    QMap<QString, QByteArray> files = snapshot(folder);
    for (const QString &left : {u"lievitora"_s, u"Guida.pdf"_s, u"Archivio_Lezioni_Corso.xls"_s})
        files.remove(left);
    return files;
}

struct ZipEntry {
    QString name;
    QByteArray bytes;
};

inline BackupManifest::Entry listed(const QString &path, const QByteArray &bytes)
{
    return {path, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
}

// A ZIP written entry by entry, with a manifest (unless `withManifest` is false) listing `manifest`.
inline void writeZip(const QString &path, const QList<ZipEntry> &entries, const QList<BackupManifest::Entry> &manifestEntries,
                     bool withManifest = true)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    {
        ZipWriter zip(file);
        const QDateTime when(QDate(2026, 1, 10), QTime(18, 30));
        for (const ZipEntry &entry : entries) {
            zip.beginEntry(entry.name, when, true);
            zip.write(entry.bytes.constData(), entry.bytes.size());
            zip.endEntry();
        }
        if (withManifest) {
            BackupManifest manifest;
            manifest.version = u"1.0"_s;
            manifest.created = when;
            manifest.files = manifestEntries;
            const QByteArray json = manifest.toJson();
            zip.beginEntry(BackupManifest::entryName(), when, true);
            zip.write(json.constData(), json.size());
            zip.endEntry();
        }
        zip.finish();
    }
    QVERIFY(file.commit());
}

} // namespace BackupFixtures
