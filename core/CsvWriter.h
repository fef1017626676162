#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QStringView>

class QIODevice;

// Tables written as CSV files that Italian spreadsheets open as they are: UTF-8 with a byte order
// mark (so accents survive without an import question), cells separated by ";" (the comma is the
// decimal separator there), rows ended by CR LF, and quoting as RFC 4180 gives it.
namespace Csv {

inline constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
inline constexpr char kSeparator = ';';
inline constexpr char kQuote = '"';
inline constexpr char kRowEnd[] = "\r\n";

// One cell as the file holds it: the text in UTF-8, between quotes (a quote inside doubled) when
// it holds a quote, a line break, a tab, the separator or a comma. The comma and the tab are
// quoted too, so a spreadsheet told to split on them as well still sees one cell.
QByteArray cell(QStringView text);
// One row: its cells joined by the separator, then the row end.
QByteArray row(const QStringList &cells);

// Writes a table row by row to a device, the byte order mark first. Rows collect in a buffer that
// goes to the device in large pieces; `finish` writes what is left.
class Writer
{
public:
    explicit Writer(QIODevice &device);
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // False once the device has refused a write; later rows are then dropped.
    bool writeRow(const QStringList &cells);
    bool finish();

private:
    bool flush();

    QIODevice &m_device;
    QByteArray m_buffer;
    bool m_ok = true;
};

// Replaces the file at `path` with the table, all at once and on the disk: a failure leaves an
// earlier file at `path` as it was. False, logged, on failure.
bool writeFile(const QString &path, const QList<QStringList> &rows);

} // namespace Csv
