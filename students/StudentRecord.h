#pragma once

#include "core/FieldTexts.h"
#include "core/RecordLayout.h"

#include <QLatin1StringView>
#include <QString>

#include <iterator>

// The trainee record of "Archivio_Studenti.pro": 32 short text fields, 3389 bytes, no header.
// This table is the one description of the record: storing, loading, the workspace's controls,
// the search and the printed sheet all read it.
namespace StudentRecord {

inline constexpr int kSize = 3389;

// Fields 1-26 are typed in the workspace's edits, fields 27-32 are the attachments: three file names
// first, then the three descriptions.
inline constexpr Field kFields[] = {
    {"Studente", 0, 50},       {"Sesso", 51, 1},          {"DataNasc", 53, 10},
    {"Cittadinanza", 64, 50},  {"LuogoNasc", 115, 50},    {"Indirizzo", 166, 120},
    {"Citta", 287, 50},        {"Cap", 338, 10},          {"Nazione", 349, 50},
    {"CodFisc", 400, 16},      {"Civile", 417, 50},       {"Esercente", 468, 120},
    {"Studio", 589, 120},      {"Lingue", 710, 120},      {"Email", 831, 50},
    {"Tel", 882, 30},          {"Cel", 913, 30},          {"Corso", 944, 50},
    {"Classe", 995, 50},       {"Inizio", 1046, 10},      {"Fine", 1057, 10},
    {"Assenze", 1068, 250},    {"Commissione", 1319, 250}, {"DataEsame", 1570, 10},
    {"Esito", 1581, 50},       {"Note", 1632, 250},       {"File01", 1883, 250},
    {"File02", 2134, 250},     {"File03", 2385, 250},     {"Desc01", 2636, 250},
    {"Desc02", 2887, 250},     {"Desc03", 3138, 250},
};
inline constexpr int kFieldCount = int(std::size(kFields));
inline constexpr int kEditCount = 26;

inline constexpr RecordLayout kLayout{kSize, FieldKind::ShortText, kFields};

static_assert(kFieldCount == 32);
static_assert(isPackedShortText(kFields, kSize), "the trainee record must be packed and end at byte 3388");

QString fileName(); // "Archivio_Studenti.pro"
QString path();     // in the program folder

int indexOf(QLatin1StringView fieldName); // -1 when there is no such field

} // namespace StudentRecord

// The 32 texts of one trainee, in the order of the table.
using StudentValues = FieldTexts<StudentRecord::kLayout, StudentRecord::kFieldCount>;
