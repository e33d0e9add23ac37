#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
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

// The middle of the values (the upper one of an even count).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

#endif // BENCHSUPPORT_H
