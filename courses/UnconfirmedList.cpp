#include "courses/UnconfirmedList.h"

#include "core/Text.h"
#include "courses/LessonRecord.h"
#include "courses/LessonSearch.h"
#include "students/RecordScan.h"

using namespace Qt::StringLiterals;

namespace UnconfirmedList {

QStringList lines(const QString &coursePath)
{
    const Field &flag = LessonRecord::kFields[LessonRecord::Confermata];
    QStringList found;
    try {
        scanRecords(Text::trimmed(coursePath), LessonRecord::kLayout, [&](const Record &record, int) {
            if (LessonRecord::confirmedFrom(record.get(flag)) == false)
                found.append(LessonSearch::resultLine(record));
        });
    } catch (const ArchiveError &) {
        // The list keeps what it received.
    }
    return found;
}

QString printTitle(const QString &courseName)
{
    return u"Lezioni da confermare per "_s + Text::trimmed(courseName);
}

} // namespace UnconfirmedList
