/*
 * Turns a backup manifest into JSON and back. toJson writes a program tag, the version, the ISO
 * creation time and each file's path, size and hash. fromJson refuses text without the tag or a
 * files array, and every entry it returns has a non-empty unique path, a whole size up to 2^50
 * bytes and a 64-digit lower-case hash. totalSize adds the sizes with an overflow check.
 */
#include "backup/BackupManifest.h"

#include "backup/BackupError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtNumeric>

using namespace Qt::StringLiterals;

namespace {
const QString kProgram = u"Lievitora"_s;
}

QString BackupManifest::entryName()
{
    return u"Lievitora_Manifest.json"_s;
}

qint64 BackupManifest::totalSize() const
{
    qint64 total = 0;
    for (const Entry &entry : files)
        if (qAddOverflow(total, entry.size, &total))
            throw BackupError(BackupError::Reason::Damaged);
    return total;
}

QByteArray BackupManifest::toJson() const
{
    QJsonArray list;
    for (const Entry &entry : files)
        list.append(QJsonObject{
            {u"path"_s, entry.path},
            {u"size"_s, double(entry.size)},
            {u"sha256"_s, QString::fromLatin1(entry.sha256)},
        });
    const QJsonObject root{
        {u"program"_s, kProgram},
        {u"version"_s, version},
        {u"created"_s, created.toString(Qt::ISODate)},
        {u"files"_s, list},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

BackupManifest BackupManifest::fromJson(const QByteArray &json)
{
    using Reason = BackupError::Reason;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A failed parse or a top-level array gives an empty object, whose missing program tag then
    // leads to NotABackup.
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || root.value(u"program"_s).toString() != kProgram
        || !root.value(u"files"_s).isArray())
        throw BackupError(Reason::NotABackup);

    BackupManifest manifest;
    manifest.version = root.value(u"version"_s).toString();
    // A missing or malformed time gives an invalid QDateTime; it is not refused.
    manifest.created = QDateTime::fromString(root.value(u"created"_s).toString(), Qt::ISODate);
    QSet<QString> seen;
    const QJsonArray list = root.value(u"files"_s).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        Entry entry;
        entry.path = object.value(u"path"_s).toString();
        // A missing or non-number size reads as -1 and is refused below.
        const double size = object.value(u"size"_s).toDouble(-1);
        entry.sha256 = object.value(u"sha256"_s).toString().toLatin1();
        // A size that is not a whole number of bytes, or a hash that is not 64 hex digits.
        if (entry.path.isEmpty() || size < 0 || size > double(1LL << 50) || size != qint64(size)
            || entry.sha256.size() != 64 || QByteArray::fromHex(entry.sha256).toHex() != entry.sha256
            || seen.contains(entry.path))
            throw BackupError(Reason::Damaged, entry.path);
        entry.size = qint64(size);
        seen.insert(entry.path);
        manifest.files.append(entry);
    }
    return manifest;
}
