#pragma once

#include "core/HelpTexts.h"
#include "courses/LessonRecord.h"

#include <QList>
#include <QString>

#include <array>
#include <iterator>

class QIODevice;

// The spreadsheet export of a course: the grid that shows every lesson, and the file
// "Archivio_Lezioni_Corso.xls" in the program folder, an HTML table with the office spreadsheet
// markup, written in Windows-1252 as one line.
namespace LessonExport {

// The grid's columns. Column 0 is the record number; the others show a lesson field, trimmed,
// and are the cells of the export file (under `exportWidth`). Edits change only the export.
struct Column {
    const char16_t *name;
    const char16_t *header;
    int gridWidth;
    bool readOnly;
    int field;         // LessonRecord::FieldIndex, or -1 for the record number
    int exportWidth;   // 0 for the record number, which is not exported
};
inline constexpr Column kColumns[] = {
    {u"colNum", u"N.", 60, true, -1, 0},
    {u"colTipo", u"Tipo lezione", 250, false, LessonRecord::Tipo, 300},
    {u"colData", u"Data lezione", 160, true, LessonRecord::Data, 180},
    {u"colOraInizio", u"Ora inizio", 140, false, LessonRecord::OraInizio, 160},
    {u"colOraFine", u"Ora fine", 140, true, LessonRecord::OraFine, 160},
    {u"colIstruttore", u"Istruttore", 220, false, LessonRecord::Istruttore, 300},
    {u"colTotale", u"Totale presenti", 140, true, LessonRecord::Totale, 180},
    {u"colLocation", u"Location", 250, false, LessonRecord::Location, 300},
    {u"colNote", u"Note", 350, false, LessonRecord::Note, 400},
    {u"colConfermata", u"Confermata", 140, true, LessonRecord::Confermata, 180},
};
inline constexpr int kColumnCount = int(std::size(kColumns));
inline constexpr int kCellCount = kColumnCount - 1;
// The rows the grid shows for a course without lessons.
inline constexpr int kDesignRows = 10;

// The characters a cell's text cannot carry as they are, and what the file holds instead.
struct CharacterReference {
    char character;
    const char *reference;
};
inline constexpr CharacterReference kReferences[] = {
    {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'\r', "&#13;"}, {'\n', "&#10;"},
};

// The texts of grid columns 1 to 9 of one row.
using Row = std::array<QString, kCellCount>;

// One row per lesson of the course file, in record order, each field trimmed; ten empty rows when
// the course has no lesson. A failing file leaves what was read so far (or the ten empty rows),
// without a message.
QList<Row> readRows(const QString &coursePath);

// The whole file, piece after piece, every cell trimmed, with &, < and > written as &amp;, &lt;
// and &gt; (and a line break inside a cell as &#13; and &#10;). Returns false as soon as the
// device refuses a write.
bool writeTo(QIODevice &device, const QList<Row> &rows);
// Replaces the file at `path` with the export, all at once: a failure leaves any earlier export
// untouched. Returns false on failure.
bool writeFile(const QString &path, const QList<Row> &rows);

QString fileName();     // "Archivio_Lezioni_Corso.xls"
QString filePath();     // in the program folder
// What TMisc.Open is handed: the file path between double quotes.
QString openCommand();

QString confirmExport();   // asked before writing (Yes/No)
QString confirmOpen();     // asked after writing (Yes/No)
QString failure();         // plain box

// The help window of the export window.
HelpTopic helpTopic();

} // namespace LessonExport
