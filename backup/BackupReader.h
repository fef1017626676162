#pragma once

#include "backup/BackupError.h"
#include "backup/BackupManifest.h"

#include <functional>

class FileTransaction;
class ZipReader;

// Reading a backup ZIP: its manifest, checked against the ZIP's own list, and its entries
// inflated into the staged files of a change, each checked against the manifest.
namespace BackupReader {

// Every entry listed once, with a safe path and the size the manifest gives; nothing is inflated
// yet. Throws BackupError NotABackup, Damaged or UnsafeEntry.
BackupManifest checkedManifest(ZipReader &zip);

// Inflates the entries `wanted` says yes to into their staged files in `change`, each checked
// against its size and SHA-256 in the manifest (Damaged), streaming: no file is held in memory
// whole. Progress counts the bytes of the wanted entries. Throws BackupError.
void stage(ZipReader &zip, const BackupManifest &manifest, FileTransaction &change,
           const std::function<bool(const QString &path)> &wanted, const BackupProgress &progress = {});

} // namespace BackupReader
