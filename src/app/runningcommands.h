#ifndef RUNNINGCOMMANDS_H
#define RUNNINGCOMMANDS_H

#include "guiwait.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class RunningCommand;

// The window's running commands. A long command registers itself (RunningCommand) for as long
// as it runs, so the stop path (lock, idle lock, quit, SIGTERM) can cancel it and wait for it
// before anything it uses is unloaded.
//
// Two kinds: a command whose code is on the GUI thread's stack (it waits through GuiWait and
// ends when its scope ends; a stop request cancels it and acts once it has ended), and work
// running elsewhere (a pool task, a worker, another program's transfer) that the stop path
// cancels and waits for, bounded.
class RunningCommands : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RunningCommands)

public:
    explicit RunningCommands(QObject *parent = nullptr);
    ~RunningCommands() override;

    bool isEmpty() const { return m_commands.isEmpty(); }
    // A command's code is on the GUI thread's stack.
    bool hasCommandOnStack() const;
    // A wait runs or a command is on the stack: a stop request or a second command must wait
    // until the window has settled.
    bool busy() const { return GuiWait::active() || hasCommandOnStack(); }
    // What the running commands do, oldest first.
    QStringList running() const;

    // Asks every running command to stop; each is asked once.
    void cancelAll();
    // Waits, bounded, until the work running elsewhere has finished (commands on the stack
    // end when control returns to them, not during this wait). TimedOut leaves them running.
    GuiWait::Result waitForBackground(const QString &what, int boundMs = GuiWait::DefaultBound);

    // Work that outlived the wait for it (a pool task past its bound): one of the running
    // commands until it has finished, so the stop path waits for it too.
    template<class T>
    void adopt(const QString &what, const QFuture<T> &future)
    {
        auto *watcher = new QFutureWatcher<T>(this);
        adoptWatched(what, watcher, [future] { return future.isFinished(); });
        watcher->setFuture(future);
    }

    // Runs work on the pool behind one bounded wait (shown by dialog, when given; its bound
    // counting time without progress when progress is given): its result, a VEKException as
    // its code. Past the bound the work is told to stop through its flag and adopted; nothing
    // then comes back here, and the work must hold nothing of the caller's frame. lateResult,
    // when given, hears its result on the GUI thread once such work has ended.
    std::optional<int> runBounded(const QString &what, std::function<int(const std::atomic_bool &stop)> work,
                                  QWidget *dialog = nullptr, const GuiWait::ProgressSource &progress = {},
                                  const std::function<void(int result)> &lateResult = {});

    // A second command asked for while the window is busy: it runs once the window has
    // settled (after a stop request, which drops it when the window locked or closes). A step
    // that must happen whatever the stop did (it puts the vault tree in step with the disk)
    // runs then too, AfterStop.
    enum DeferPolicy { DropOnStop, AfterStop };
    void defer(QObject *context, const std::function<void()> &command, DeferPolicy policy = DropOnStop);
    struct Deferred
    {
        std::function<void()> command;
        DeferPolicy policy = DropOnStop;
    };
    // The deferred commands, oldest first; the window takes them when it settles.
    QList<Deferred> takeDeferred();

signals:
    // A command joined the registry.
    void commandStarted();
    // A command left the registry.
    void commandEnded();
    // A command was deferred.
    void commandDeferred();

private:
    friend class RunningCommand;
    void add(RunningCommand *command);
    void remove(RunningCommand *command);
    void adoptWatched(const QString &what, QFutureWatcherBase *watcher, const std::function<bool()> &finished);

    QList<RunningCommand *> m_commands;
    QList<QPair<QPointer<QObject>, Deferred>> m_deferred;
    QList<std::shared_ptr<RunningCommand>> m_adopted;
};

#endif // RUNNINGCOMMANDS_H
