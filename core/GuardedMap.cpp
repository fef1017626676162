#include "core/GuardedMap.h"

#include "core/Log.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The live mappings, where the SIGBUS handler finds them without taking a lock. A slot is claimed
// through `taken`; the handler trusts `begin` and `end` only while `begin` is set, and `begin` is
// set last and cleared first.
struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> shrank{false};
};

// More mappings at once than the program ever makes (one per search running); past that a scan reads.
std::array<Slot, 64> liveMaps;
std::uintptr_t pageSize = 4096;
struct sigaction previousAction;
bool installed = false;
std::once_flag installOnce;

// What SIGBUS would have done without this handler: another handler (a sanitizer's), or the
// default, which ends the process.
void passOn(int signal, siginfo_t *info, void *context)
{
    if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction) {
        previousAction.sa_sigaction(signal, info, context);
        return;
    }
    if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
        previousAction.sa_handler(signal);
        return;
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal); // delivered once the handler returns
}

void onSigbus(int signal, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot &slot : liveMaps) {
        const std::uintptr_t begin = slot.begin.load(std::memory_order_acquire);
        const std::uintptr_t end = slot.end.load(std::memory_order_acquire);
        if (begin == 0 || address < begin || address >= end)
            continue;
        // Zeros in place of this page and every later one: the reader goes on to its end and
        // learns from shrank() that the file changed.
        const std::uintptr_t page = address & ~(pageSize - 1);
        void *zeros = ::mmap(reinterpret_cast<void *>(page), end - page, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros == MAP_FAILED)
            break;
        slot.shrank.store(true, std::memory_order_release);
        errno = savedErrno;
        return;
    }
    errno = savedErrno;
    passOn(signal, info, context);
}

void install()
{
    pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = onSigbus;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    installed = ::sigaction(SIGBUS, &action, &previousAction) == 0;
    if (!installed)
        qCWarning(lcCore) << "cannot handle SIGBUS; archives are read, not mapped";
}

int claimSlot()
{
    for (int i = 0; i < int(liveMaps.size()); ++i) {
        bool expected = false;
        if (liveMaps[size_t(i)].taken.compare_exchange_strong(expected, true))
            return i;
    }
    return -1;
}

std::uintptr_t roundedToPages(qint64 length)
{
    return (std::uintptr_t(length) + pageSize - 1) & ~(pageSize - 1);
}

} // namespace

std::optional<GuardedMap> GuardedMap::map(int fd, qint64 length)
{
    if (length <= 0)
        return std::nullopt;
    std::call_once(installOnce, install);
    if (!installed)
        return std::nullopt;
    const int slot = claimSlot();
    if (slot < 0)
        return std::nullopt;
    void *data = ::mmap(nullptr, size_t(length), PROT_READ, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        liveMaps[size_t(slot)].taken.store(false);
        return std::nullopt;
    }
    Slot &s = liveMaps[size_t(slot)];
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    s.shrank.store(false, std::memory_order_relaxed);
    s.end.store(begin + roundedToPages(length), std::memory_order_relaxed);
    s.begin.store(begin, std::memory_order_release);
    return GuardedMap(static_cast<const char *>(data), length, slot);
}

GuardedMap::GuardedMap(const char *data, qint64 length, int slot)
    : m_data(data), m_length(length), m_slot(slot)
{
}

GuardedMap::GuardedMap(GuardedMap &&other) noexcept
    : m_data(other.m_data), m_length(other.m_length), m_slot(other.m_slot)
{
    other.m_data = nullptr;
    other.m_slot = -1;
}

GuardedMap::~GuardedMap()
{
    if (m_slot < 0)
        return;
    Slot &s = liveMaps[size_t(m_slot)];
    s.begin.store(0, std::memory_order_release);
    ::munmap(const_cast<char *>(m_data), roundedToPages(m_length));
    s.taken.store(false, std::memory_order_release);
}

bool GuardedMap::shrank() const
{
    return m_slot >= 0 && liveMaps[size_t(m_slot)].shrank.load(std::memory_order_acquire);
}
