#ifndef GUIGAPS_H
#define GUIGAPS_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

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

#endif // GUIGAPS_H
