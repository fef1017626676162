/*
 * Reads a backup ZIP in two passes over the same ZipReader, whose current entry is moved by
 * first(), next() and find() and read by name(), declaredSize() and read(). checkedManifest()
 * loads the manifest entry and then walks every other entry, matching each against the manifest's
 * list by path, count and declared size without inflating anything. stage() runs only after that
 * check: it walks the ZIP again and streams each wanted entry into its staged file in a
 * FileTransaction. While streaming it hashes and counts the bytes, so size and SHA-256 are
 * compared with the manifest only once the entry has been read through.
 */
#include "backup/BackupReader.h"

#include "backup/BackupContents.h"
#include "backup/Log.h"
#include "backup/ZipArchive.h"
#include "core/CrashPoint.h"
#include "core/FileTransaction.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QtNumeric>

using namespace Qt::StringLiterals;
using Reason = BackupError::Reason;

namespace {

QByteArray readManifestEntry(ZipReader &zip)
{
    // find() makes the manifest the current entry, which is what the following read() inflates.
    if (!zip.find(BackupManifest::entryName()))
        throw BackupError(Reason::NotABackup);
    QByteArray json;
    // read() stops one byte past the limit, so a manifest larger than kMaxSize is detected without
    // being held in memory whole.
    const qint64 size = zip.read(BackupManifest::kMaxSize, [&](const char *data, qint64 length) {
        json.append(data, length);
    });
    if (size > BackupManifest::kMaxSize)
        throw BackupError(Reason::NotABackup);
    return json;
}

} // namespace

namespace BackupReader {

BackupManifest checkedManifest(ZipReader &zip)
{
    const BackupManifest manifest = BackupManifest::fromJson(readManifestEntry(zip));
    QHash<QString, qint64> listed;
    for (const BackupManifest::Entry &entry : manifest.files) {
        if (!BackupContents::isBackedUpPath(entry.path))
            throw BackupError(Reason::UnsafeEntry, entry.path);
        listed.insert(entry.path, entry.size);
    }
    QSet<QString> seen;
    // Second pass over the ZIP itself: each entry must have a safe path, appear in the manifest,
    // appear only once, and declare exactly the size the manifest gives.
    for (bool more = zip.first(); more; more = zip.next()) {
        const QString name = zip.name();
        if (name == BackupManifest::entryName())
            continue;
        if (!BackupContents::isBackedUpPath(name))
            throw BackupError(Reason::UnsafeEntry, name);
        if (!listed.contains(name) || seen.contains(name) || zip.declaredSize() != quint64(listed.value(name)))
            throw BackupError(Reason::Damaged, name);
        seen.insert(name);
    }
    // Every name in seen is also in listed, so equal counts mean no manifest entry is missing from
    // the ZIP.
    if (seen.size() != listed.size())
        throw BackupError(Reason::Damaged);
    manifest.totalSize(); // sizes that add up beyond any disk are Damaged
    return manifest;
}

void stage(ZipReader &zip, const BackupManifest &manifest, FileTransaction &change,
           const std::function<bool(const QString &path)> &wanted, const BackupProgress &progress)
{
    // Only wanted entries are indexed and counted; the pointers stay valid because they point into
    // the caller's manifest. Their sizes are summed with an overflow check, because a sum that
    // wraps could not be shown as progress.
    QHash<QString, const BackupManifest::Entry *> listed;
    qint64 total = 0;
    for (const BackupManifest::Entry &entry : manifest.files)
        if (wanted(entry.path)) {
            listed.insert(entry.path, &entry);
            if (qAddOverflow(total, entry.size, &total))
                throw BackupError(Reason::Damaged, entry.path);
        }
    qint64 done = 0;
    // Reported once before anything is written, so a cancel at this point leaves no staged file
    // behind.
    if (progress && !progress(0, total))
        throw BackupError(Reason::Cancelled);

    qint64 staged = 0;
    for (bool more = zip.first(); more; more = zip.next()) {
        // Entries not wanted, and the manifest entry itself, get a null pointer here and are
        // skipped.
        const BackupManifest::Entry *entry = listed.value(zip.name());
        if (!entry)
            continue;
        QString target;
        try {
            target = change.stagedPath(entry->path);
        } catch (const FileTransaction::Error &) {
            throw BackupError(Reason::CannotWrite, entry->path);
        }
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            qCWarning(lcBackup).noquote() << "cannot stage" << target << ":" << out.errorString();
            throw BackupError(Reason::CannotWrite, entry->path);
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // The limit is the manifest's size, so an entry that is longer inflates one extra byte and
        // returns size + 1, which the check below treats as Damaged.
        const qint64 size = zip.read(entry->size, [&](const char *data, qint64 length) {
            if (out.write(data, length) != length) {
                qCWarning(lcBackup).noquote() << "cannot stage" << target << ":" << out.errorString();
                throw BackupError(Reason::CannotWrite, entry->path);
            }
            hash.addData(QByteArrayView(data, length));
            done += length;
            // done can pass total by that one extra byte of an oversized entry, so it is capped
            // before being reported.
            if (progress && !progress(qMin(done, total), total))
                throw BackupError(Reason::Cancelled);
        });
        out.close();
        if (out.error() != QFileDevice::NoError) {
            qCWarning(lcBackup).noquote() << "cannot stage" << target << ":" << out.errorString();
            throw BackupError(Reason::CannotWrite, entry->path);
        }
        // The hash is compared as lowercase hex, the form the manifest's sha256 field holds.
        if (size != entry->size || hash.result().toHex() != entry->sha256)
            throw BackupError(Reason::Damaged, entry->path);
        // Counts the staged files, so a crash can be triggered after any particular one of them.
        CrashPoint::reached(u"staging", ++staged);
    }
}

} // namespace BackupReader
