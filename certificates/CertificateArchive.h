#pragma once

#include "certificates/CertificateRecord.h"
#include "core/RecordBrowse.h"
#include "core/RecordSave.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <optional>

// The actions of the certificate workspace on "Archivio_Attestati.pro": open, save and the four
// arrows. Each one opens the archive (created empty when missing), does its one read
// or write and closes it; nothing stays open between actions.
//
// The workspace passes the text of its position label and applies an Outcome in this order:
//   1. put `shown` (if any) on screen: the ten texts into their labels, the border identifier into
//      txtBordo, and the border picture only when the identifier is one of the catalogue;
//   2. write `label` into the position label;
//   3. if `logo` holds a value, put it into the logo box, or the placeholder logo when it is null;
//   4. if `failed`, show the archive access message; otherwise show `message`, if any, as
//      information.
// A failure never undoes what came before it.
namespace CertificateArchive {

struct ShownCertificate {
    qint64 number = 0;
    CertificateValues values; // trimmed, as stored
};

struct Outcome {
    enum class Message { None, EmptyArchive, Inserted, Updated };

    QString label; // the position label's text afterwards (the input when untouched)
    std::optional<ShownCertificate> shown;
    // The logo to show. Absent: the logo box keeps its picture. Null: show the placeholder (a
    // missing or unreadable logo file, or a logo that could not be written).
    std::optional<QImage> logo;
    Message message = Message::None;
    bool failed = false;

    QString messageText() const; // empty for Message::None
};

// Opening the workspace: the last certificate with its logo, or, on an empty archive or any
// failure, nothing (`shown` absent): the workspace then resets to the defaults, with no message.
Outcome open();

// Saves the eleven texts (each stored trimmed and cut to its capacity) as record k when the label
// holds k, or appends them when the label is empty; then writes `logo` (the logo box's picture,
// the placeholder included) as that record's logo file. A logo that cannot be written comes back
// as a null `logo`, silently. Check the required texts first (missingRequired).
Outcome save(QStringView label, const CertificateValues &values, const QImage &logo);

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
