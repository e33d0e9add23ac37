#ifndef GUIWAIT_H
#define GUIWAIT_H

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>
#include <QVector>
#include <QtConcurrent>

#include <functional>
#include <optional>
#include <type_traits>

class QWidget;

// The GUI thread's one way to wait for work that runs elsewhere (a pool task, a worker, another
// program) with the window going on painting.
//
// While any wait runs, user input reaches only the wait's own dialog (setDialog) and the boxes
// and dialogs shown during the wait; the program's other windows take none. The window
// learns of the outermost wait's start and end through an observer (addObserver): it holds
// drive events meanwhile and acts on what was asked of it during the wait (a lock, SIGTERM, a
// second command) once the wait is over. Item pointers kept across the wait stay valid: items
// that leave the tree meanwhile are freed afterwards.
//
// Every wait is bounded (on VEKClock, so tests move it) and tells finished from timed out; a
// wait without a visible dialog of its own says what it waits for after NoticeDelay. For work
// that reports its progress, the bound counts time without progress (setProgress).
//
// After the application's quit no event loop runs until main's loop has ended: no signal comes
// through one, no timer fires. A wait then goes on only for work that tells its end without
// the loop (a future does; see setWorkEnded), blocking within its bound; any other wait ends
// at once, as timed out (the work may go on without it).
class GuiWait final
{
public:
    enum class Result { Finished, TimedOut };

    static constexpr int NoticeDelay = 2000;
    static constexpr int DefaultBound = 120000;

    // what: the work waited for, as the notice names it ("Saving the vault “Work”").
    explicit GuiWait(const QString &what, int boundMs = DefaultBound);
    ~GuiWait();
    GuiWait(const GuiWait &) = delete;
    GuiWait &operator=(const GuiWait &) = delete;

    // The dialog that shows this wait (a progress dialog): it keeps its input, and no notice
    // is shown while it is visible.
    void setDialog(QWidget *dialog);

    // Where a wait hears of its work's progress: connects progressed to what reports it, with
    // context as the receiver, so a report from another thread comes through the event loop.
    using ProgressSource =
        std::function<QMetaObject::Connection(QObject *context, const std::function<void()> &progressed)>;
    // The sender's signal reports progress (from any thread).
    template<class Sender, class Signal>
    static ProgressSource progressOf(const Sender *sender, Signal signal)
    {
        const QPointer<const QObject> guarded(sender);
        return [guarded, sender, signal](QObject *context, const std::function<void()> &progressed) {
            return guarded ? QObject::connect(sender, signal, context, progressed) : QMetaObject::Connection();
        };
    }
    // The bound then counts time without progress: each report starts it again. Work that
    // reports as it goes may rightly take longer than the bound in all; work that stalls is
    // still given up on.
    void setProgress(const ProgressSource &source) { m_progress = source; }

    // What tells, without the event loop, that the work has ended (its thread's own state), for
    // a wait whose condition hears of the end through the loop. A wait for a future needs none.
    void setWorkEnded(const std::function<bool()> &ended) { m_workEnded = ended; }

    // Until the future has finished.
    template<class T>
    Result forFuture(const QFuture<T> &future)
    {
        QFutureWatcher<T> watcher;
        watcher.setFuture(future);
        const auto finished = [&future] { return future.isFinished(); };
        return wait(
            finished, &watcher,
            [&watcher](const std::function<void()> &wake) {
                return Connections{QObject::connect(&watcher, &QFutureWatcherBase::finished, wake)};
            },
            finished);
    }

    // Until the sender emits the signal and done (when given) holds; at once when done holds
    // already. A sender destroyed meanwhile ends the wait as finished.
    template<class Sender, class Signal>
    Result forSignal(const Sender *sender, Signal signal, const std::function<bool()> &done = {})
    {
        bool emitted = false;
        const QPointer<const QObject> guarded(sender);
        const auto finished = [&] {
            if (!guarded)
                return true;
            return done ? done() : emitted;
        };
        return wait(finished, sender, [&](const std::function<void()> &wake) {
            return Connections{QObject::connect(sender, signal,
                                                [&emitted, wake] {
                                                    emitted = true;
                                                    wake();
                                                }),
                               QObject::connect(sender, &QObject::destroyed, wake)};
        });
    }

    // Until done holds, tested every few milliseconds.
    Result until(const std::function<bool()> &done);

    // Runs the task on the global pool and waits for it: its result, or nothing when the wait
    // timed out (the task goes on; it must not reach into the caller's frame). A task without
    // a result gives true.
    template<class Task>
    static auto onPool(const QString &what, Task task, int boundMs = DefaultBound)
    {
        using R = decltype(task());
        using Value = std::conditional_t<std::is_void_v<R>, bool, R>;
        const QFuture<R> future = QtConcurrent::run(QThreadPool::globalInstance(), std::move(task));
        GuiWait wait(what, boundMs);
        std::optional<Value> result;
        if (wait.forFuture(future) == Result::Finished) {
            if constexpr (std::is_void_v<R>)
                result = true;
            else
                result = future.result();
        }
        return result;
    }

    // True while a wait runs on the GUI thread.
    static bool active();
    // The application's quit has ended a wait's loop, and the application's loop has not
    // ended since: the program is quitting. Said once in the log. Read from any thread.
    static bool quitting();
    // What the running waits wait for, outermost first.
    static QStringList waitingFor();

    // Told with true when the outermost wait begins and with false when it has ended, until
    // owner is destroyed.
    static void addObserver(QObject *owner, const std::function<void(bool)> &observer);

private:
    using Connections = QVector<QMetaObject::Connection>;
    using Connect = std::function<Connections(const std::function<void()> &wake)>;
    // ended: what tells the work's end without the loop, unless setWorkEnded gave it.
    Result wait(const std::function<bool()> &done, const QObject *source, const Connect &connect,
                const std::function<bool()> &ended = {});
    // The wait after the quit: blocks until done or the work's end, or until the bound counted
    // from boundStart; at once without a way to tell the end.
    Result waitWithoutLoop(const std::function<bool()> &done, const std::function<bool()> &ended,
                           qint64 boundStart) const;

    QString m_what;
    int m_bound;
    QPointer<QWidget> m_dialog;
    ProgressSource m_progress;
    std::function<bool()> m_workEnded;
};

#endif // GUIWAIT_H
