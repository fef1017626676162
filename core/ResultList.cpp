#include "core/ResultList.h"

#include "core/Cp1252.h"
#include "core/FieldBytes.h"
#include "core/ParallelRecordScan.h"

#include <QFileInfo>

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
    // Ask for every field's bytes at once: in a large archive each is a separate cache miss, and
    // waiting for them together rather than one after another roughly halves a search's time.
    for (const Part &p : m_parts)
        __builtin_prefetch(record + p.field->offset);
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

// A line with its key, folded once rather than in every comparison.
struct KeyedLine {
    PrefixKey key;
    QString line;
};
using KeyedLines = std::vector<KeyedLine>;

bool lessKeyed(const KeyedLine &a, const KeyedLine &b)
{
    for (size_t i = 0; i < a.key.size(); ++i)
        if (a.key[i] != b.key[i])
            return a.key[i] < b.key[i];
    return lessFolded(a.line, b.line);
}

void sortKeyed(KeyedLines &lines)
{
    std::stable_sort(lines.begin(), lines.end(), lessKeyed);
}

// Two sorted runs into one, handing each line on in order. Of equal lines the first run's come
// first, so runs in file order keep equal lines in file order.
template <typename Take>
void mergeRuns(KeyedLines &first, KeyedLines &second, Take take)
{
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end())
        take(lessKeyed(*b, *a) ? *b++ : *a++);
    std::for_each(a, first.end(), take);
    std::for_each(b, second.end(), take);
}

// Sorted parts, in file order, into one sorted list: neighbours are merged in pairs until two
// parts are left, and those two straight into the list.
QStringList mergeParts(std::vector<KeyedLines> parts)
{
    while (parts.size() > 2) {
        std::vector<KeyedLines> merged;
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            KeyedLines &into = merged.emplace_back();
            into.reserve(parts[i].size() + parts[i + 1].size());
            mergeRuns(parts[i], parts[i + 1], [&into](KeyedLine &k) { into.push_back(std::move(k)); });
        }
        if (parts.size() % 2 == 1)
            merged.push_back(std::move(parts.back()));
        parts = std::move(merged);
    }
    parts.resize(2);
    QStringList lines;
    lines.reserve(qsizetype(parts[0].size() + parts[1].size()));
    mergeRuns(parts[0], parts[1], [&lines](KeyedLine &k) { lines.append(std::move(k.line)); });
    return lines;
}

} // namespace

void sortFolded(QStringList &lines)
{
    std::vector<KeyedLines> whole(1);
    whole[0].reserve(size_t(lines.size()));
    for (QString &line : lines)
        whole[0].push_back({prefixKey(line), std::move(line)});
    sortKeyed(whole[0]);
    lines = mergeParts(std::move(whole));
}

QStringList matchingLines(const QString &path, const LineFormat &format,
                          const std::function<bool(const char *record)> &matches)
{
    // One part per worker, joined in worker order: file order.
    std::vector<QStringList> parts = ParallelRecordScan::scanInParts<QStringList>(
        path, format.recordSize(), [&](QStringList &part, const char *record, qint64) {
            if (matches(record))
                part.append(format.build(record));
        });
    QStringList lines = std::move(parts[0]);
    for (size_t w = 1; w < parts.size(); ++w)
        lines.append(std::move(parts[w]));
    return lines;
}

QStringList sortedMatchingLines(const QString &path, const LineFormat &format,
                                const std::function<bool(const char *record)> &matches,
                                const ParallelRecordScan::Options &scanOptions)
{
    // A part makes room for a whole run at its first line: many listings keep most records, and
    // a growing part would move every line it holds at each step. Only a guess: the file may
    // change before the scan takes its lock.
    const size_t runRecords = size_t(QFileInfo(path).size() / format.recordSize())
                                  / size_t(ParallelRecordScan::maxWorkers(scanOptions)) + 1;
    // Each worker keys and sorts its own part while the others still work on theirs; the parts,
    // in file order, are then merged.
    return mergeParts(ParallelRecordScan::scanInParts<KeyedLines>(
        path, format.recordSize(),
        [&](KeyedLines &part, const char *record, qint64) {
            if (!matches(record))
                return;
            if (part.capacity() == 0)
                part.reserve(runRecords);
            QString line = format.build(record);
            const PrefixKey key = prefixKey(line);
            part.push_back({key, std::move(line)});
        },
        scanOptions, [](KeyedLines &part) { sortKeyed(part); }));
}

} // namespace ResultList
