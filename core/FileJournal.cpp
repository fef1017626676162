/*
 * Turns a FileTransaction journal into compact JSON and back. encode writes a root object with the
 * format tag, the notes, the changes array and, when set, supersedes. Each change carries its kind
 * name and target, plus size and sha256 unless it is a removal, plus recordSize for an in-place
 * replacement. decode needs the same format tag and a changes array and notes object. It rejects
 * the whole journal at the first change with an unknown kind, an unsafe or repeated target, or a
 * bad size, digest or record size.
 */
#include "core/FileJournal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;

namespace FileJournal {
namespace {

const QString kFormat = u"Lievitora journal 1"_s;

struct KindName {
    Change::Kind kind;
    QString name;
};
// One table serves both directions, so encode and decode agree on every kind's name.
const KindName kKinds[] = {
    {Change::Kind::Replace, u"replace"_s},
    {Change::Kind::ReplaceInPlace, u"replace in place"_s},
    {Change::Kind::Remove, u"remove"_s},
};

QString nameOf(Change::Kind kind)
{
    for (const KindName &k : kKinds)
        if (k.kind == kind)
            return k.name;
    return {};
}

std::optional<Change::Kind> kindNamed(const QString &name)
{
    for (const KindName &k : kKinds)
        if (k.name == name)
            return k.kind;
    return std::nullopt;
}

bool isHexDigest(const QByteArray &text)
{
    // Round-tripping through hex rejects any non-hex character and any upper-case digit, because
    // toHex gives lower case; 64 digits make the 32 bytes of a SHA-256.
    return text.size() == 64 && QByteArray::fromHex(text).toHex() == text;
}

} // namespace

bool isSafeTarget(const QString &target)
{
    if (target.isEmpty() || target.startsWith(u'/'))
        return false;
    for (const QString &part : target.split(u'/')) {
        if (part.isEmpty() || part == u"."_s || part == u".."_s)
            return false;
        for (const QChar c : part)
            if (c.unicode() < 32 || c == u'\\')
                return false;
    }
    return true;
}

QByteArray encode(const Journal &journal)
{
    QJsonObject notes;
    for (auto it = journal.notes.cbegin(); it != journal.notes.cend(); ++it)
        notes.insert(it.key(), it.value());
    QJsonArray changes;
    for (const Change &change : journal.changes) {
        QJsonObject object{{u"do"_s, nameOf(change.kind)}, {u"target"_s, change.target}};
        if (change.kind != Change::Kind::Remove) {
            // JSON numbers are doubles, so the size is stored as one; decode accepts it back only
            // as a whole number from 0 up to 2^52.
            object.insert(u"size"_s, double(change.size));
            object.insert(u"sha256"_s, QString::fromLatin1(change.sha256));
        }
        if (change.kind == Change::Kind::ReplaceInPlace)
            object.insert(u"recordSize"_s, change.recordSize);
        changes.append(object);
    }
    QJsonObject root{{u"format"_s, kFormat}, {u"notes"_s, notes}, {u"changes"_s, changes}};
    if (!journal.supersedes.isEmpty())
        root.insert(u"supersedes"_s, journal.supersedes);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<Journal> decode(const QByteArray &text)
{
    QJsonParseError error;
    // A valid document that is not an object gives an empty object here, which then fails the
    // format check.
    const QJsonObject root = QJsonDocument::fromJson(text, &error).object();
    if (error.error != QJsonParseError::NoError || root.value(u"format"_s).toString() != kFormat
        || !root.value(u"changes"_s).isArray() || !root.value(u"notes"_s).isObject())
        return std::nullopt;

    Journal journal;
    journal.supersedes = root.value(u"supersedes"_s).toString();
    const QJsonObject notes = root.value(u"notes"_s).toObject();
    for (auto it = notes.begin(); it != notes.end(); ++it)
        journal.notes.insert(it.key(), it.value().toString());

    QSet<QString> seen;
    const QJsonArray changes = root.value(u"changes"_s).toArray();
    for (const QJsonValue &value : changes) {
        const QJsonObject object = value.toObject();
        const std::optional<Change::Kind> kind = kindNamed(object.value(u"do"_s).toString());
        Change change;
        change.target = object.value(u"target"_s).toString();
        if (!kind || !isSafeTarget(change.target) || seen.contains(change.target))
            return std::nullopt;
        change.kind = *kind;
        if (change.kind != Change::Kind::Remove) {
            // The default -1 makes a missing or non-numeric size negative and so rejected; a size
            // such as 3.5 fails the qint64 round trip.
            const double size = object.value(u"size"_s).toDouble(-1);
            change.sha256 = object.value(u"sha256"_s).toString().toLatin1();
            if (size < 0 || size > double(1LL << 52) || size != double(qint64(size)) || !isHexDigest(change.sha256))
                return std::nullopt;
            change.size = qint64(size);
        }
        if (change.kind == Change::Kind::ReplaceInPlace) {
            // A missing recordSize reads as 0 and is refused.
            change.recordSize = object.value(u"recordSize"_s).toInt(0);
            if (change.recordSize <= 0)
                return std::nullopt;
        }
        seen.insert(change.target);
        journal.changes.append(change);
    }
    return journal;
}

} // namespace FileJournal
