#ifndef POOLWAIT_H
#define POOLWAIT_H

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <type_traits>

// Waits for a pool task while the window goes on painting and running its timers; the user's
// clicks and keys wait until the task is done.
template<class T>
T waitForTask(const QFuture<T> &future)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    while (!future.isFinished()) {
        QFutureWatcher<T> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(future);
        if (!future.isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QApplication::restoreOverrideCursor();
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

// Runs the task on the global pool and waits for its result as waitForTask does.
template<typename Task>
auto runOnPoolAndWait(Task task) -> decltype(task())
{
    return waitForTask(QtConcurrent::run(QThreadPool::globalInstance(), task));
}

#endif // POOLWAIT_H
