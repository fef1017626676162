#include "backup/Backup.h"
#include "backup/BackupContents.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;

namespace {

// A ZIP from elsewhere, restored over an empty program folder inside a folder of its own: what
// comes out is only files a backup may hold, inside the program folder, with nothing of the
// restore's work left behind.
void checkFolder(const QString &outer, const QString &program)
{
    const QStringList outside = QDir(outer).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    FUZZ_CHECK2(outside == QStringList{u"programma"_s} || outside == (QStringList{u"in.zip"_s, u"programma"_s}),
                outside.join(u", "_s));
    const QDir root(program);
    QDirIterator it(program, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = root.relativeFilePath(it.next());
        if (path.startsWith(BackupContents::automaticBackupFolder() + u'/')) {
            FUZZ_CHECK2(path.endsWith(u".zip"_s) && !path.mid(BackupContents::automaticBackupFolder().size() + 1).contains(u'/'),
                        path);
            continue;
        }
        FUZZ_CHECK2(BackupContents::isBackedUpPath(path), path);
    }
}

} // namespace

// Input: the bytes of a file chosen in the restore dialog.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString outer = FuzzSupport::programFolder() + u"restore"_s;
    const QString program = outer + u"/programma"_s;
    QDir(outer).removeRecursively();
    FUZZ_CHECK(QDir().mkpath(program));
    const QString zip = outer + u"/in.zip"_s;
    FuzzSupport::writeFile(zip, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 7));
    try {
        const BackupManifest manifest = Backup::readManifest(zip);
        for (const BackupManifest::Entry &entry : manifest.files)
            FUZZ_CHECK2(BackupContents::isBackedUpPath(entry.path), entry.path);
        Backup::restore(program, zip, when);
    } catch (const BackupError &) {
        // Refused: nothing of the program folder may have changed, and it was empty.
    }
    checkFolder(outer, program);
    return 0;
}
