#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <span>

// A record is a packed run of text fields of one kind. Each archive writes its layout once, as a
// table of fields, and everything else (storing, loading, screens, searches, prints) reads it.
enum class FieldKind {
    ShortText,      // a length byte, then up to N bytes
    ZeroTerminated, // up to N bytes, then a zero byte
};

struct Field {
    const char *name;
    int offset;
    int capacity;
};

class RecordLayout
{
public:
    constexpr RecordLayout(int size, FieldKind kind, std::span<const Field> fields)
        : m_size(size), m_kind(kind), m_fields(fields) {}

    int size() const { return m_size; }
    FieldKind kind() const { return m_kind; }
    std::span<const Field> fields() const { return m_fields; }
    const Field &field(QLatin1StringView name) const; // the named field; the name must exist
    int indexOf(QLatin1StringView name) const;        // -1 when absent

private:
    int m_size;
    FieldKind m_kind;
    std::span<const Field> m_fields;
};

// Field codecs on a raw buffer. Storing zero-fills the rest of the field so a record never carries
// another record's text; loading never reads past the field.
namespace FieldCodec {

void storeShortText(char *field, int capacity, QStringView text);
QString loadShortText(const char *field, int capacity);
void storeZeroTerminated(char *field, int capacity, QStringView text);
QString loadZeroTerminated(const char *field, int capacity);

} // namespace FieldCodec

// One record buffer of a layout.
class Record
{
public:
    explicit Record(const RecordLayout &layout);

    const RecordLayout &layout() const { return *m_layout; }
    QByteArray &bytes() { return m_bytes; }
    const QByteArray &bytes() const { return m_bytes; }

    void set(const Field &field, QStringView text);
    QString get(const Field &field) const;
    void set(QLatin1StringView name, QStringView text) { set(m_layout->field(name), text); }
    QString get(QLatin1StringView name) const { return get(m_layout->field(name)); }

private:
    const RecordLayout *m_layout;
    QByteArray m_bytes;
};
