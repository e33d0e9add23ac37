#include "systemroots.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

const char *const defaultSysfsRoot = "/sys";
const char *const defaultMountInfo = "/proc/self/mountinfo";

struct Roots
{
    QMutex mutex;
    QString sysfs = QString::fromLatin1(defaultSysfsRoot);
    QString mountInfo = QString::fromLatin1(defaultMountInfo);
};

Roots &roots()
{
    static Roots r;
    return r;
}

} // namespace

QString SystemRoots::sysfsRoot()
{
    QMutexLocker locker(&roots().mutex);
    return roots().sysfs;
}

QString SystemRoots::mountInfoPath()
{
    QMutexLocker locker(&roots().mutex);
    return roots().mountInfo;
}

void SystemRoots::setSysfsRoot(const QString &path)
{
    QMutexLocker locker(&roots().mutex);
    roots().sysfs = path;
}

void SystemRoots::setMountInfoPath(const QString &path)
{
    QMutexLocker locker(&roots().mutex);
    roots().mountInfo = path;
}

void SystemRoots::reset()
{
    QMutexLocker locker(&roots().mutex);
    roots().sysfs = QString::fromLatin1(defaultSysfsRoot);
    roots().mountInfo = QString::fromLatin1(defaultMountInfo);
}
