#include "core/ResultList.h"

#include "core/Cp1252.h"
#include "core/Text.h"

#include <cstring>

#include <algorithm>
#include <vector>

namespace ResultList {

LineFormat::LineFormat(const RecordLayout &layout, std::span<const Column> columns)
{
    m_parts.reserve(columns.size());
    for (const Column &c : columns)
        m_parts.push_back({QStringView(c.label), &layout.field(QLatin1StringView(c.field)), c.width});
}

namespace {

// The bytes a field holds, as its load reads them: a short text up to its length byte, a
// zero-terminated text up to its zero byte (or the whole field when there is none).
QByteArrayView storedBytes(const Record &record, const Field &field)
{
    const char *at = record.bytes().constData() + field.offset;
    if (record.layout().kind() == FieldKind::ShortText)
        return {at + 1, std::min<int>(static_cast<unsigned char>(at[0]), field.capacity)};
    const void *nul = std::memchr(at, 0, size_t(field.capacity + 1));
    return {at, nul ? static_cast<const char *>(nul) - at : field.capacity + 1};
}

QByteArrayView trimmedBytes(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.front()) <= 32)
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) <= 32)
        bytes.chop(1);
    return bytes;
}

// Windows-1252 agrees with Latin-1 everywhere but on the bytes 0x80 to 0x9F: a text without them
// goes into the line straight from its bytes. A line is built for every record a list shows.
void appendDecoded(QString &line, QByteArrayView bytes)
{
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b <= 0x9F;
    });
    if (latin1)
        line += QLatin1StringView(bytes);
    else
        line += Cp1252::decode(bytes);
}

} // namespace

// One code-page byte is one character, so cutting the bytes cuts the text.
QString LineFormat::build(const Record &record) const
{
    QString line;
    line.reserve(fixedWidth() + 32);
    for (const Part &p : m_parts) {
        line += p.label;
        const QByteArrayView text = trimmedBytes(storedBytes(record, *p.field));
        if (p.width == kRest) {
            appendDecoded(line, text);
        } else {
            appendDecoded(line, text.first(std::min<qsizetype>(text.size(), p.width)));
            if (text.size() < p.width)
                line.append(QString(p.width - text.size(), u' '));
        }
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

void sortFolded(QStringList &lines)
{
    // Each line folded once; the folded keys then compare as plain texts, code unit by code unit,
    // which is what lessFolded does one character at a time.
    std::vector<std::pair<QString, qsizetype>> keys;
    keys.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        keys.emplace_back(Text::lowerAscii(lines[i]), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
        return QStringView(a.first).compare(QStringView(b.first), Qt::CaseSensitive) < 0;
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const auto &key : keys)
        sorted.append(lines[key.second]);
    lines = std::move(sorted);
}

} // namespace ResultList
