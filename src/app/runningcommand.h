#ifndef RUNNINGCOMMAND_H
#define RUNNINGCOMMAND_H

#include <QString>

#include <functional>

class RunningCommands;

// One entry of the window's running commands for as long as it lives (see RunningCommands).
class RunningCommand
{
public:
    // A command on the GUI thread's stack: cancel asks it to stop; it has ended when this
    // object goes.
    RunningCommand(RunningCommands &registry, const QString &what, std::function<void()> cancel);
    // Work running elsewhere: cancel asks it to stop, finished tells whether it has (called on
    // the GUI thread).
    RunningCommand(RunningCommands &registry, const QString &what, std::function<void()> cancel,
                   std::function<bool()> finished);
    ~RunningCommand();
    RunningCommand(const RunningCommand &) = delete;
    RunningCommand &operator=(const RunningCommand &) = delete;

    QString what() const { return m_what; }
    bool onStack() const { return !m_finished; }
    // Asks the command to stop, once.
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    // The work elsewhere has finished; a command on the stack only when this object goes.
    bool finished() const { return m_finished && m_finished(); }

private:
    RunningCommands &m_registry;
    QString m_what;
    std::function<void()> m_cancel;
    std::function<bool()> m_finished;
    bool m_cancelled = false;
};

#endif // RUNNINGCOMMAND_H
