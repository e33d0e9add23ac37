#include "commandline.h"

CommandLine::CommandLine(const QStringList &arguments)
    : m_arguments(arguments)
{
}

bool CommandLine::has(const QString &name) const
{
    return m_arguments.indexOf(name, 1) > 0;
}

bool CommandLine::value(const QString &name, QString &value) const
{
    const int index = m_arguments.indexOf(name, 1);
    if (index <= 0 || index + 1 >= m_arguments.size())
        return false;
    value = m_arguments.at(index + 1);
    return true;
}
