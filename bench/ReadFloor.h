#pragma once

// The floor the archive benchmarks are measured against: reading a whole file once, in large
// blocks, with nothing done to the bytes.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

inline void readWholeFileOnce(benchmark::State &state, const QString &path)
{
    static QByteArray block(4 << 20, '\0');
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        state.SkipWithError("cannot open the archive");
    qint64 total = 0;
    for (qint64 n; (n = file.read(block.data(), block.size())) > 0;)
        total += n;
    benchmark::DoNotOptimize(total);
}
