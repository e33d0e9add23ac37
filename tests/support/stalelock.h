#ifndef STALELOCK_H
#define STALELOCK_H

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <sys/wait.h>
#include <unistd.h>

// Writes a lock file as QLockFile does for a process that has ended (a crashed run): the id of
// a child that has exited and been reaped. With otherHost the lock names another machine and
// this process's own id, as a drive last used elsewhere would.
inline bool writeStaleLock(const QString &path, bool otherHost = false)
{
    qint64 pid = QCoreApplication::applicationPid();
    if (!otherHost) {
        const pid_t child = fork();
        if (child == 0)
            _exit(0);
        waitpid(child, nullptr, 0);
        pid = child;
    }
    const QString host = otherHost ? QStringLiteral("elsewhere.example") : QSysInfo::machineHostName();
    QFile lock(path);
    return lock.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && lock.write(QStringLiteral("%1\n%2\n%3\n")
                             .arg(pid)
                             .arg(QCoreApplication::applicationName(), host)
                             .toUtf8())
                  > 0;
}

#endif // STALELOCK_H
