#pragma once

#include <QString>

// A backup ZIP that some copy of the program is writing or restoring is in use: it holds a shared
// lock on it for as long as it works with it (a process that ends, however it ends, drops it).
// Whatever removes backups (pruning, the clearing of leftovers) passes over one in use.
namespace ZipInUse {

// Marks the file open as `handle` in use until that handle is closed.
void mark(int handle);

// Holds a ZIP in use while it lives.
class Hold
{
public:
    explicit Hold(const QString &path);
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

private:
    int m_handle = -1;
};

// Removes the file unless it is in use; true when it is gone.
bool removeUnlessInUse(const QString &path);

} // namespace ZipInUse
