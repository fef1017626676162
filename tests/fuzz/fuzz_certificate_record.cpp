#include "certificates/CertificateBorders.h"
#include "certificates/CertificateRecord.h"
#include "certificates/CertificateSearch.h"
#include "core/Cp1252.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace FuzzSupport;

// Input: the bytes of one certificate record (zeros when short).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    Record record(CertificateRecord::kLayout);
    record.bytes() = bytes(in, CertificateRecord::kSize);

    // Load, then store into a fresh buffer, as the workspace does with the certificate on screen.
    const CertificateValues values = CertificateValues::loadFrom(record);
    Record restored(CertificateRecord::kLayout);
    values.storeInto(restored);
    FUZZ_CHECK(restored.bytes().size() == CertificateRecord::kSize);
    FUZZ_CHECK(CertificateValues::loadFrom(restored) == values);
    FUZZ_CHECK(isWrittenRecord(restored));
    if (isWrittenRecord(record))
        FUZZ_CHECK(restored.bytes() == record.bytes());

    // Every text loaded fits its field again.
    for (int i = 0; i < CertificateRecord::kFieldCount; ++i)
        FUZZ_CHECK2(Cp1252::encode(values.texts[size_t(i)]).size() <= CertificateRecord::kFields[i].capacity,
                    values.texts[size_t(i)]);

    // A re-stored record gives the same search line, listed or not alike, its columns in place.
    const QString line = CertificateSearch::resultLine(record);
    FUZZ_CHECK2(CertificateSearch::resultLine(restored) == line, line);
    FUZZ_CHECK(CertificateSearch::hasHolder(restored) == CertificateSearch::hasHolder(record));
    FUZZ_CHECK2(line.size() >= 132, line);
    FUZZ_CHECK2(line.mid(30, 2) == u"  ", line);
    FUZZ_CHECK2(line.mid(62, 8) == u"  Data: ", line);
    FUZZ_CHECK2(line.mid(80, 11) == u"  Firma 1: ", line);
    FUZZ_CHECK2(line.mid(121, 11) == u"  Firma 2: ", line);

    // Whatever the stored border, the page has a picture; the screen has one only for the ten.
    const QString border = values.texts[CertificateRecord::kBordo];
    FUZZ_CHECK2(CertificateBorders::isKnown(border) == !CertificateBorders::picture(border).isEmpty(), border);
    FUZZ_CHECK2(!CertificateBorders::pagePicture(border).isEmpty(), border);
    return 0;
}
