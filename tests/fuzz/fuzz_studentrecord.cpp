#include "students/StudentRecord.h"
#include "students/StudentSearch.h"
#include "tests/fuzz/FuzzFilters.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace FuzzSupport;

// Input: the search filters, then the bytes of one trainee record (zeros when short).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const StudentSearch::FilterTexts filters = fuzzFilters(in);
    Record record(StudentRecord::kLayout);
    record.bytes() = bytes(in, StudentRecord::kSize);

    // Load, then store into a fresh buffer, as the workspace does with the record on screen.
    const StudentValues values = StudentValues::loadFrom(record);
    Record restored(StudentRecord::kLayout);
    values.storeInto(restored);
    FUZZ_CHECK(restored.bytes().size() == StudentRecord::kSize);
    FUZZ_CHECK(StudentValues::loadFrom(restored) == values);
    FUZZ_CHECK(isWrittenRecord(restored));
    if (isWrittenRecord(record))
        FUZZ_CHECK(restored.bytes() == record.bytes());

    // A re-stored record gives the same line and the same match.
    const QString line = StudentSearch::resultLine(record);
    FUZZ_CHECK2(StudentSearch::resultLine(restored) == line, line);
    const StudentSearch::Matcher matcher(filters);
    const bool matches = matcher.matches(record);
    FUZZ_CHECK(matcher.matches(restored) == matches);
    FUZZ_CHECK2(matches == plainlyMatches(filters, record), line);

    // The columns line up: every label stands at its fixed place.
    FUZZ_CHECK2(line.mid(30, 6) == u"  CF: ", line);
    FUZZ_CHECK2(line.mid(52, 9) == u"  Corso: ", line);
    FUZZ_CHECK2(line.mid(91, 10) == u"  Classe: ", line);
    FUZZ_CHECK2(line.mid(117, 9) == u"  Esame: ", line);
    FUZZ_CHECK2(line.mid(136, 9) == u"  Esito: ", line);
    return 0;
}
