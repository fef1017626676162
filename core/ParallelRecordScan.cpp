#include "core/ParallelRecordScan.h"

#include "core/ArchiveError.h"
#include "core/GuardedMap.h"
#include "core/RecordFile.h"
#include "core/VectorState.h"

#include <QThread>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace ParallelRecordScan {
namespace {

struct Run {
    qint64 begin;
    qint64 end;
};

void readFully(int fd, char *to, qint64 bytes, qint64 offset, const QString &path)
{
    while (bytes > 0) {
        const ssize_t n = ::pread(fd, to, size_t(bytes), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw ArchiveError(u"cannot read "_s + path);
        to += n;
        bytes -= n;
        offset += n;
    }
}

void visitMapped(const char *map, int size, Run run, int worker, const Visit &visit)
{
    for (qint64 i = run.begin; i < run.end; ++i)
        visit(worker, map + i * size, i);
}

// pread leaves the shared file position alone, so the workers read the one descriptor at once.
void visitRead(int fd, const QString &path, int size, qint64 blockRecords, Run run, int worker,
               const Visit &visit)
{
    blockRecords = std::max<qint64>(1, blockRecords);
    std::vector<char> block(size_t(std::min(blockRecords, run.end - run.begin) * size));
    for (qint64 first = run.begin; first < run.end; first += blockRecords) {
        const qint64 n = std::min(blockRecords, run.end - first);
        readFully(fd, block.data(), n * size, first * size, path);
        for (qint64 i = 0; i < n; ++i)
            visit(worker, block.data() + i * size, first + i);
    }
}

} // namespace

int maxWorkers(const Options &options)
{
    return std::max(1, options.workers > 0 ? options.workers : QThread::idealThreadCount());
}

void scan(const QString &path, int recordSize, const Visit &visit, const Options &options,
          const RunDone &runDone)
{
    // Decided before the lock wait and never asked again: a caller's parts are sized from it, and
    // the processors may change while the lock is awaited.
    const int most = maxWorkers(options);
    // The shared lock of `file` keeps the program's writers out until the end. Everything is read
    // through the descriptor that holds it, and the length is taken once the lock is held.
    RecordFile file(path, recordSize, RecordFile::Access::Read);
    const qint64 count = file.count();
    VectorState::clearUpperHalves(); // the calling thread is worker 0
    if (count > 0) {
        // Another program (not this one: it never shrinks an archive) may still cut the file
        // short; the map then reads zeros, and the scan fails at its end, as a read would.
        const std::optional<GuardedMap> map =
            options.mapFile ? GuardedMap::map(file.handle(), count * recordSize) : std::nullopt;
        const int workers = int(std::clamp<qint64>(count / std::max<qint64>(1, options.minRecordsPerWorker), 1, most));
        std::vector<std::exception_ptr> failures{size_t(workers)};
        const auto work = [&](int worker) {
            try {
                const Run run{count * worker / workers, count * (worker + 1) / workers};
                if (map)
                    visitMapped(map->data(), recordSize, run, worker, visit);
                else
                    visitRead(file.handle(), path, recordSize, options.blockRecords, run, worker, visit);
                if (runDone)
                    runDone(worker);
            } catch (...) {
                failures[size_t(worker)] = std::current_exception();
            }
        };
        {
            std::vector<std::jthread> threads; // each one joined when the block ends
            threads.reserve(size_t(workers - 1));
            for (int worker = 1; worker < workers; ++worker)
                threads.emplace_back(work, worker);
            work(0);
        }
        for (const std::exception_ptr &failure : failures)
            if (failure)
                std::rethrow_exception(failure);
        if (map && map->shrank())
            throw ArchiveError(u"shortened while it was read: "_s + path);
    }
    file.close();
}

} // namespace ParallelRecordScan
