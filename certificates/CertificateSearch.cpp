/*
 * Turns certificate records into fixed-width search lines and maps picked lines back to their
 * records. resultLine formats through one column table and hasHolder drops records with a blank
 * holder. lines, recordForLine and recordsForLines each read the archive at
 * CertificateRecord::path(). recordsForLines pairs repeated lines with records in file order.
 */
#include "certificates/CertificateSearch.h"

#include "certificates/CertificateRecord.h"
#include "core/QuickFind.h"
#include "core/ResultList.h"
#include "core/Text.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace CertificateSearch {
namespace {

// The label texts take 32 characters and the widths 30+30+10+30 take 100, which gives the 132
// fixed characters; the last column takes whatever Firma02 holds.
constexpr ResultList::Column kLineColumns[] = {
    {u"", "NomeIntestatario", 30},
    {u"  ", "DatiIntestatario", 30},
    {u"  Data: ", "Data", 10},
    {u"  Firma 1: ", "Firma01", 30},
    {u"  Firma 2: ", "Firma02", ResultList::kRest},
};

const ResultList::LineFormat kLineFormat(CertificateRecord::kLayout, kLineColumns);

const Field &holderField()
{
    // Looked up once, on first use; the reference then stays bound to the field inside the
    // constant layout.
    static const Field &field = CertificateRecord::kLayout.field(QLatin1StringView("NomeIntestatario"));
    return field;
}

} // namespace

QString resultLine(const Record &record)
{
    return kLineFormat.build(record);
}

namespace {

// Windows-1252 keeps the codes up to 32 in place, so the stored bytes tell a blank field.
bool hasHolder(const char *record)
{
    const Field &field = holderField();
    const char *stored = record + field.offset;
    // The first stored byte is the text length, capped at the capacity: a length byte of 255 in
    // this 250-byte field reads 250 bytes.
    const int length = std::min<int>(static_cast<unsigned char>(stored[0]), field.capacity);
    for (int i = 1; i <= length; ++i)
        if (static_cast<unsigned char>(stored[i]) > 32)
            return true;
    return false;
}

} // namespace

bool hasHolder(const Record &record)
{
    return hasHolder(record.bytes().constData());
}

QStringList lines()
{
    QStringList listed;
    try {
        listed = ResultList::sortedMatchingLines(CertificateRecord::path(), kLineFormat,
                                                 [](const char *record) { return hasHolder(record); });
    } catch (const ArchiveError &) {
        // An archive that cannot be read lists nothing; the failure is in the log.
    }
    return listed;
}

bool recordForLine(QStringView line, LineMatch &found)
{
    const QList<LineMatch> matches =
        recordsWithLine(CertificateRecord::path(), CertificateRecord::kLayout, line, resultLine);
    if (matches.isEmpty())
        return false;
    // The last match is taken; with no match, the caller's `found` is left as it was.
    found = matches.last();
    return true;
}

QStringList linesToPrint(const QStringList &listed, QStringView typed)
{
    if (typed.isEmpty())
        return listed;
    const QString folded = Text::lowerAscii(typed);
    QStringList chosen;
    for (const QString &line : listed)
        if (QuickFind::lineContains(line, folded))
            chosen.append(line);
    return chosen;
}

QList<LineMatch> recordsForLines(const QStringList &lines)
{
    // Each wanted line, trimmed, with the records found for it so far, in file order.
    QHash<QString, QList<LineMatch>> found;
    for (const QString &line : lines)
        found.insert(Text::trimmed(line), {});
    scanRecords(CertificateRecord::path(), CertificateRecord::kLayout, [&](const Record &record, qint64 number) {
        if (!hasHolder(record))
            return;
        // Both sides are compared trimmed, so the padding of a wanted line does not stop a match.
        const auto it = found.find(Text::trimmed(resultLine(record)));
        if (it != found.end())
            it->append({number, record});
    });
    QList<LineMatch> records;
    // Counts, per trimmed line, the records already handed out. The second of two equal lines gets
    // the second record found for it, and a third gets nothing when only two exist.
    QHash<QString, qsizetype> used;
    for (const QString &line : lines) {
        const QString key = Text::trimmed(line);
        const QList<LineMatch> &candidates = found[key];
        qsizetype &next = used[key];
        if (next < candidates.size())
            records.append(candidates[next++]);
    }
    return records;
}

QString printTitle() { return u"Riepilogo attestati in archivio"_s; }

} // namespace CertificateSearch
