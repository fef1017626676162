#pragma once

#include "core/RecordScan.h"
#include "students/StudentRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <iterator>

// The trainee search: up to ten filters over the archive, the matching trainees as fixed-width
// result lines, and the way back from a picked line to its records.
namespace StudentSearch {

// The ten filters, in the order of the filter panel (and of its Enter ring). Each one searches the
// trainee field of its name.
struct Filter {
    const char *field;
    const char16_t *caption;
};
inline constexpr Filter kFilters[] = {
    {"Studente", u"Cognome e nome:"},
    {"DataNasc", u"Data di nascita (gg/mm/aaaa):"},
    {"Cittadinanza", u"Cittadinanza:"},
    {"LuogoNasc", u"Luogo di nascita:"},
    {"CodFisc", u"Codice fiscale:"},
    {"Studio", u"Titolo di studio:"},
    {"Corso", u"Corso:"},
    {"Classe", u"Classe:"},
    {"DataEsame", u"Data esame:"},
    {"Note", u"Note:"},
};
inline constexpr int kFilterCount = int(std::size(kFilters));

// The filter texts as typed, in the order of kFilters.
using FilterTexts = std::array<QString, kFilterCount>;

// A compiled set of filters. A filter is active when its text, trimmed, is not empty. A record
// matches when the text of every active filter, with the letters A-Z folded (and not trimmed),
// occurs somewhere in its field, folded the same way. With no active filter every record matches.
class Matcher
{
public:
    explicit Matcher(const FilterTexts &texts);
    int activeCount() const { return int(m_active.size()); }
    bool matches(const Record &record) const;
    bool matches(const char *record) const; // the bytes of a trainee record

private:
    struct Active {
        const Field *field;
        QString folded;
        QByteArray bytes; // the folded text in Windows-1252, for matching without decoding
        bool encodable;   // false: the text holds a character no record can hold
    };
    QList<Active> m_active;
};

// The result line of a trainee: Studente 30, "  CF: ", CodFisc 16, "  Corso: ", Corso 30,
// "  Classe: ", Classe 16, "  Esame: ", DataEsame 10, "  Esito: ", Esito as it is.
QString resultLine(const Record &record);

// Cerca: the result lines of the matching trainees, in A-Z-folded order, as the sorted list shows
// them. Reads the whole archive in one action. Throws ArchiveError (shown in a plain box).
QStringList search(const FilterTexts &filters);
// The same lines in file order, unsorted. The archive is read by every core at once.
QStringList matchingLines(const FilterTexts &filters);

// The count line: "Il presente riepilogo contiene " + count + " schede".
QString countText(qsizetype lineCount);

// Double click: every record whose result line equals the picked line (both trimmed), in file
// order. Mode "studenti" shows each one in turn, so the last one stays on screen (its values,
// its number in the position label, its photo); mode "corsi" adds every one to the participants.
// Throws ArchiveError: the window then closes without a message.
QList<LineMatch> recordsForLine(QStringView line);

// Mode "corsi": a trainee as one participant entry, the trimmed name, " (cel. ", the trimmed
// mobile number and ")".
QString participantEntry(const StudentValues &trainee);

// The participants text after adding one entry: the entry becomes the whole text when the trimmed
// text is empty, and otherwise follows the trimmed text after a line break (CR LF).
QString addParticipant(QStringView participants, const QString &entry);
inline QString addParticipant(QStringView participants, const StudentValues &trainee)
{
    return addParticipant(participants, participantEntry(trainee));
}


QString printTitle(); // "Riepilogo schede iscritti in archivio"

} // namespace StudentSearch
