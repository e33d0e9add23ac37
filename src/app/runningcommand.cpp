#include "runningcommand.h"

#include "runningcommands.h"

RunningCommand::RunningCommand(RunningCommands &registry, const QString &what, std::function<void()> cancel)
    : m_registry(registry)
    , m_what(what)
    , m_cancel(std::move(cancel))
{
    m_registry.add(this);
}

RunningCommand::RunningCommand(RunningCommands &registry, const QString &what, std::function<void()> cancel,
                               std::function<bool()> finished)
    : m_registry(registry)
    , m_what(what)
    , m_cancel(std::move(cancel))
    , m_finished(std::move(finished))
{
    m_registry.add(this);
}

RunningCommand::~RunningCommand()
{
    m_registry.remove(this);
}

void RunningCommand::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    if (m_cancel)
        m_cancel();
}
