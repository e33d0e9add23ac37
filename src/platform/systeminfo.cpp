#include "systeminfo.h"

#include <QMutex>
#include <QSysInfo>

#include <sys/resource.h>

namespace {
QMutex hostGuard;
QString hostOverride; // guarded by hostGuard
} // namespace

QString SystemInfo::hostName()
{
    {
        QMutexLocker lock(&hostGuard);
        if (!hostOverride.isEmpty())
            return hostOverride;
    }
    return QSysInfo::machineHostName();
}

void SystemInfo::setHostName(const QString &name)
{
    QMutexLocker lock(&hostGuard);
    hostOverride = name;
}

bool SystemInfo::is64BitSystem()
{
    // Qt reads the kernel's machine name here, not the build's.
    const QString arch = QSysInfo::currentCpuArchitecture();
    return arch.contains(QLatin1String("64")) || arch == QLatin1String("s390x")
           || arch == QLatin1String("sparcv9");
}

void SystemInfo::raiseOpenFileLimit()
{
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

int SystemInfo::descriptorsForWork()
{
    const rlim_t most = 1 << 20;
    const rlim_t kept = 128;
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return int(most);
    const rlim_t open = limit.rlim_cur == RLIM_INFINITY ? most : qMin(limit.rlim_cur, most);
    return open > kept ? int(open - kept) : 0;
}
