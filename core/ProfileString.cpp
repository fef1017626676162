#include "ProfileString.h"

#include "Text.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ProfileString {
namespace {

QStringList readLines(const QString &path, bool *ok)
{
    QFile file(path);
    if (!file.exists()) {
        *ok = true;
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *ok = false;
        return {};
    }
    *ok = true;
    QString text = QString::fromLatin1(file.readAll());
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// "[name]" -> name, or a null text for any other line.
QString sectionName(const QString &line)
{
    const QString t = Text::trimmed(line);
    if (t.startsWith(u'[') && t.endsWith(u']'))
        return Text::trimmed(QStringView(t).mid(1, t.size() - 2));
    return {};
}

bool sameName(QStringView a, QStringView b)
{
    return Text::upperAscii(a) == Text::upperAscii(b);
}

// The key's index within the section's lines [begin, end), or -1.
qsizetype findKey(const QStringList &lines, qsizetype begin, qsizetype end, const QString &key)
{
    for (qsizetype i = begin; i < end; ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq > 0 && !lines[i].startsWith(u';') && sameName(Text::trimmed(QStringView(lines[i]).left(eq)), key))
            return i;
    }
    return -1;
}

struct SectionSpan { qsizetype header = -1; qsizetype end = -1; };

SectionSpan findSection(const QStringList &lines, const QString &section)
{
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (name.isNull())
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(name, section))
            span.header = i;
    }
    if (span.header >= 0)
        span.end = lines.size();
    return span;
}

} // namespace

QString read(const QString &path, const QString &section, const QString &key)
{
    bool ok = false;
    const QStringList lines = readLines(path, &ok);
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0)
        return {};
    const qsizetype at = findKey(lines, span.header + 1, span.end, key);
    if (at < 0)
        return {};
    return Text::trimmed(QStringView(lines[at]).mid(lines[at].indexOf(u'=') + 1));
}

bool write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    bool ok = false;
    QStringList lines = readLines(path, &ok);
    if (!ok)
        return false;
    const QString entry = key + u'=' + value;
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        lines << u'[' + section + u']' << entry;
    } else if (const qsizetype at = findKey(lines, span.header + 1, span.end, key); at >= 0) {
        lines[at] = entry;
    } else {
        // After the section's last non-empty line, so blank separators stay where they were.
        qsizetype insertAt = span.end;
        while (insertAt > span.header + 1 && Text::trimmed(lines[insertAt - 1]).isEmpty())
            --insertAt;
        lines.insert(insertAt, entry);
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(lines.join(u"\r\n"_s).toLatin1() + "\r\n");
    return file.commit();
}

} // namespace ProfileString
