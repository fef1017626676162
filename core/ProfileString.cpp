#include "core/ProfileString.h"

#include "core/DiskSync.h"
#include "core/Log.h"
#include "core/Text.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ProfileString {
namespace {

// One line of the file with its own line end ("\r\n", "\n", or none on an unfinished last line),
// so that a rewrite gives every line back exactly as it was.
struct Line {
    QString text;
    QString end;
};
using Lines = QList<Line>;

Lines readLines(const QString &path, bool *ok)
{
    QFile file(path);
    if (!file.exists()) {
        *ok = true;
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCore).noquote() << "cannot read" << path << ":" << file.errorString();
        *ok = false;
        return {};
    }
    *ok = true;
    const QString text = QString::fromLatin1(file.readAll());
    Lines lines;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype lf = text.indexOf(u'\n', at);
        const qsizetype next = lf < 0 ? text.size() : lf + 1;
        qsizetype textEnd = lf < 0 ? text.size() : lf;
        if (lf >= 0 && textEnd > at && text[textEnd - 1] == u'\r')
            --textEnd;
        lines.append({text.mid(at, textEnd - at), text.mid(textEnd, next - textEnd)});
        at = next;
    }
    return lines;
}

// The line end the file already uses; a new file gets the Windows one.
QString lineEndOf(const Lines &lines)
{
    for (const Line &line : lines)
        if (!line.end.isEmpty())
            return line.end;
    return u"\r\n"_s;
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
qsizetype findKey(const Lines &lines, qsizetype begin, qsizetype end, const QString &key)
{
    for (qsizetype i = begin; i < end; ++i) {
        const QString &text = lines[i].text;
        const qsizetype eq = text.indexOf(u'=');
        if (eq > 0 && !text.startsWith(u';') && sameName(Text::trimmed(QStringView(text).left(eq)), key))
            return i;
    }
    return -1;
}

struct SectionSpan { qsizetype header = -1; qsizetype end = -1; };

SectionSpan findSection(const Lines &lines, const QString &section)
{
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i].text);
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

QString read(const QString &path, const QString &section, const QString &key, bool *ok)
{
    bool readable = false;
    const Lines lines = readLines(path, &readable);
    if (ok)
        *ok = readable;
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0)
        return {};
    const qsizetype at = findKey(lines, span.header + 1, span.end, key);
    if (at < 0)
        return {};
    const QString &text = lines[at].text;
    return Text::trimmed(QStringView(text).mid(text.indexOf(u'=') + 1));
}

bool write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    bool ok = false;
    Lines lines = readLines(path, &ok);
    if (!ok)
        return false;
    const QString end = lineEndOf(lines);
    const QString entry = key + u'=' + value;
    // A line added after an unfinished last line first needs that line ended.
    const auto insert = [&lines, &end](qsizetype at, const QString &text) {
        if (at > 0 && lines[at - 1].end.isEmpty())
            lines[at - 1].end = end;
        lines.insert(at, {text, end});
    };

    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        insert(lines.size(), u'[' + section + u']');
        insert(lines.size(), entry);
    } else if (const qsizetype at = findKey(lines, span.header + 1, span.end, key); at >= 0) {
        lines[at].text = entry;
    } else {
        // After the section's last non-empty line, so blank separators stay where they were.
        qsizetype insertAt = span.end;
        while (insertAt > span.header + 1 && Text::trimmed(lines[insertAt - 1].text).isEmpty())
            --insertAt;
        insert(insertAt, entry);
    }

    QString text;
    for (const Line &line : std::as_const(lines))
        text += line.text + line.end;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcCore).noquote() << "cannot write" << path << ":" << file.errorString();
        return false;
    }
    // Only the file and the reason are ever logged: the value may be a password.
    file.write(text.toLatin1());
    return DiskSync::commit(file);
}

} // namespace ProfileString
