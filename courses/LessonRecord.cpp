/*
 * Implements the lesson record helpers: field name lookup, the two stored texts of the confirmed
 * flag, line-break conversion for the participant list, and copying a Lesson to and from the fixed
 * record bytes through kFields and kLayout.
 */
#include "courses/LessonRecord.h"

#include "core/Text.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace LessonRecord {

QLatin1StringView fieldName(int fieldIndex)
{
    // No range check: fieldIndex must lie in 0 to kFieldCount - 1.
    return QLatin1StringView(kFields[fieldIndex].name);
}

int indexOf(QLatin1StringView name)
{
    return kLayout.indexOf(name);
}

QString confirmedText(bool confirmed)
{
    return confirmed ? u"Sì"_s : u"No"_s;
}

std::optional<bool> confirmedFrom(QStringView storedText)
{
    // Trimming first means " Sì " still reads as ticked.
    const QString text = Text::trimmed(storedText);
    if (text == u"Sì"_s)
        return true;
    if (text == u"No"_s)
        return false;
    return std::nullopt;
}

QString participantsForScreen(QStringView stored)
{
    QString text = stored.toString();
    // CR LF becomes one LF before any lone CR is replaced, so a CR LF pair does not turn into two
    // breaks.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}

QString participantsFromScreen(QStringView onScreen)
{
    QString text = onScreen.toString();
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    text.replace(u"\n"_s, u"\r\n"_s);
    return text;
}

} // namespace LessonRecord

void Lesson::storeInto(Record &record) const
{
    // Each text goes into the field of the same index, so texts must follow the order of kFields.
    for (int i = 0; i < LessonRecord::kFieldCount; ++i)
        record.set(LessonRecord::kFields[i], texts[size_t(i)]);
}

Lesson Lesson::loadFrom(const Record &record)
{
    Lesson lesson;
    for (int i = 0; i < LessonRecord::kFieldCount; ++i)
        lesson.texts[size_t(i)] = record.get(LessonRecord::kFields[i]);
    return lesson;
}

QByteArray Lesson::toBytes() const
{
    Record record(LessonRecord::kLayout);
    storeInto(record);
    return record.bytes();
}

Lesson Lesson::fromBytes(QByteArrayView bytes)
{
    // A short buffer reads as if zero bytes followed it; nothing past kSize is looked at.
    Record record(LessonRecord::kLayout);
    const qsizetype n = std::min<qsizetype>(bytes.size(), LessonRecord::kSize);
    // The copy is skipped for an empty view, whose data pointer may be null.
    if (n > 0)
        std::memcpy(record.bytes().data(), bytes.data(), size_t(n));
    return loadFrom(record);
}
