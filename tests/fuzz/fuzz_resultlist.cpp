#include "core/QuickFind.h"
#include "core/ResultList.h"
#include "core/Text.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QStringList>

#include <algorithm>

using namespace FuzzSupport;

namespace {

// The order read plainly: the texts with only A-Z folded, compared code unit by code unit.
bool plainlyLess(const QString &a, const QString &b)
{
    const QString x = Text::lowerAscii(a);
    const QString y = Text::lowerAscii(b);
    return std::lexicographical_compare(x.utf16(), x.utf16() + x.size(), y.utf16(), y.utf16() + y.size());
}

// The sorted list box's order: the same lines, ascending, equal ones in the order they came.
void order(const QStringList &lines)
{
    QStringList sorted = lines;
    ResultList::sortFolded(sorted);
    QStringList expected = lines;
    std::stable_sort(expected.begin(), expected.end(), plainlyLess);
    FUZZ_CHECK(sorted == expected);
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        FUZZ_CHECK(!ResultList::lessFolded(sorted[i], sorted[i - 1]));
        FUZZ_CHECK(ResultList::lessFolded(sorted[i - 1], sorted[i]) == plainlyLess(sorted[i - 1], sorted[i]));
    }
}

bool holds(const QString &line, const QString &typed)
{
    return !typed.isEmpty() && Text::lowerAscii(line).contains(Text::lowerAscii(typed));
}

void quickFind(const QStringList &lines, int selected, const QString &typed)
{
    QuickFind find;
    const QuickFind::Result first = find.find(lines, selected, typed);
    if (lines.isEmpty()) {
        FUZZ_CHECK(first.emptyList && !first.found);
        return;
    }
    FUZZ_CHECK(!first.emptyList);
    FUZZ_CHECK(first.select >= 0 && first.select < lines.size());
    // A new text: the first line that holds it, or the selection stays.
    qsizetype expected = -1;
    for (qsizetype i = 0; i < lines.size() && expected < 0; ++i)
        if (holds(lines[i], typed))
            expected = i;
    FUZZ_CHECK(first.found == (expected >= 0));
    if (first.found)
        FUZZ_CHECK(first.select == expected);
    else
        FUZZ_CHECK(first.select == (selected >= 0 && selected < lines.size() ? selected : 0));

    // The same text again: the next line after the selection that holds it, wrapping around.
    const QuickFind::Result next = find.find(lines, first.select, typed);
    FUZZ_CHECK(next.found == first.found);
    if (next.found) {
        qsizetype following = -1;
        for (qsizetype step = 1; step <= lines.size() && following < 0; ++step) {
            const qsizetype i = (first.select + step) % lines.size();
            if (holds(lines[i], typed))
                following = i;
        }
        FUZZ_CHECK(next.select == following);
    }
}

} // namespace

// Input: a selected line, a typed text, then the list's lines as UTF-8, one per '\n'.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int selected = in.ConsumeIntegralInRange<int>(-2, 40);
    const QString typed = text(in, 20);
    const std::string rest = in.ConsumeRemainingBytesAsString();
    QStringList lines;
    if (!rest.empty())
        lines = QString::fromUtf8(rest.data(), qsizetype(rest.size())).split(u'\n');
    if (lines.size() > 200)
        return 0;
    order(lines);
    quickFind(lines, selected, typed);
    return 0;
}
