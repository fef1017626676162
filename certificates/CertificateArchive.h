#pragma once

#include "certificates/CertificateRecord.h"
#include "core/ArchiveOutcome.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <optional>

// The actions of the certificate workspace on "Archivio_Attestati.pro": open, save and the four
// arrows. Each one opens the archive (created empty when missing), does its one read or write and
// closes it; nothing stays open between actions. The workspace passes the text of its position
// label and applies the outcome as core/ArchiveOutcome.h tells: the ten texts go into their
// labels, the border identifier into txtBordo (and its picture on screen only when the identifier
// is one of the catalogue), the picture into the logo box.
namespace CertificateArchive {

// The picture is the certificate's logo: read once the archive is closed after an arrow, or null
// when a save could not write it.
using Outcome = ArchiveOutcome<CertificateValues>;

// Opening the workspace: the last certificate with its logo, or, on an empty archive or any
// failure, nothing (`shown` absent): the workspace then resets to the defaults, with no message.
Outcome open();

// Saves the eleven texts (each stored trimmed and cut to its capacity) as record k when the label
// holds k, or appends them when the label is empty; then writes `logo` (the logo box's picture,
// the placeholder included) as that record's logo file. A logo that cannot be written comes back
// as a null `picture`, silently. An update writes only while record k is still `loaded` (see
// changedElsewhere, which carries the other version's logo); without it, the default, every
// update finds the record changed. Check the required texts first (missingRequired).
Outcome save(QStringView label, const CertificateValues &values, const QImage &logo, const RecordVersion &loaded = {});

// First, last, next or previous certificate from the one the label shows (see RecordBrowse).
Outcome go(RecordBrowse::Arrow arrow, QStringView label);

// The first required text (DenominazioneEnte, RecapitiEnte, NomeAttestato, NomeIntestatario,
// DatiIntestatario, Data, Firma01, Firma02, in this order) that is empty after trimming, with its
// warning. Only emptiness is checked: the default texts pass.
std::optional<MissingField> missingRequired(const CertificateValues &values);

// The texts of a reset mock-up; the border identifier is left empty, since a reset keeps the
// border on screen.
CertificateValues defaults();

QString emptyArchiveMessage(); // "L'archivio non contiene nessuna scheda."
QString insertedMessage();     // "L'attestato corrente è stato inserito in archivio."
QString updatedMessage();      // "Le modifiche apportate all'attestato corrente sono state ..."

} // namespace CertificateArchive
