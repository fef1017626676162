#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The journal of a FileTransaction: what a decided change replaces and removes, written as JSON.
namespace FileJournal {

struct Change {
    enum class Kind { Replace, ReplaceInPlace, Remove };
    Kind kind = Kind::Replace;
    QString target;     // relative to the root, '/' between folders
    qint64 size = 0;    // Replace, ReplaceInPlace: bytes of the staged file
    QByteArray sha256;  // Replace, ReplaceInPlace: of the staged file, lower-case hexadecimal
    int recordSize = 0; // ReplaceInPlace: the record file's record size, for its lock
};

struct Journal {
    QMap<QString, QString> notes;
    QString supersedes; // the name of the change this one undoes, or empty
    QList<Change> changes;
};

QByteArray encode(const Journal &journal);
// Nothing when the text is not a whole journal, or names a target outside the root (absolute,
// "..", "." or an empty part) or a change twice.
std::optional<Journal> decode(const QByteArray &text);

// A path below the root made of plain names: relative, no empty part, no "." or "..", no
// backslash and no character below 32.
bool isSafeTarget(const QString &target);

} // namespace FileJournal
