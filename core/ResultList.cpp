#include "core/ResultList.h"

#include "core/Text.h"

#include <algorithm>

namespace ResultList {

LineFormat::LineFormat(const RecordLayout &layout, std::span<const Column> columns)
{
    m_parts.reserve(columns.size());
    for (const Column &c : columns)
        m_parts.push_back({QStringView(c.label), &layout.field(QLatin1StringView(c.field)), c.width});
}

QString LineFormat::build(const Record &record) const
{
    QString line;
    line.reserve(fixedWidth() + 32);
    for (const Part &p : m_parts) {
        line += p.label;
        const QString text = Text::trimmed(record.get(*p.field));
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
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString &a, const QString &b) { return lessFolded(a, b); });
}

} // namespace ResultList
