/*
 * Fuzz target that decodes arbitrary bytes as a journal and, when decoding succeeds, checks that
 * every change target resolves strictly below a fixed folder, sizes are non-negative, in-place
 * replacements carry a positive record size, and encoding then decoding gives back an equal
 * journal.
 */
#include "core/FileJournal.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

bool sameJournal(const FileJournal::Journal &a, const FileJournal::Journal &b)
{
    // Unequal change counts return here, so the loop below never indexes past the end of b.
    if (a.notes != b.notes || a.supersedes != b.supersedes || a.changes.size() != b.changes.size())
        return false;
    for (qsizetype i = 0; i < a.changes.size(); ++i) {
        const FileJournal::Change &x = a.changes[i], &y = b.changes[i];
        if (x.kind != y.kind || x.target != y.target || x.size != y.size || x.sha256 != y.sha256
            || x.recordSize != y.recordSize)
            return false;
    }
    return true;
}

} // namespace

// Input: the bytes of a journal as the next start would find them. Whatever they are, a journal
// that decodes names only files below the folder, and encodes back to itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<FileJournal::Journal> journal = FileJournal::decode(text);
    if (!journal)
        return 0;

    const QString root = u"/programma"_s;
    for (const FileJournal::Change &change : journal->changes) {
        FUZZ_CHECK2(FileJournal::isSafeTarget(change.target), change.target);
        // cleanPath folds ".." segments, so a target such as "a/../../x" becomes "/x" and fails
        // the next check.
        const QString resolved = QDir::cleanPath(root + u'/' + change.target);
        FUZZ_CHECK2(resolved.startsWith(root + u'/') && resolved.size() > root.size() + 1, change.target);
        FUZZ_CHECK(change.size >= 0);
        if (change.kind == FileJournal::Change::Kind::ReplaceInPlace)
            FUZZ_CHECK(change.recordSize > 0);
    }
    // The re-encoded text must decode again, and sameJournal compares it field by field with the
    // first result.
    const std::optional<FileJournal::Journal> again = FileJournal::decode(FileJournal::encode(*journal));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(sameJournal(*journal, *again));
    return 0;
}
