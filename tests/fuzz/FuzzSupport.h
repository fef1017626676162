#pragma once

#include "core/ProgramFolder.h"
#include "core/RecordLayout.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>

// What several fuzz targets share: a program folder of their own, files written from the input,
// texts taken from the input, and how the program itself writes a field.
namespace FuzzSupport {

// One temporary program folder for the whole run; each input writes the files it needs into it.
// In memory where the system offers it, since a save syncs its file to the disk.
inline QString programFolder()
{
    using namespace Qt::StringLiterals;
    static QTemporaryDir dir(QFileInfo(u"/dev/shm"_s).isWritable()
                                 ? u"/dev/shm/lievitora-fuzz-XXXXXX"_s
                                 : QDir::tempPath() + u"/lievitora-fuzz-XXXXXX"_s);
    static const bool pointed = [] {
        FUZZ_CHECK(dir.isValid());
        ProgramFolder::overrideForTesting(dir.path());
        return true;
    }();
    (void)pointed;
    return ProgramFolder::path();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    FUZZ_CHECK2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), path);
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK2(file.open(QIODevice::ReadOnly), path);
    return file.readAll();
}

// A text as a user might type it: any UTF-8, so accents, symbols and broken sequences come in.
inline QString text(FuzzedDataProvider &in, size_t maxBytes)
{
    const std::string bytes = in.ConsumeRandomLengthString(maxBytes);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

inline QByteArray bytes(FuzzedDataProvider &in, size_t count)
{
    const std::vector<char> taken = in.ConsumeBytes<char>(count);
    QByteArray out(taken.data(), qsizetype(taken.size()));
    out.resize(qsizetype(count), '\0');
    return out;
}

inline bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

// A short text field that carries nothing beyond its text: a length within the capacity and zero
// bytes after the text.
inline bool isCleanShortText(const char *field, int capacity)
{
    const int length = static_cast<unsigned char>(field[0]);
    if (length > capacity)
        return false;
    for (int i = 1 + length; i <= capacity; ++i)
        if (field[i] != 0)
            return false;
    return true;
}

// A short text field exactly as storing a trimmed text writes it: clean, and no blank or control
// character at either end of the text.
inline bool isWrittenShortText(const char *field, int capacity)
{
    const int length = static_cast<unsigned char>(field[0]);
    return isCleanShortText(field, capacity)
           && (length == 0 || (!isBlankOrControl(field[1]) && !isBlankOrControl(field[length])));
}

// A zero-terminated field exactly as storing writes it: a zero within the capacity, and only
// zeros after it.
inline bool isWrittenZeroTerminated(const char *field, int capacity)
{
    const void *nul = std::memchr(field, 0, size_t(capacity + 1));
    if (!nul)
        return false;
    for (const char *p = static_cast<const char *>(nul); p <= field + capacity; ++p)
        if (*p != 0)
            return false;
    return true;
}

// Every field of the record as storing writes it, so loading and storing again must give the
// same bytes.
inline bool isWrittenRecord(const Record &record)
{
    for (const Field &f : record.layout().fields()) {
        const char *at = record.bytes().constData() + f.offset;
        const bool written = record.layout().kind() == FieldKind::ShortText
                                 ? isWrittenShortText(at, f.capacity)
                                 : isWrittenZeroTerminated(at, f.capacity);
        if (!written)
            return false;
    }
    return true;
}

} // namespace FuzzSupport
