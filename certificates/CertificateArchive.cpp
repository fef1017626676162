/*
 * Carries out the certificate workspace's actions by handing CertificateRecord's path and layout
 * to the shared saveToArchive and browseArchive, then pairing the record shown with its logo from
 * kLogoFiles, keyed by record number. The logo is read or written only after the archive call has
 * returned. The required-text check and the reset texts come from two local tables, kRequired and
 * kDefaults.
 */
#include "certificates/CertificateArchive.h"

#include "certificates/LogoFile.h"
#include "core/PositionLabel.h"

using namespace Qt::StringLiterals;

namespace CertificateArchive {
namespace {

constexpr MandatoryField kRequired[] = {
    {"DenominazioneEnte", u"Attenzione: per salvare la scheda è necessario indicare la denominazione dell'Ente che conferisce l'attestato."},
    {"RecapitiEnte", u"Attenzione: per salvare la scheda è necessario indicare i recapiti dell'Ente che conferisce l'attestato."},
    {"NomeAttestato", u"Attenzione: per salvare la scheda è necessario indicare il nome dell'attestato."},
    {"NomeIntestatario", u"Attenzione: per salvare la scheda è necessario indicare il nome dell'intestatario dell'attestato."},
    {"DatiIntestatario", u"Attenzione: per salvare la scheda è necessario indicare i dati identificativi dell'intestatario dell'attestato."},
    {"Data", u"Attenzione: per salvare la scheda è necessario indicare la data di conferimento dell'attestato."},
    {"Firma01", u"Attenzione: per salvare la scheda è necessario indicare il nome del primo sottoscrittore dell'attestato."},
    {"Firma02", u"Attenzione: per salvare la scheda è necessario indicare il nome del secondo sottoscrittore dell'attestato."},
};

constexpr const char16_t *kDefaults[CertificateRecord::kTextCount] = {
    u"DENOMINAZIONE ENTE",
    u"Recapiti Ente",
    u"NOME ATTESTATO",
    u"Nome intestatario attestato",
    u"Altri dati intestatario",
    u"Informazioni aggiuntive (rigo 1)",
    u"Informazioni aggiuntive (rigo 2)",
    u"gg/mm/aaaa",
    u"Nome di chi firma",
    u"Nome di chi firma",
};

} // namespace

Outcome open()
{
    // Opening reuses the Last arrow with an empty label; an empty archive or any failure turns
    // into a default Outcome with no `shown`, and the arrow's message is cleared so opening shows
    // none.
    Outcome out = go(RecordBrowse::Arrow::Last, u""_s);
    if (out.failed || !out.shown)
        return Outcome{};
    out.message.clear();
    return out;
}

Outcome save(QStringView label, const CertificateValues &values, const QImage &logo, const RecordVersion &loaded)
{
    Outcome out = saveToArchive(CertificateRecord::path(), CertificateRecord::kLayout, values, label, loaded,
                                insertedMessage(), updatedMessage());
    if (out.changedElsewhere) {
        // The other version's Outcome is held as const behind a shared pointer, so its logo is
        // added to a copy that then replaces it.
        Outcome other = *out.changedElsewhere;
        other.picture = kLogoFiles.read(other.shown->number);
        out.changedElsewhere = std::make_shared<const Outcome>(std::move(other));
        return out;
    }
    if (out.failed)
        return out;
    // The record number comes from the label the save returns: if it cannot be parsed or the logo
    // write fails, the picture is nulled and the save still counts as done.
    const std::optional<qint64> number = PositionLabel::number(out.label);
    if (!number || !kLogoFiles.write(*number, logo))
        out.picture = QImage();
    return out;
}

Outcome go(RecordBrowse::Arrow arrow, QStringView label)
{
    Outcome out = browseArchive<CertificateValues>(arrow, CertificateRecord::path(), CertificateRecord::kLayout, label);
    // The logo is read only when a record is shown and the arrow did not fail.
    if (out.shown && !out.failed)
        out.picture = kLogoFiles.read(out.shown->number);
    return out;
}

std::optional<MissingField> missingRequired(const CertificateValues &values)
{
    return firstMissing(kRequired, [&values](QLatin1StringView field) { return values[field]; });
}

CertificateValues defaults()
{
    CertificateValues values;
    // kDefaults is sized by kTextCount, so each text slot gets its default in field order.
    for (int i = 0; i < CertificateRecord::kTextCount; ++i)
        values.texts[size_t(i)] = QString::fromUtf16(kDefaults[i]);
    return values;
}

QString emptyArchiveMessage() { return SaveMessages::emptyArchive(); }

QString insertedMessage() { return u"L'attestato corrente è stato inserito in archivio."_s; }

QString updatedMessage()
{
    return u"Le modifiche apportate all'attestato corrente sono state salvate in archivio."_s;
}

} // namespace CertificateArchive
