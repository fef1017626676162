/*
 * Formats cells and rows as bytes and streams them to a device through a buffer of about a
 * megabyte. Writer starts its buffer with the byte order mark and writes the buffer out once it
 * reaches kChunk. After one short write it drops every later row. writeFile wraps this in a
 * QSaveFile, so the target is replaced only on commit.
 */
#include "core/CsvWriter.h"

#include "core/DiskSync.h"
#include "core/Log.h"

#include <QIODevice>
#include <QSaveFile>

#include <algorithm>

namespace Csv {
namespace {

constexpr qsizetype kChunk = 1 << 20;

bool needsQuotes(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == kQuote || u == kSeparator || u == ',' || u == '\r' || u == '\n' || u == '\t';
    });
}

void appendCell(QByteArray &out, QStringView text)
{
    if (!needsQuotes(text)) {
        out += text.toUtf8();
        return;
    }
    out += kQuote;
    // Quotes are doubled byte by byte in the UTF-8 form, which is sound because a quote byte never
    // occurs inside a multi-byte sequence.
    for (const char c : text.toUtf8()) {
        if (c == kQuote)
            out += kQuote;
        out += c;
    }
    out += kQuote;
}

void appendRow(QByteArray &out, const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += kSeparator;
        appendCell(out, cells[i]);
    }
    out += kRowEnd;
}

} // namespace

QByteArray cell(QStringView text)
{
    QByteArray out;
    appendCell(out, text);
    return out;
}

QByteArray row(const QStringList &cells)
{
    QByteArray out;
    appendRow(out, cells);
    return out;
}

Writer::Writer(QIODevice &device) : m_device(device)
{
    m_buffer.reserve(kChunk + 4096);
    m_buffer += kByteOrderMark;
}

bool Writer::writeRow(const QStringList &cells)
{
    if (!m_ok)
        return false;
    appendRow(m_buffer, cells);
    // The row is appended before the size test, so the buffer can pass kChunk by one row before it
    // is written.
    return m_buffer.size() < kChunk || flush();
}

bool Writer::finish()
{
    return m_ok && flush();
}

bool Writer::flush()
{
    // A partial write counts as a failure; the buffer is cleared either way.
    m_ok = m_device.write(m_buffer) == m_buffer.size();
    m_buffer.clear();
    return m_ok;
}

bool writeFile(const QString &path, const QList<QStringList> &rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcCore).noquote() << "cannot write" << path << ":" << file.errorString();
        return false;
    }
    Writer writer(file);
    for (const QStringList &cells : rows)
        writer.writeRow(cells);
    if (!writer.finish()) {
        qCWarning(lcCore).noquote() << "cannot write" << path << ":" << file.errorString();
        // Discards the temporary file, so an earlier file at `path` is left as it was.
        file.cancelWriting();
        return false;
    }
    return DiskSync::commit(file);
}

} // namespace Csv
