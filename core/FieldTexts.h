#pragma once

#include "core/RecordLayout.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <span>

// True when every field begins right after the previous one (its length byte and its capacity)
// and the last one ends on the record's last byte: a short-text layout without gaps.
constexpr bool isPackedShortText(std::span<const Field> fields, int recordSize)
{
    int next = 0;
    for (const Field &f : fields) {
        if (f.offset != next)
            return false;
        next = f.offset + 1 + f.capacity;
    }
    return next == recordSize;
}

// The texts of one record of `Layout`, in the order of its table, as the screen holds them.
template<const RecordLayout &Layout, size_t N>
struct FieldTexts {
    std::array<QString, N> texts;

    QString &operator[](QLatin1StringView fieldName)
    {
        const int i = Layout.indexOf(fieldName);
        Q_ASSERT_X(i >= 0, "FieldTexts", fieldName.data());
        return texts[size_t(i)];
    }
    const QString &operator[](QLatin1StringView fieldName) const
    {
        return const_cast<FieldTexts &>(*this)[fieldName];
    }
    bool operator==(const FieldTexts &) const = default;

    // Stores every text, trimmed, into the record buffer; the bytes after each text are zero.
    void storeInto(Record &record) const
    {
        for (size_t i = 0; i < N; ++i)
            record.set(Layout.fields()[i], texts[i]);
    }
    static FieldTexts loadFrom(const Record &record)
    {
        FieldTexts values;
        for (size_t i = 0; i < N; ++i)
            values.texts[i] = record.get(Layout.fields()[i]);
        return values;
    }
};
