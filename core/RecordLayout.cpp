#include "core/RecordLayout.h"

#include "core/Cp1252.h"
#include "core/Text.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

const Field &RecordLayout::field(QLatin1StringView name) const
{
    const int i = indexOf(name);
    // A field name is written in the code, never typed by a user: an unknown one is a programming
    // error that must not read outside the table, in any build.
    if (i < 0)
        qFatal("RecordLayout: no field named %s", name.data());
    return m_fields[size_t(i)];
}

int RecordLayout::indexOf(QLatin1StringView name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (name == QLatin1StringView(m_fields[i].name))
            return int(i);
    return -1;
}

namespace FieldCodec {

void storeShortText(char *field, int capacity, QStringView text)
{
    const QByteArray bytes = Cp1252::encode(Text::trimmed(text));
    const int length = int(std::min<qsizetype>({bytes.size(), 255, capacity}));
    field[0] = char(length);
    std::memcpy(field + 1, bytes.constData(), size_t(length));
    std::memset(field + 1 + length, 0, size_t(capacity - length));
}

QString loadShortText(const char *field, int capacity)
{
    // A damaged length byte above the capacity reads as the whole field.
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    return Text::trimmed(Cp1252::decode(QByteArrayView(field + 1, length)));
}

void storeZeroTerminated(char *field, int capacity, QStringView text)
{
    const QByteArray bytes = Cp1252::encode(text);
    // A zero byte would end the text early; the archive never holds one inside a text.
    qsizetype length = std::min<qsizetype>(bytes.size(), capacity);
    if (const qsizetype nul = bytes.left(length).indexOf('\0'); nul >= 0)
        length = nul;
    std::memcpy(field, bytes.constData(), size_t(length));
    std::memset(field + length, 0, size_t(capacity + 1 - length));
}

QString loadZeroTerminated(const char *field, int capacity)
{
    const void *nul = std::memchr(field, 0, size_t(capacity + 1));
    const qsizetype length = nul ? static_cast<const char *>(nul) - field : capacity + 1;
    return Cp1252::decode(QByteArrayView(field, length));
}

} // namespace FieldCodec

Record::Record(const RecordLayout &layout)
    : m_layout(&layout), m_bytes(layout.size(), '\0')
{
}

void Record::set(const Field &field, QStringView text)
{
    char *at = m_bytes.data() + field.offset;
    if (m_layout->kind() == FieldKind::ShortText)
        FieldCodec::storeShortText(at, field.capacity, text);
    else
        FieldCodec::storeZeroTerminated(at, field.capacity, text);
}

QString Record::get(const Field &field) const
{
    const char *at = m_bytes.constData() + field.offset;
    if (m_layout->kind() == FieldKind::ShortText)
        return FieldCodec::loadShortText(at, field.capacity);
    return FieldCodec::loadZeroTerminated(at, field.capacity);
}
