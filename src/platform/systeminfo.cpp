#include "systeminfo.h"

#include <QSysInfo>

QString SystemInfo::hostName()
{
    return QSysInfo::machineHostName();
}

bool SystemInfo::is64BitSystem()
{
    // Qt reads the kernel's machine name here, not the build's.
    const QString arch = QSysInfo::currentCpuArchitecture();
    return arch.contains(QLatin1String("64")) || arch == QLatin1String("s390x")
           || arch == QLatin1String("sparcv9");
}
