/*
 * Saves the record on screen under an exclusive lock. A new-record label appends it; otherwise
 * record k is overwritten, but only while its stored version still matches the one loaded. Any
 * ArchiveError sets failed and keeps the label as last assigned. Also holds the save messages and
 * firstMissing, which checks mandatory fields before a save.
 */
#include "core/RecordSave.h"

#include "core/PositionLabel.h"
#include "core/RecordFile.h"
#include "core/Text.h"

using namespace Qt::StringLiterals;

namespace SaveMessages {

QString inserted() { return u"La scheda corrente è stata inserita in archivio."_s; }

QString updated() { return u"Le modifiche apportate alla scheda corrente sono state salvate in archivio."_s; }

QString emptyArchive() { return u"L'archivio non contiene nessuna scheda."_s; }

QString changedElsewhere()
{
    return u"Attenzione: la scheda è stata modificata da un'altra postazione dopo che è stata aperta.\n\r\n\r"
           u"Sovrascriverla con i dati presenti sullo schermo, oppure visualizzare la versione salvata "
           u"dall'altra postazione (i dati sullo schermo andranno persi)?"_s;
}

} // namespace SaveMessages

QStringList changedElsewhereButtons()
{
    return {u"Sovrascrivi"_s, u"Mostra l'altra versione"_s, u"Annulla"_s};
}

QString SaveResult::successMessage() const
{
    return inserted ? SaveMessages::inserted() : SaveMessages::updated();
}

SaveResult saveRecord(const QString &path, const Record &record, QStringView label, const RecordVersion &loaded)
{
    SaveResult result{label.toString()};
    try {
        RecordFile file(path, record.layout().size(), RecordFile::Access::Write);
        if (PositionLabel::isNewRecord(label)) {
            result.inserted = true;
            // append returns position(), the one-based number of the new record, so the label
            // shows it even if the close below fails.
            result.label = PositionLabel::text(file.append(record.bytes()));
        } else {
            const std::optional<qint64> k = PositionLabel::number(label);
            // Only a record that exists is updated: writing past the end would leave a gap of
            // empty records behind.
            if (!k || *k < 1 || *k > file.count())
                throw ArchiveError(u"no such record in the position label"_s);
            Record stored(record.layout());
            // Index k - 1 because the label is one-based: label "4" reads and writes index 3.
            file.read(*k - 1, stored.bytes());
            // A default loaded version has an empty digest and never equals a computed one, so an
            // update from an unknown version always stops here.
            if (RecordVersion(stored) != loaded) {
                file.close();
                result.changedElsewhere = stored;
                return result;
            }
            file.write(*k - 1, record.bytes());
            result.label = PositionLabel::text(file.position());
        }
        file.close();
        // Built from the record's field texts as they load, so it matches the version the next
        // save reads back from this record.
        result.written = RecordVersion(record);
    } catch (const ArchiveError &) {
        result.failed = true;
    }
    return result;
}

std::optional<MissingField> firstMissing(std::span<const MandatoryField> rules,
                                         const std::function<QString(QLatin1StringView)> &textOf)
{
    for (const MandatoryField &rule : rules) {
        const QLatin1StringView field(rule.field);
        if (Text::trimmed(textOf(field)).isEmpty())
            return MissingField{field.toString(), QString::fromUtf16(rule.message)};
    }
    return std::nullopt;
}
