#ifndef POOLWAIT_H
#define POOLWAIT_H

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

// Runs the task on the global pool while the GUI thread goes on processing events, and
// returns its result once it has finished.
template <typename Task>
auto runOnPoolAndWait(Task task) -> decltype(task())
{
    using Result = decltype(task());
    QFutureWatcher<Result> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), task));
    if (!watcher.isFinished())
        loop.exec();
    // A loop that could not run (the application is ending) leaves the wait to the future.
    return watcher.future().result();
}

#endif // POOLWAIT_H
