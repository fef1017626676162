#include "core/ResultList.h"

#include "core/Cp1252.h"
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ResultList {

LineFormat::LineFormat(const RecordLayout &layout, std::span<const Column> columns)
{
    m_parts.reserve(columns.size());
    for (const Column &c : columns)
        m_parts.push_back({QStringView(c.label), &layout.field(QLatin1StringView(c.field)), c.width});
}

namespace {

// Each byte of the code page as its character, worked out once.
const std::array<char16_t, 256> &codePage()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString decoded = Cp1252::decode(QByteArrayView(&byte, 1));
            t[size_t(b)] = decoded.isEmpty() ? u'?' : decoded.front().unicode();
        }
        return t;
    }();
    return table;
}

inline bool blankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// A short text field's trimmed text, cut or padded to `width` (kRest: as it is), appended straight
// from its bytes. The code page keeps the codes up to 32 in place and maps no other byte there, so
// trimming the bytes trims the text.
void appendShortText(QString &line, const char *field, int capacity, int width)
{
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    const char *begin = field + 1;
    const char *end = begin + length;
    while (begin < end && blankOrControl(*begin))
        ++begin;
    while (end > begin && blankOrControl(end[-1]))
        --end;
    const int count = int(end - begin);
    const int taken = width == kRest ? count : std::min(count, width);
    const std::array<char16_t, 256> &table = codePage();
    const qsizetype at = line.size();
    line.resize(at + (width == kRest ? count : width), u' ');
    QChar *out = line.data() + at;
    for (int i = 0; i < taken; ++i)
        out[i] = QChar(table[static_cast<unsigned char>(begin[i])]);
}

} // namespace

QString LineFormat::build(const Record &record) const
{
    if (record.layout().kind() == FieldKind::ShortText) {
        QString line;
        line.reserve(fixedWidth() + 64);
        for (const Part &p : m_parts) {
            line += p.label;
            appendShortText(line, record.bytes().constData() + p.field->offset, p.field->capacity, p.width);
        }
        return line;
    }
    QString line;
    line.reserve(fixedWidth() + 32);
    for (const Part &p : m_parts) {
        line += p.label;
        const QString text = record.get(*p.field);
        if (p.width == kRest)
            line += text;
        else
            line += Text::padOrCut(text, p.width);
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
    // The first twelve folded characters of each line are packed into three numbers kept side by
    // side, so most comparisons never leave the key array; equal prefixes go on to the whole
    // lines. Equal lines keep their order by their first place.
    struct Key {
        std::array<quint64, 3> prefix;
        qsizetype place;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Key key{{}, i};
        const QString &line = lines[i];
        // A missing character packs as 0 and sorts first, as a shorter text does.
        for (qsizetype c = 0; c < 12 && c < line.size(); ++c)
            key.prefix[size_t(c / 4)] |= quint64(folded(line[c].unicode())) << (16 * (3 - c % 4));
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end(), [&lines](const Key &a, const Key &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (lessFolded(lines[a.place], lines[b.place]))
            return true;
        if (lessFolded(lines[b.place], lines[a.place]))
            return false;
        return a.place < b.place;
    });
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const Key &key : keys)
        sorted.append(std::move(lines[key.place]));
    lines = std::move(sorted);
}

} // namespace ResultList
