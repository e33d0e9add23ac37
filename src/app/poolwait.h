#ifndef POOLWAIT_H
#define POOLWAIT_H

#include "guiwait.h"

#include <QCoreApplication>

// Waits through GuiWait for a pool task whose result the caller cannot do without (it reaches
// into the caller's frame or holds the caller's items): past the bound the wait goes on, the
// notice still naming the work.
template<class T>
T waitForTask(const QFuture<T> &future)
{
    GuiWait wait(QCoreApplication::translate("GuiWait", "Working..."));
    while (wait.forFuture(future) == GuiWait::Result::TimedOut) {
    }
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
