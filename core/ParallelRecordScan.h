#pragma once

#include <QString>

#include <functional>
#include <vector>

// Reads every whole record of a record file in one action, as fast as the machine allows: under
// the shared lock of a RecordFile (the file is created empty when missing), the records are seen
// in place in the file mapped through the locked descriptor, or read a large block at a time where
// mapping fails, and shared out among worker threads. Every worker is joined before scan()
// returns: nothing outlives the action. A file cut short by another program during the scan makes
// it throw ArchiveError, on either path, never kill the process.
namespace ParallelRecordScan {

// Gets the bytes of one record (recordSize of them) and its index; `worker` says which worker is
// calling, so that each worker can collect into its own part.
using Visit = std::function<void(int worker, const char *record, qint64 index)>;
// Called by each worker in its own thread once its whole run is visited: the place for work on a
// worker's part that should run in parallel too, such as sorting it.
using RunDone = std::function<void(int worker)>;

struct Options {
    int workers = 0;                    // at most this many; 0: QThread::idealThreadCount()
    qint64 minRecordsPerWorker = 4096;  // below this, fewer workers (a small file: one)
    qint64 blockRecords = 1024;         // records per read when the file is read in blocks
    bool mapFile = true;                // false: always read in blocks
};

// The most workers a scan with `options` may use, as the machine stands now. scan() decides it
// once, before it waits for the lock; a caller that sizes parts by worker uses scanInParts, which
// hands the same number to both.
int maxWorkers(const Options &options = {});

// Splits the records into runs of consecutive records, run w (in file order) for worker w, and
// visits each run's records in file order, then calls `runDone` (when given) for the worker;
// worker 0 is the calling thread. Collecting each worker's part and joining the parts in worker
// order therefore gives file order. Throws ArchiveError, also for a failure inside a worker (after
// every worker has stopped); whatever a visit or `runDone` throws is thrown again here the same way.
void scan(const QString &path, int recordSize, const Visit &visit, const Options &options = {},
          const RunDone &runDone = {});

// scan() collecting into one part per worker: the parts, in worker order (file order), are sized
// from the one worker count the scan is then held to. Some parts stay empty on a small file.
template<class Part>
std::vector<Part> scanInParts(const QString &path, int recordSize,
                              const std::function<void(Part &part, const char *record, qint64 index)> &visit,
                              const Options &options = {},
                              const std::function<void(Part &part)> &runDone = {})
{
    Options decided = options;
    decided.workers = maxWorkers(options);
    std::vector<Part> parts(static_cast<size_t>(decided.workers));
    const auto partDone = [&](int worker) { runDone(parts[static_cast<size_t>(worker)]); };
    scan(
        path, recordSize,
        [&](int worker, const char *record, qint64 index) { visit(parts[static_cast<size_t>(worker)], record, index); },
        decided, runDone ? RunDone(partDone) : RunDone());
    return parts;
}

} // namespace ParallelRecordScan
