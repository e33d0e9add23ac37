#ifndef WINDOWBENCH_H
#define WINDOWBENCH_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

// The window benchmarks' shared steps.

// A step that failed ends the benchmark.
inline void require(bool done, const char *what)
{
    if (!done) {
        std::fprintf(stderr, "benchmark step failed: %s\n", what);
        std::exit(1);
    }
}

inline double millisecondsOf(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() / 1e6;
}

// How long the GUI thread stopped while a step ran: the largest gap between the ticks of a
// 10 ms timer on it, and the step's duration, in milliseconds. done tells when work the step
// left running has ended; the ticks of a short settling time after it count too, so a late
// paint still shows.
struct GuiGaps
{
    double largest = 0;
    double duration = 0;
};

inline GuiGaps measureGuiGaps(const std::function<void()> &step, const std::function<bool()> &done = {})
{
    GuiGaps gaps;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        gaps.largest = qMax(gaps.largest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    ticker.start();
    sinceTick.start();
    clock.start();
    step();
    gaps.duration = clock.nsecsElapsed() / 1e6;
    while (done && !done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    gaps.largest = qMax(gaps.largest, sinceTick.nsecsElapsed() / 1e6);
    return gaps;
}

// One frame at 60 Hz: the longest the GUI thread may stop during a long command.
constexpr double FrameMs = 16.0;

// The step's time and its largest gap against one frame, with the verdict.
inline void printGap(const char *what, const GuiGaps &gaps)
{
    const double ratio = gaps.largest / FrameMs;
    std::printf("%s: %.0f ms, largest GUI gap %.1f ms (ratio %.2f to one frame of %.0f ms, target <= 1.00) %s\n", what,
                gaps.duration, gaps.largest, ratio, FrameMs, ratio <= 1.0 ? "PASS" : "MISS");
}

#endif // WINDOWBENCH_H
