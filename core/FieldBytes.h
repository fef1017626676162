#pragma once

#include "core/RecordLayout.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

// A field's text as its stored Windows-1252 bytes, without decoding it. The code page gives one
// character per byte, keeps the codes 0-127 in place and maps no byte above 127 to a code of 32
// or less, so trimming and folding A-Z the bytes is trimming and folding the decoded text.
namespace FieldBytes {

inline bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }
inline char foldedAtoZ(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

// The bytes of the text FieldCodec::loadShortText gives: the stored text, trimmed.
inline QByteArrayView shortText(const char *field, int capacity)
{
    const char *begin = field + 1;
    const char *end = begin + std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    while (begin < end && isBlankOrControl(*begin))
        ++begin;
    while (end > begin && isBlankOrControl(end[-1]))
        --end;
    return QByteArrayView(begin, end - begin);
}

// The bytes of the text FieldCodec::loadZeroTerminated gives: up to the first zero byte.
inline QByteArrayView zeroTerminated(const char *field, int capacity)
{
    const void *nul = std::memchr(field, 0, size_t(capacity + 1));
    return QByteArrayView(field, nul ? static_cast<const char *>(nul) - field : capacity + 1);
}

inline QByteArrayView text(FieldKind kind, const char *record, const Field &field)
{
    return kind == FieldKind::ShortText ? shortText(record + field.offset, field.capacity)
                                        : zeroTerminated(record + field.offset, field.capacity);
}

// Whether `folded` (bytes with A-Z already folded) occurs in `text` once A-Z is folded there too.
// An empty `folded` occurs everywhere; the filters never ask for one.
inline bool containsFolded(QByteArrayView text, QByteArrayView folded)
{
    const qsizetype n = folded.size();
    for (qsizetype at = 0; at + n <= text.size(); ++at) {
        qsizetype i = 0;
        while (i < n && foldedAtoZ(text[at + i]) == folded[i])
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

} // namespace FieldBytes
