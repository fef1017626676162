#include "backup/BackupError.h"
#include "backup/BackupManifest.h"
#include "tests/fuzz/FuzzCheck.h"

#include <QSet>

// Input: the manifest entry of a backup ZIP. Whatever it holds, the manifest read from it has
// sizes a disk can hold, real SHA-256 digests and each path once, and writes back to itself; its
// total is exact or refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    BackupManifest manifest;
    try {
        manifest = BackupManifest::fromJson(json);
    } catch (const BackupError &error) {
        FUZZ_CHECK(error.reason() == BackupError::Reason::NotABackup || error.reason() == BackupError::Reason::Damaged);
        return 0;
    }
    QSet<QString> paths;
    __int128 sum = 0;
    for (const BackupManifest::Entry &entry : manifest.files) {
        FUZZ_CHECK(!entry.path.isEmpty() && !paths.contains(entry.path));
        paths.insert(entry.path);
        FUZZ_CHECK(entry.size >= 0);
        FUZZ_CHECK(entry.sha256.size() == 64 && QByteArray::fromHex(entry.sha256).toHex() == entry.sha256);
        sum += entry.size;
    }
    try {
        FUZZ_CHECK(manifest.totalSize() == sum);
    } catch (const BackupError &error) {
        FUZZ_CHECK(error.reason() == BackupError::Reason::Damaged && sum > std::numeric_limits<qint64>::max());
    }

    const BackupManifest again = BackupManifest::fromJson(manifest.toJson());
    FUZZ_CHECK(again.files.size() == manifest.files.size());
    for (qsizetype i = 0; i < again.files.size(); ++i)
        FUZZ_CHECK(again.files[i].path == manifest.files[i].path && again.files[i].size == manifest.files[i].size
                   && again.files[i].sha256 == manifest.files[i].sha256);
    return 0;
}
