#pragma once

#include <QtGlobal>

#include <cstddef>
#include <optional>

// A read-only mapping of the first `length` bytes of an open file that survives the file being
// shortened beneath it. Locks are only advisory: a file manager copying an old archive over the
// new one, a sync tool or a share mounted without locks may cut the file while it is mapped, and
// touching a mapped page past the new end would kill the process with SIGBUS. Here such a page
// reads as zeros instead, and shrank() tells the reader, once done, that what it read is not the
// file: the reader then fails its action as for any other file that cannot be read.
class GuardedMap
{
public:
    // Nothing when the file cannot be mapped (a file system without mapping, no address space):
    // the caller reads the file instead.
    static std::optional<GuardedMap> map(int fd, qint64 length);
    ~GuardedMap();
    GuardedMap(GuardedMap &&other) noexcept;
    GuardedMap(const GuardedMap &) = delete;
    GuardedMap &operator=(const GuardedMap &) = delete;
    GuardedMap &operator=(GuardedMap &&) = delete;

    const char *data() const { return m_data; }
    qint64 length() const { return m_length; }
    // Whether a page of the mapping was found cut off from the file.
    bool shrank() const;

private:
    GuardedMap(const char *data, qint64 length, int slot);

    const char *m_data = nullptr;
    qint64 m_length = 0;
    int m_slot = -1;
};
