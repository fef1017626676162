#include "courses/UnconfirmedList.h"

#include "core/RecordScan.h"
#include "core/Text.h"
#include "courses/LessonRecord.h"
#include "courses/LessonSearch.h"

#include <cstring>
#include <string_view>

using namespace Qt::StringLiterals;

namespace UnconfirmedList {
namespace {

// The stored flag, trimmed, is exactly "No". Read from the raw bytes: "No" is plain ASCII, so no
// other text of the code page has these bytes.
bool isUnconfirmed(const char *record)
{
    const Field &flag = LessonRecord::kFields[LessonRecord::Confermata];
    const char *begin = record + flag.offset;
    const void *nul = std::memchr(begin, 0, size_t(flag.capacity + 1));
    const char *end = nul ? static_cast<const char *>(nul) : begin + flag.capacity + 1;
    while (begin < end && static_cast<unsigned char>(*begin) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32)
        --end;
    return std::string_view(begin, size_t(end - begin)) == "No";
}

} // namespace

QStringList lines(const QString &coursePath)
{
    try {
        return ResultList::matchingLines(Text::trimmed(coursePath), LessonSearch::lineFormat(), isUnconfirmed);
    } catch (const ArchiveError &) {
        return {}; // an archive that cannot be read lists nothing; the failure is in the log
    }
}

QString printTitle(const QString &courseName)
{
    return u"Lezioni da confermare per "_s + Text::trimmed(courseName);
}

} // namespace UnconfirmedList
