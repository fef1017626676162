#include "core/Cp1252.h"
#include "core/Text.h"
#include "courses/LessonRecord.h"
#include "courses/LessonSearch.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace FuzzSupport;
using namespace Qt::StringLiterals;

namespace {

// The search's rule, written plainly on the decoded texts: a filter matches when its text, as
// typed and with A-Z folded, occurs in the folded field; a text no record can hold never does.
bool plainlyMatches(const LessonSearch::FilterTexts &filters, const Lesson &lesson)
{
    int count = 0;
    int matches = 0;
    for (int i = 0; i < LessonSearch::kFilterCount; ++i) {
        const QString &typed = filters[size_t(i)];
        if (!Text::trimmed(typed).isEmpty())
            ++count;
        const QString folded = Text::lowerAscii(typed);
        const bool holdable = Cp1252::decode(Cp1252::encode(folded)) == folded;
        if (!typed.isEmpty() && holdable
            && Text::lowerAscii(lesson[LessonSearch::kFilters[i].field]).contains(folded))
            ++matches;
    }
    return matches >= count;
}

} // namespace

// Input: the bytes of one lesson record (zeros when short), six search filters, then a
// participants text as typed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    Record record(LessonRecord::kLayout);
    record.bytes() = bytes(in, LessonRecord::kSize);
    LessonSearch::FilterTexts filters;
    for (QString &filter : filters)
        filter = text(in, 12);

    // Load, then store into a fresh buffer, as the workspace does with the lesson on screen.
    const Lesson loaded = Lesson::loadFrom(record);
    const QByteArray stored = loaded.toBytes();
    FUZZ_CHECK(stored.size() == LessonRecord::kSize);
    Record restored(LessonRecord::kLayout);
    restored.bytes() = stored;
    FUZZ_CHECK(isWrittenRecord(restored));
    // A record as the program writes it comes back byte for byte.
    if (isWrittenRecord(record))
        FUZZ_CHECK(stored == record.bytes());
    // Store after load is stable, and every text comes back cut to its field at most.
    const Lesson again = Lesson::fromBytes(stored);
    FUZZ_CHECK(again.toBytes() == stored);
    for (int i = 0; i < LessonRecord::kFieldCount; ++i) {
        const int capacity = LessonRecord::kFields[i].capacity;
        FUZZ_CHECK(again.texts[size_t(i)] == loaded.texts[size_t(i)].left(capacity));
        FUZZ_CHECK(!again.texts[size_t(i)].contains(QChar(0)));
    }

    // The result line: every label at its column, the same line once stored again, and the
    // search's match as the plain rule says.
    const QString line = LessonSearch::resultLine(restored);
    FUZZ_CHECK2(line.mid(34, 8) == u"  Data: ", line);
    FUZZ_CHECK2(line.mid(52, 14) == u"  Ora inizio: ", line);
    FUZZ_CHECK2(line.mid(71, 12) == u"  Ora fine: ", line);
    FUZZ_CHECK2(line.mid(88, 14) == u"  Istruttore: ", line);
    FUZZ_CHECK2(line.mid(132, 17) == u"  Tot. presenti: ", line);
    Record storedAgain(LessonRecord::kLayout);
    storedAgain.bytes() = again.toBytes();
    FUZZ_CHECK2(LessonSearch::resultLine(storedAgain) == line, line);
    const LessonSearch::Matcher matcher(filters);
    FUZZ_CHECK2(matcher.matches(record) == plainlyMatches(filters, loaded), line);
    FUZZ_CHECK2(matcher.matches(restored) == plainlyMatches(filters, again), line);

    // The check box: ticked for "Sì", unticked for "No", left alone for anything else.
    const std::optional<bool> flag = LessonRecord::confirmedFrom(loaded[LessonRecord::Confermata]);
    if (flag) {
        Lesson ticked = loaded;
        ticked[LessonRecord::Confermata] = LessonRecord::confirmedText(*flag);
        FUZZ_CHECK(LessonRecord::confirmedFrom(Lesson::fromBytes(ticked.toBytes())[LessonRecord::Confermata]) == flag);
    }
    const QByteArray flagBytes = record.bytes().mid(5894, 3);
    if (flagBytes == QByteArray("\x53\xec\x00", 3))
        FUZZ_CHECK(flag == std::optional<bool>(true));
    if (flagBytes == QByteArray("No\0", 3))
        FUZZ_CHECK(flag == std::optional<bool>(false));

    // The participants box: one '\n' per line break on screen, CR LF in the file, and a text
    // that went through the screen once stays the same through it again.
    const QString typed = text(in, 200);
    const QString fileForm = LessonRecord::participantsFromScreen(typed);
    const QString screen = LessonRecord::participantsForScreen(fileForm);
    FUZZ_CHECK(!screen.contains(u'\r'));
    FUZZ_CHECK(LessonRecord::participantsFromScreen(screen) == fileForm);
    FUZZ_CHECK(fileForm.count(u"\r\n"_s) == fileForm.count(u'\n'));
    FUZZ_CHECK(fileForm.count(u"\r\n"_s) == fileForm.count(u'\r'));
    return 0;
}
