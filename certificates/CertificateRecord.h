#pragma once

#include "core/FieldTexts.h"
#include "core/RecordLayout.h"

#include <QLatin1StringView>
#include <QString>

#include <iterator>

// The certificate record of "Archivio_Attestati.pro": eleven short text fields, 2019 bytes, no
// header. This table is the one description of the record: storing, loading, the workspace's
// mock-up labels, the data-entry dialog, the search line and the printed page all read it.
namespace CertificateRecord {

inline constexpr int kSize = 2019;

// Fields 1-10 are the texts of the certificate; field 11 is the identifier of its border.
inline constexpr Field kFields[] = {
    {"DenominazioneEnte", 0, 250},    {"RecapitiEnte", 251, 250},
    {"NomeAttestato", 502, 250},      {"NomeIntestatario", 753, 250},
    {"DatiIntestatario", 1004, 250},  {"MotivazioneRigo01", 1255, 250},
    {"MotivazioneRigo02", 1506, 250}, {"Data", 1757, 10},
    {"Firma01", 1768, 120},           {"Firma02", 1889, 120},
    {"Bordo", 2010, 8},
};
inline constexpr int kFieldCount = int(std::size(kFields));
inline constexpr int kTextCount = 10; // the certificate's texts, without the border
inline constexpr int kBordo = 10;     // index of the border identifier

inline constexpr RecordLayout kLayout{kSize, FieldKind::ShortText, kFields};

static_assert(kFieldCount == 11);
static_assert(isPackedShortText(kFields, kSize), "the certificate record must be packed and end at byte 2018");

QString fileName(); // "Archivio_Attestati.pro"
QString path();     // in the program folder

int indexOf(QLatin1StringView fieldName); // -1 when there is no such field

} // namespace CertificateRecord

// The eleven texts of one certificate, in the order of the table.
using CertificateValues = FieldTexts<CertificateRecord::kLayout, CertificateRecord::kFieldCount>;
