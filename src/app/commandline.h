#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <QStringList>

// The program's switches: whole arguments, case-sensitive, never the program path at index 0.
// A switch with a value takes the argument after it and is ignored when none follows.
class CommandLine
{
public:
    explicit CommandLine(const QStringList &arguments);

    bool has(const QString &name) const;
    // False when the switch is absent or has no value after it.
    bool value(const QString &name, QString &value) const;

private:
    QStringList m_arguments;
};

#endif // COMMANDLINE_H
