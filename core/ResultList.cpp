#include "core/ResultList.h"

#include "core/Cp1252.h"
#include "core/FieldBytes.h"
#include "core/ParallelRecordScan.h"

#include <cstring>

#include <algorithm>
#include <array>

namespace ResultList {

LineFormat::LineFormat(const RecordLayout &layout, std::span<const Column> columns)
    : m_kind(layout.kind()), m_recordSize(layout.size())
{
    m_parts.reserve(columns.size());
    for (const Column &c : columns)
        m_parts.push_back({QStringView(c.label), &layout.field(QLatin1StringView(c.field)), c.width});
}

namespace {

QByteArrayView trimmedBytes(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= 32)
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
        bytes.chop(1);
    return bytes;
}

} // namespace

// One code-page byte is one character, so cutting the bytes cuts the text.
QString LineFormat::build(const Record &record) const
{
    return build(record.bytes().constData());
}

QString LineFormat::build(const char *record) const
{
    const auto kept = [&](const Part &p) {
        // A zero-terminated field is stored untrimmed; its column shows it trimmed all the same.
        const QByteArrayView text = trimmedBytes(FieldBytes::text(m_kind, record, *p.field));
        return p.width == kRest ? text : text.first(std::min<qsizetype>(text.size(), p.width));
    };
    qsizetype length = 0;
    for (const Part &p : m_parts)
        length += p.label.size() + (p.width == kRest ? kept(p).size() : p.width);
    QString line(length, Qt::Uninitialized);
    QChar *out = line.data();
    for (const Part &p : m_parts) {
        out = std::copy(p.label.begin(), p.label.end(), out);
        const QByteArrayView text = kept(p);
        Cp1252::decodeInto(text, out);
        out += text.size();
        if (p.width != kRest)
            out = std::fill_n(out, p.width - text.size(), QChar(u' '));
    }
    return line;
}

qsizetype LineFormat::fixedWidth() const
{
    qsizetype width = 0;
    for (const Part &p : m_parts)
        width += p.label.size() + (p.width == kRest ? 0 : p.width);
    return width;
}

namespace {
inline char16_t folded(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}
} // namespace

bool lessFolded(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = folded(a[i].unicode());
        const char16_t y = folded(b[i].unicode());
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

namespace {
// The first 16 characters of a line, folded, four to a number with the first one highest, and
// zeros after the end of a shorter line: keys that differ order their lines as lessFolded does, and
// only lines with equal keys need the whole comparison.
using PrefixKey = std::array<quint64, 4>;

PrefixKey prefixKey(QStringView line)
{
    PrefixKey key{};
    const qsizetype n = std::min<qsizetype>(line.size(), 16);
    for (qsizetype i = 0; i < n; ++i)
        key[size_t(i / 4)] |= quint64(folded(line[i].unicode())) << (48 - 16 * (i % 4));
    return key;
}
} // namespace

void sortFolded(QStringList &lines)
{
    struct Keyed {
        PrefixKey key;
        qsizetype index;
    };
    std::vector<Keyed> order(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        order[size_t(i)] = {prefixKey(lines[i]), i};
    std::stable_sort(order.begin(), order.end(), [&lines](const Keyed &a, const Keyed &b) {
        if (a.key != b.key)
            return a.key < b.key;
        return lessFolded(lines[a.index], lines[b.index]);
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const Keyed &k : order)
        sorted.append(std::move(lines[k.index]));
    lines = std::move(sorted);
}

QStringList matchingLines(const QString &path, const LineFormat &format,
                          const std::function<bool(const char *record)> &matches)
{
    // One part per worker, joined in worker order: file order.
    std::vector<QStringList> parts(static_cast<size_t>(ParallelRecordScan::maxWorkers()));
    ParallelRecordScan::scan(path, format.recordSize(), [&](int worker, const char *record, qint64) {
        if (matches(record))
            parts[size_t(worker)].append(format.build(record));
    });
    QStringList lines = std::move(parts[0]);
    for (size_t w = 1; w < parts.size(); ++w)
        lines.append(std::move(parts[w]));
    return lines;
}

} // namespace ResultList
