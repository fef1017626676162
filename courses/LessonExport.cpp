/*
 * Exports a course's lessons as an HTML table that spreadsheet programs open as an XLS sheet.
 * readRows scans the course file into rows of trimmed texts. writeTo streams the fixed opening, a
 * bold header row carrying each column's width, one row per lesson and the closing through
 * PieceWriter. writeFile wraps that in a QSaveFile, so a failed export leaves any earlier file as
 * it was.
 */
#include "courses/LessonExport.h"

#include "core/Cp1252.h"
#include "core/ProgramFolder.h"
#include "core/RecordScan.h"
#include "core/Text.h"

#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace LessonExport {
namespace {

// The file up to the first header cell, one piece per entry.
constexpr const char *kOpening[] = {
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
    "<x:Name>Archivio Lezioni Corso</x:Name>",
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
    "<body>",
    "<table x:str>",
    "<tr>",
};
// Closes what kOpening opened; the last row has already been closed by writeTo.
constexpr const char *kClosing[] = {"</table>", "</body>", "</html>"};

// Left open after "width=" so writeTo can append the column's width and the closing '>'.
constexpr char kHeaderCellStart[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kCellStart[] = "<td style=\"text-align: left;\">";
constexpr char kCellEnd[] = "</td>";
constexpr char kRowStart[] = "<tr>";
constexpr char kRowEnd[] = "</tr>";

// A linear search over kReferences; nullptr means the byte is written as itself.
const char *referenceFor(char c)
{
    for (const CharacterReference &r : kReferences)
        if (r.character == c)
            return r.reference;
    return nullptr;
}

// A cell's text as it goes into the file: trimmed, the markup characters and any line break inside
// it as character references, so the file stays one line.
void appendCell(QByteArray &out, QStringView text)
{
    // The same trimming rule as Text::trimmed, applied to the view without copying.
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.sliced(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    // Windows-1252 holds ASCII and 0xA0 to 0xFF at their own codes: a text of only those, and with
    // nothing to write as a reference, is copied character by character.
    enum : char { Plain, Reference, Encode };
    // Built once on first use. ASCII and 0xA0-0xFF stay Plain, and 0x80-0x9F needs Encode because
    // Windows-1252 puts other characters there. Each kReferences character is set to Reference
    // last, so it overrides any earlier mark.
    static const std::array<char, 256> kind = [] {
        std::array<char, 256> k{};
        for (int b = 0x80; b < 0xA0; ++b)
            k[size_t(b)] = Encode;
        for (const CharacterReference &r : kReferences)
            k[static_cast<unsigned char>(r.character)] = Reference;
        return k;
    }();
    // The enum order Plain < Reference < Encode lets std::max keep the strongest need. A cell of
    // only "é" (0xE9) stays Plain, while any "€" (0x20AC, above 0xFF) makes the whole cell Encode.
    char worst = Plain;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        worst = std::max(worst, u > 0xFF ? char(Encode) : kind[u]);
    }
    if (worst == Plain) {
        // The fast path: each character's code is its Windows-1252 byte, so the low byte is copied
        // straight into the buffer.
        const qsizetype at = out.size();
        out.resize(at + text.size());
        std::transform(text.begin(), text.end(), out.data() + at, [](QChar c) { return char(c.unicode()); });
        return;
    }
    // Only the Encode path converts; on the Reference path every character is already at most
    // 0xFF.
    const QByteArray bytes = worst == Encode ? Cp1252::encode(text) : QByteArray();
    const auto append = [&out](char c) {
        if (const char *reference = referenceFor(c))
            out.append(reference);
        else
            out.append(c);
    };
    // On the Encode path references are looked up on the encoded bytes, so they still replace
    // markup characters.
    if (worst == Encode) {
        for (const char c : bytes)
            append(c);
    } else {
        for (const QChar c : text)
            append(char(c.unicode()));
    }
}

// The pieces go one after the other into a buffer, which goes to the device a megabyte at a time.
class PieceWriter
{
public:
    // Reserving the chunk plus some slack means a piece that crosses the threshold rarely forces a
    // reallocation.
    explicit PieceWriter(QIODevice &device) : m_device(device) { m_buffer.reserve(kChunk + 4096); }

    void write(QByteArrayView piece)
    {
        put(piece);
        flushIfFull();
    }
    void writeCell(QStringView text)
    {
        put(kCellStart);
        appendCell(m_buffer, text);
        put(kCellEnd);
        flushIfFull();
    }
    // Writes what is left and reports whether every device write so far succeeded.
    bool finish()
    {
        flush();
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    // A flush happens once the buffer reaches this size, so the buffer can exceed it by the last
    // piece put.
    static constexpr qsizetype kChunk = 1 << 20;

    void put(QByteArrayView piece)
    {
        const qsizetype at = m_buffer.size();
        m_buffer.resize(at + piece.size());
        std::memcpy(m_buffer.data() + at, piece.data(), size_t(piece.size()));
    }

    void flushIfFull()
    {
        if (m_buffer.size() >= kChunk)
            flush();
    }
    void flush()
    {
        // After one failed write m_ok stays false and later buffers are dropped; the buffer is
        // still emptied so memory does not grow.
        if (m_ok && !m_buffer.isEmpty())
            m_ok = m_device.write(m_buffer) == m_buffer.size();
        m_buffer.truncate(0);
    }

    QIODevice &m_device;
    QByteArray m_buffer;
    bool m_ok = true;
};

} // namespace

QList<Row> readRows(const QString &coursePath)
{
    QList<Row> rows;
    try {
        // Column 0 of kColumns is left out, so row[0] holds the text of kColumns[1]. An
        // ArchiveError stops the scan but keeps the rows read before it.
        scanRecords(Text::trimmed(coursePath), LessonRecord::kLayout, [&rows](const Record &record, qint64) {
            Row row;
            for (int c = 1; c < kColumnCount; ++c)
                row[size_t(c - 1)] = Text::trimmed(record.get(LessonRecord::kFields[kColumns[c].field]));
            rows.append(std::move(row));
        });
    } catch (const ArchiveError &) {
        // The grid keeps what it received.
    }
    // An archive with no lessons, or one that fails before its first record, still gives the grid
    // kDesignRows blank rows.
    if (rows.isEmpty())
        rows.resize(kDesignRows);
    return rows;
}

bool writeTo(QIODevice &device, const QList<Row> &rows)
{
    PieceWriter out(device);
    for (const char *piece : kOpening)
        out.write(piece);
    for (int c = 1; c < kColumnCount; ++c) {
        out.write(kHeaderCellStart);
        out.write(QByteArray::number(kColumns[c].exportWidth));
        out.write(">");
        // Header texts are converted to Windows-1252 but, unlike cells, get no character
        // references.
        out.write(Cp1252::encode(QStringView(kColumns[c].header)));
        out.write(kCellEnd);
    }
    out.write(kRowEnd);
    for (const Row &row : rows) {
        out.write(kRowStart);
        for (const QString &cell : row)
            out.writeCell(cell);
        out.write(kRowEnd);
        // Checked once per row, so a failing device stops the export early instead of building the
        // remaining rows.
        if (!out.ok())
            return false;
    }
    for (const char *piece : kClosing)
        out.write(piece);
    return out.finish();
}

bool writeFile(const QString &path, const QList<Row> &rows)
{
    QSaveFile file(path);
    // The pieces come in chunks of a megabyte already.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (!writeTo(file, rows)) {
        // Discards the temporary file, so an existing export stays untouched.
        file.cancelWriting();
        return false;
    }
    // The target is replaced only here, and only when every write succeeded.
    return file.commit();
}

QString fileName() { return u"Archivio_Lezioni_Corso.xls"_s; }

QString filePath() { return ProgramFolder::path() + fileName(); }

// Quoted so a path with blanks stays one command; TMisc::urlFor drops the quotes again.
QString openCommand() { return u"\""_s + filePath() + u"\""_s; }

QString confirmExport()
{
    return u"L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
           u"presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"_s;
}

QString confirmOpen()
{
    return u"Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?"_s;
}

QString failure()
{
    return u"Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non "
           u"sia già aperto."_s;
}

HelpTopic helpTopic()
{
    return {u"Esportazione archivio lezioni in Microsoft Excel"_s, {
        u"Il pulsante Esporta archivio trasferisce l'archivio delle lezioni del corso in un foglio di "
        u"lavoro di Microsoft Excel, che si può aprire con qualsiasi programma in grado di gestire i file "
        u"XLS (per esempio Open Office, Libre Office o Microsoft Office)."_s,
        u"Dopo aver aperto la finestra con la griglia dei dati, fare clic sull'icona di Excel: il programma "
        u"crea all'istante un file XLS con le schede dell'archivio, che si può aprire subito rispondendo "
        u"sì alla domanda che compare."_s,
        u"A questo punto basta salvare il file sul proprio disco con il nome che si preferisce."_s,
    }};
}

} // namespace LessonExport
