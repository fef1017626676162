#pragma once

#include "core/RecordLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <iterator>
#include <optional>

// The lesson record of a course file ("<course>.gcp"): ten zero-terminated text fields, 5897
// bytes, no header. This table is the one description of the record: storing, loading, the
// workspace's controls, the searches, the export and the printed sheet all read it.
namespace LessonRecord {

inline constexpr int kSize = 5897;

inline constexpr Field kFields[] = {
    {"Tipo", 0, 120},          {"Data", 121, 10},      {"OraInizio", 132, 5},
    {"OraFine", 138, 5},       {"Istruttore", 144, 120}, {"Partecipanti", 265, 5000},
    {"Totale", 5266, 5},       {"Location", 5272, 120}, {"Note", 5393, 500},
    {"Confermata", 5894, 2},
};
inline constexpr int kFieldCount = int(std::size(kFields));

inline constexpr RecordLayout kLayout{kSize, FieldKind::ZeroTerminated, kFields};

// Where each field sits in the table (and in Lesson::texts).
enum FieldIndex {
    Tipo, Data, OraInizio, OraFine, Istruttore, Partecipanti, Totale, Location, Note, Confermata,
};

constexpr bool isPackedZeroTerminated(const Field *fields, int count, int recordSize)
{
    int next = 0;
    for (int i = 0; i < count; ++i) {
        if (fields[i].offset != next)
            return false;
        next = fields[i].offset + fields[i].capacity + 1;
    }
    return next == recordSize;
}
static_assert(kFieldCount == 10);
static_assert(isPackedZeroTerminated(kFields, kFieldCount, kSize),
              "the lesson record must be packed and end at byte 5896");

QLatin1StringView fieldName(int fieldIndex);
int indexOf(QLatin1StringView fieldName); // -1 when there is no such field

// The stored texts of the confirmed flag: "Sì" (0x53 0xEC) and "No".
QString confirmedText(bool confirmed);
// Ticked for "Sì", unticked for "No" (after trimming); nothing for any other content, which
// leaves the check box as it was.
std::optional<bool> confirmedFrom(QStringView storedText);

// The participant list is stored with CR LF line breaks; a text box holds one '\n' per break.
QString participantsForScreen(QStringView stored);
QString participantsFromScreen(QStringView onScreen);

} // namespace LessonRecord

// The ten texts of one lesson, in the order of the table, exactly as the workspace holds them
// (blanks included; the flag as "Sì", "No" or whatever the file held).
struct Lesson {
    std::array<QString, LessonRecord::kFieldCount> texts;

    QString &operator[](LessonRecord::FieldIndex i) { return texts[size_t(i)]; }
    const QString &operator[](LessonRecord::FieldIndex i) const { return texts[size_t(i)]; }
    bool operator==(const Lesson &) const = default;

    // Stored untrimmed; a text longer than its field is cut to the field's capacity.
    void storeInto(Record &record) const;
    static Lesson loadFrom(const Record &record);

    QByteArray toBytes() const;                      // one record of kSize bytes
    static Lesson fromBytes(QByteArrayView bytes);   // the first kSize bytes
};
