/*
 * Maps each CallerTag except Other to the text that openers write into lblMemory, and back again,
 * by a linear search of one seven-entry table.
 */
#include "ui/CallerTag.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const std::array<std::pair<CallerTag, QStringView>, 7> kTexts{{
    {CallerTag::Studenti, u"studenti"},
    {CallerTag::Corsi, u"corsi"},
    {CallerTag::CorsiData, u"corsi_data"},
    {CallerTag::Euro01, u"euro_01"},
    {CallerTag::Avvio, u"avvio"},
    {CallerTag::Creazione, u"creazione"},
    {CallerTag::Apertura, u"apertura"},
}};

} // namespace

QString callerTagText(CallerTag tag)
{
    for (const auto &[known, text] : kTexts)
        if (known == tag)
            return text.toString();
    // Other has no entry, so it maps to an empty text.
    return {};
}

CallerTag callerTagFromText(const QString &text)
{
    for (const auto &[tag, known] : kTexts)
        if (text == known)
            return tag;
    // Matching is exact and case-sensitive. Any text without a match, including an empty one,
    // gives Other.
    return CallerTag::Other;
}
