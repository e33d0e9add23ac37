#include "runningcommands.h"

#include "runningcommand.h"
#include "vekexception.h"

#include <QtConcurrent>

RunningCommands::RunningCommands(QObject *parent)
    : QObject(parent)
{
}

RunningCommands::~RunningCommands()
{
    // Adopted work still going is no longer anyone's to wait for; nobody hears of its end.
    blockSignals(true);
    m_adopted.clear();
}

bool RunningCommands::hasCommandOnStack() const
{
    for (const RunningCommand *command : m_commands) {
        if (command->onStack())
            return true;
    }
    return false;
}

QStringList RunningCommands::running() const
{
    QStringList list;
    for (const RunningCommand *command : m_commands)
        list << command->what();
    return list;
}

void RunningCommands::cancelAll()
{
    // A cancel may end a command, and so change the list.
    const QList<RunningCommand *> commands = m_commands;
    for (RunningCommand *command : commands) {
        if (m_commands.contains(command))
            command->cancel();
    }
}

GuiWait::Result RunningCommands::waitForBackground(const QString &what, int boundMs)
{
    GuiWait wait(what, boundMs);
    return wait.until([this] {
        for (const RunningCommand *command : qAsConst(m_commands)) {
            if (!command->onStack() && !command->finished())
                return false;
        }
        return true;
    });
}

void RunningCommands::defer(QObject *context, const std::function<void()> &command, DeferPolicy policy)
{
    m_deferred.append({QPointer<QObject>(context), Deferred{command, policy}});
    emit commandDeferred();
}

QList<RunningCommands::Deferred> RunningCommands::takeDeferred()
{
    QList<Deferred> commands;
    for (const auto &entry : std::exchange(m_deferred, {})) {
        if (entry.first)
            commands << entry.second;
    }
    return commands;
}

void RunningCommands::adoptWatched(const QString &what, QFutureWatcherBase *watcher,
                                   const std::function<bool()> &finished)
{
    const auto command = std::make_shared<RunningCommand>(*this, what, std::function<void()>(), finished);
    m_adopted.append(command);
    // Only the list owns the command: a connection that outlived the list would end it after
    // the registry's members are gone.
    const std::weak_ptr<RunningCommand> weak = command;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, weak] {
        if (const auto ended = weak.lock())
            m_adopted.removeOne(ended);
        watcher->deleteLater();
    });
}

void RunningCommands::add(RunningCommand *command)
{
    m_commands.append(command);
    emit commandStarted();
}

void RunningCommands::remove(RunningCommand *command)
{
    m_commands.removeOne(command);
    emit commandEnded();
}

std::optional<int> RunningCommands::runBounded(const QString &what,
                                               std::function<int(const std::atomic_bool &stop)> work, QWidget *dialog,
                                               const GuiWait::ProgressSource &progress,
                                               const std::function<void(int result)> &lateResult)
{
    const auto stop = std::make_shared<std::atomic_bool>(false);
    const QFuture<int> task = QtConcurrent::run(QThreadPool::globalInstance(), [work = std::move(work), stop]() {
        // No exception leaves the pool thread: it ends as its error code.
        try {
            return work(*stop);
        } catch (const VEKException &e) {
            return qMax(e.code(), 1);
        }
    });
    GuiWait wait(what);
    wait.setDialog(dialog);
    if (progress)
        wait.setProgress(progress);
    if (wait.forFuture(task) == GuiWait::Result::Finished)
        return task.result();
    *stop = true;
    adopt(what, task);
    if (lateResult) {
        auto *late = new QFutureWatcher<int>(this);
        connect(late, &QFutureWatcherBase::finished, this, [late, lateResult] {
            late->deleteLater();
            lateResult(late->result());
        });
        late->setFuture(task);
    }
    return std::nullopt;
}
