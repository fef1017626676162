#include "courses/LessonExport.h"

#include "core/Cp1252.h"
#include "core/ProgramFolder.h"
#include "core/Text.h"
#include "students/RecordScan.h"

#include <QSaveFile>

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
constexpr const char *kClosing[] = {"</table>", "</body>", "</html>"};

constexpr char kHeaderCellStart[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kCellStart[] = "<td style=\"text-align: left;\">";
constexpr char kCellEnd[] = "</td>";
constexpr char kRowStart[] = "<tr>";
constexpr char kRowEnd[] = "</tr>";

const char *referenceFor(char c)
{
    for (const CharacterReference &r : kReferences)
        if (r.character == c)
            return r.reference;
    return nullptr;
}

// A cell's text as it goes into the file: trimmed, the markup characters and any line break inside
// it as character references, so the file stays one line.
QByteArray cellBytes(QStringView text)
{
    const QByteArray bytes = Cp1252::encode(Text::trimmed(text));
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        if (const char *reference = referenceFor(c))
            out += reference;
        else
            out += c;
    }
    return out;
}

class PieceWriter
{
public:
    explicit PieceWriter(QIODevice &device) : m_device(device) {}
    void write(QByteArrayView piece)
    {
        if (m_ok)
            m_ok = m_device.write(piece.data(), piece.size()) == piece.size();
    }
    bool ok() const { return m_ok; }

private:
    QIODevice &m_device;
    bool m_ok = true;
};

} // namespace

QList<Row> readRows(const QString &coursePath)
{
    QList<Row> rows;
    try {
        scanRecords(Text::trimmed(coursePath), LessonRecord::kLayout, [&rows](const Record &record, int) {
            Row row;
            for (int c = 1; c < kColumnCount; ++c)
                row[size_t(c - 1)] = Text::trimmed(record.get(LessonRecord::kFields[kColumns[c].field]));
            rows.append(std::move(row));
        });
    } catch (const ArchiveError &) {
        // The grid keeps what it received.
    }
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
        out.write(Cp1252::encode(QStringView(kColumns[c].header)));
        out.write(kCellEnd);
    }
    out.write(kRowEnd);
    for (const Row &row : rows) {
        out.write(kRowStart);
        for (const QString &cell : row) {
            out.write(kCellStart);
            out.write(cellBytes(cell));
            out.write(kCellEnd);
        }
        out.write(kRowEnd);
        if (!out.ok())
            return false;
    }
    for (const char *piece : kClosing)
        out.write(piece);
    return out.ok();
}

bool writeFile(const QString &path, const QList<Row> &rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeTo(file, rows)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString fileName() { return u"Archivio_Lezioni_Corso.xls"_s; }

QString filePath() { return ProgramFolder::path() + fileName(); }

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
