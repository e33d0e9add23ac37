#include "runningcommands.h"

#include "runningcommand.h"

RunningCommands::RunningCommands(QObject *parent)
    : QObject(parent)
{
}

RunningCommands::~RunningCommands() = default;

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

void RunningCommands::defer(QObject *context, const std::function<void()> &command)
{
    m_deferred.append({QPointer<QObject>(context), command});
    emit commandDeferred();
}

QList<std::function<void()>> RunningCommands::takeDeferred()
{
    QList<std::function<void()>> commands;
    for (const auto &entry : std::exchange(m_deferred, {})) {
        if (entry.first)
            commands << entry.second;
    }
    return commands;
}

void RunningCommands::add(RunningCommand *command)
{
    m_commands.append(command);
}

void RunningCommands::remove(RunningCommand *command)
{
    m_commands.removeOne(command);
    emit commandEnded();
}
