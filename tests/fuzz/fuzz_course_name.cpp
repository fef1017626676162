#include "core/Text.h"
#include "courses/CourseCatalogue.h"
#include "courses/CourseName.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDir>
#include <QFileInfo>

using namespace FuzzSupport;
using namespace Qt::StringLiterals;

// Input: a course name as typed or pasted. A name the check lets through is a plain file name of
// the program folder (dots inside it included): creating it makes exactly that file there, listed
// under that name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const QString typed = text(in, 300);
    const QString folder = programFolder();

    const CourseName::Checked checked = CourseName::check(typed);
    FUZZ_CHECK(checked.name == Text::trimmed(typed));
    FUZZ_CHECK((checked.verdict == CourseName::Verdict::Empty) == checked.name.isEmpty());
    // Refused are only the names that stand for a folder and the characters a file name on the
    // program's drives cannot hold; dots inside a name are ordinary characters.
    const bool cannotBeAFileName = checked.name == u"."_s || checked.name == u".."_s
                                   || std::any_of(checked.name.cbegin(), checked.name.cend(), [](QChar c) {
                                          return c.unicode() < 32 || c.unicode() == 0x7F
                                                 || u"/\\\":*<>?"_s.contains(c);
                                      });
    FUZZ_CHECK2((checked.verdict == CourseName::Verdict::Unsafe) == (!checked.name.isEmpty() && cannotBeAFileName),
                checked.name);
    if (checked.verdict != CourseName::Verdict::Valid)
        return 0;

    const QString &name = checked.name;
    FUZZ_CHECK2(!name.contains(u'/') && !name.contains(u'\\') && name != u"."_s && name != u".."_s, name);
    for (QChar c : name) {
        FUZZ_CHECK2(c.unicode() >= 32 && c.unicode() != 0x7F, name);
        FUZZ_CHECK2(!CourseName::isRefusedWhenTyped(c) || u"°ÇÑçñ"_s.contains(c), name);
    }
    const QString fileName = CourseName::fileName(name);
    FUZZ_CHECK(CourseName::fromFileName(fileName) == name);
    const QString path = folder + fileName;
    FUZZ_CHECK2(QFileInfo(path).absolutePath() + u'/' == folder, path);
    FUZZ_CHECK2(QDir::cleanPath(path) == path, path);

    const CourseCatalogue::Created created = CourseCatalogue::create(folder, typed);
    FUZZ_CHECK(created.result != CourseCatalogue::Created::Result::Empty
               && created.result != CourseCatalogue::Created::Result::Unsafe);
    if (created.result == CourseCatalogue::Created::Result::Created) {
        FUZZ_CHECK(created.path == path);
        FUZZ_CHECK(QFileInfo(path).isFile() && QFileInfo(path).size() == 0);
        FUZZ_CHECK2(CourseCatalogue::list(folder) == QStringList{fileName}, name);
        // The same name in other letters is the same course.
        FUZZ_CHECK(CourseCatalogue::create(folder, Text::upperAscii(name)).result == CourseCatalogue::Created::Result::Exists);
        FUZZ_CHECK(CourseCatalogue::open(folder, fileName).name == name);
        FUZZ_CHECK(CourseCatalogue::remove(folder, fileName));
    }
    // Nothing is left behind, in the folder or beside it.
    FUZZ_CHECK(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    return 0;
}
