#include "core/Cp1252.h"
#include "core/Text.h"
#include "courses/LessonExport.h"
#include "courses/LessonExportReadBack.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

using namespace Qt::StringLiterals;

// Input: the lesson texts of a few grid rows, each cell the bytes of a stored field (a field never
// holds a zero byte). Property: the export is one line, and reading its table back gives the
// header row and then every cell as the grid held it, trimmed, whatever the texts hold (markup,
// references typed literally, line breaks, any byte of the code page).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    QList<LessonExport::Row> rows(input.ConsumeIntegralInRange<int>(0, 6));
    for (LessonExport::Row &row : rows)
        for (QString &cell : row) {
            QByteArray bytes = QByteArray::fromStdString(input.ConsumeRandomLengthString(200));
            bytes.replace('\0', "");
            cell = Cp1252::decode(bytes);
        }

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(LessonExport::writeTo(buffer, rows));
    const QByteArray file = buffer.data();
    FUZZ_CHECK(!file.contains('\n') && !file.contains('\r'));

    const auto table = LessonExport::readBackTable(file);
    FUZZ_CHECK(table.has_value());
    FUZZ_CHECK(table->size() == rows.size() + 1);
    QStringList header;
    for (int c = 1; c < LessonExport::kColumnCount; ++c)
        header << QString::fromUtf16(LessonExport::kColumns[c].header);
    FUZZ_CHECK(table->at(0) == header);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList &cells = table->at(r + 1);
        FUZZ_CHECK(cells.size() == LessonExport::kCellCount);
        for (int c = 0; c < LessonExport::kCellCount; ++c)
            FUZZ_CHECK2(cells[c] == Text::trimmed(rows[r][size_t(c)]),
                        u"row %1 cell %2: [%3] came back as [%4]"_s.arg(r).arg(c).arg(rows[r][size_t(c)], cells[c]));
    }
    return 0;
}
