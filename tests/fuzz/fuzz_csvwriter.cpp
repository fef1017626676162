#include "core/CsvWriter.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

using namespace Qt::StringLiterals;

namespace {

// A strict reader of what the writer promises: RFC 4180 with ";", rows ended by CR LF, quotes
// only around a whole cell. Nothing when the bytes break those rules.
std::optional<QList<QByteArrayList>> readBack(QByteArrayView file)
{
    QList<QByteArrayList> rows;
    QByteArrayList row;
    QByteArray cell;
    qsizetype i = 0;
    while (i < file.size()) {
        if (file[i] == Csv::kQuote) {
            for (++i;; ++i) {
                if (i >= file.size())
                    return std::nullopt;
                if (file[i] == Csv::kQuote) {
                    if (i + 1 < file.size() && file[i + 1] == Csv::kQuote) {
                        cell += Csv::kQuote;
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += file[i];
            }
        } else {
            while (i < file.size() && file[i] != Csv::kSeparator && file[i] != '\r' && file[i] != '\n') {
                if (file[i] == Csv::kQuote)
                    return std::nullopt;
                cell += file[i++];
            }
        }
        if (i < file.size() && file[i] == Csv::kSeparator) {
            row << cell;
            cell.clear();
            ++i;
        } else if (file.sliced(i).startsWith(Csv::kRowEnd)) {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (!row.isEmpty() || !cell.isEmpty())
        return std::nullopt;
    return rows;
}

} // namespace

// Input: a table of a few rows of any texts. Properties: the file is the byte order mark and then
// a table a strict RFC 4180 reader takes back row for row and cell for cell, each cell the text in
// UTF-8 (a row without cells reads as one empty cell); a cell and a row alone are written as in
// the file; an unquoted cell holds no quote, separator, comma, tab or line break.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    QList<QStringList> table(input.ConsumeIntegralInRange<int>(0, 8));
    for (QStringList &row : table) {
        row.resize(input.ConsumeIntegralInRange<int>(0, 6));
        for (QString &cell : row)
            cell = FuzzSupport::text(input, 60);
    }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Csv::Writer writer(buffer);
    QByteArray rowsAlone;
    for (const QStringList &row : table) {
        FUZZ_CHECK(writer.writeRow(row));
        rowsAlone += Csv::row(row);
    }
    FUZZ_CHECK(writer.finish());
    const QByteArray file = buffer.data();
    FUZZ_CHECK(file.startsWith(Csv::kByteOrderMark));
    const QByteArrayView body = QByteArrayView(file).sliced(3);
    FUZZ_CHECK(body == rowsAlone);

    const auto rows = readBack(body);
    FUZZ_CHECK(rows.has_value());
    FUZZ_CHECK(rows->size() == table.size());
    for (qsizetype r = 0; r < table.size(); ++r) {
        QByteArrayList expected;
        for (const QString &cell : table[r])
            expected << cell.toUtf8();
        if (expected.isEmpty())
            expected << QByteArray();
        FUZZ_CHECK2(rows->at(r) == expected, u"row %1"_s.arg(r));
        for (const QString &cell : table[r]) {
            const QByteArray written = Csv::cell(cell);
            if (!written.startsWith(Csv::kQuote))
                FUZZ_CHECK2(written.indexOf('"') < 0 && written.indexOf(';') < 0 && written.indexOf(',') < 0
                                && written.indexOf('\t') < 0 && written.indexOf('\r') < 0
                                && written.indexOf('\n') < 0,
                            cell);
        }
    }
    return 0;
}
