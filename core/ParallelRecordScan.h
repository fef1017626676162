#pragma once

#include <QString>

#include <functional>

// Reads every whole record of a record file in one action, as fast as the machine allows: under
// the shared lock of a RecordFile (the file is created empty when missing), the records are seen
// in place in the mapped file, or read a large block at a time where mapping fails, and shared
// out among worker threads. Every worker is joined before scan() returns: nothing outlives the
// action.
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

// How many parts a caller must provide for `options`: the most workers scan() may use.
int maxWorkers(const Options &options = {});

// Splits the records into runs of consecutive records, run w (in file order) for worker w, and
// visits each run's records in file order, then calls `runDone` (when given) for the worker;
// worker 0 is the calling thread. Collecting each worker's part and joining the parts in worker
// order therefore gives file order. Throws ArchiveError, also for a failure inside a worker (after
// every worker has stopped); whatever a visit or `runDone` throws is thrown again here the same way.
void scan(const QString &path, int recordSize, const Visit &visit, const Options &options = {},
          const RunDone &runDone = {});

} // namespace ParallelRecordScan
