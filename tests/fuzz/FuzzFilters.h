#pragma once

#include "core/Cp1252.h"
#include "core/Text.h"
#include "students/StudentSearch.h"
#include "tests/fuzz/FuzzSupport.h"

// The trainee search's filters taken from the input: a mask of the active ones, then their texts.
inline StudentSearch::FilterTexts fuzzFilters(FuzzedDataProvider &in)
{
    StudentSearch::FilterTexts filters;
    const auto mask = in.ConsumeIntegral<std::uint16_t>();
    for (int i = 0; i < StudentSearch::kFilterCount; ++i)
        if (mask & (1u << i))
            filters[size_t(i)] = FuzzSupport::text(in, 12);
    return filters;
}

// The search's rule read plainly: every filter whose trimmed text is not empty occurs, with A-Z
// folded and untrimmed, in the loaded text of its field.
inline bool plainlyMatches(const StudentSearch::FilterTexts &filters, const Record &record)
{
    for (int i = 0; i < StudentSearch::kFilterCount; ++i) {
        const QString &filter = filters[size_t(i)];
        if (Text::trimmed(filter).isEmpty())
            continue;
        const QString field = record.get(QLatin1StringView(StudentSearch::kFilters[i].field));
        if (!Text::lowerAscii(field).contains(Text::lowerAscii(filter)))
            return false;
    }
    return true;
}
