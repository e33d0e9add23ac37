#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <vector>

// The reference of the file benchmarks: a plain copy in chunks (64 KiB unless given),
// optionally flushed to disk the way every stored file of ours is.
inline bool plainCopy(const QString &from, const QString &to, bool sync, int chunk = 65536)
{
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QByteArray buffer(chunk, '\0');
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n)
            return false;
    }
    return out.flush() && (!sync || ::fsync(out.handle()) == 0);
}

// Seconds taken by one step; a failed step ends the benchmark.
inline double seconds(const std::function<bool()> &run)
{
    QElapsedTimer t;
    t.start();
    if (!run()) {
        std::fprintf(stderr, "a benchmark step failed\n");
        std::exit(1);
    }
    return t.nsecsElapsed() / 1e9;
}

// A file of `size` bytes (whole MiB) of the same pseudo-random MiB over and over; with
// `numberEachMiB` the first byte of each MiB carries the low byte of its number.
inline bool writeRandomFile(const QString &path, qint64 size, bool numberEachMiB)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    QRandomGenerator random(9);
    for (int i = 0; i < chunk.size(); i += 4)
        *reinterpret_cast<quint32 *>(chunk.data() + i) = random.generate();
    for (qint64 written = 0; written < size; written += chunk.size()) {
        if (numberEachMiB)
            chunk[0] = char(written >> 20);
        if (f.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

// The middle of the values (the upper one of an even count).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

#endif // BENCHSUPPORT_H
