#include "students/TestRecords.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace FuzzSupport;

// Input: the bytes of one test record (zeros when short).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    Record record(TestRecords::kLayout);
    record.bytes() = bytes(in, TestRecords::kSize);

    const TestRecords::TestValues values = TestRecords::TestValues::loadFrom(record);
    Record restored(TestRecords::kLayout);
    values.storeInto(restored);
    FUZZ_CHECK(TestRecords::TestValues::loadFrom(restored) == values);
    FUZZ_CHECK(isWrittenRecord(restored));
    if (isWrittenRecord(record))
        FUZZ_CHECK(restored.bytes() == record.bytes());

    // The tests window finds a picked test again by its line: the re-stored record gives it too.
    const QString line = TestRecords::listLine(record);
    FUZZ_CHECK2(TestRecords::listLine(restored) == line, line);
    FUZZ_CHECK2(line.mid(45, 9) == u"   Data: ", line);
    FUZZ_CHECK2(line.mid(64, 11) == u"  Docente: ", line);
    FUZZ_CHECK2(line.mid(99, 8) == u"  Aula: ", line);
    FUZZ_CHECK2(line.mid(127, 9) == u"  Esito: ", line);
    return 0;
}
