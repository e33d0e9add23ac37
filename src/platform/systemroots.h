#ifndef SYSTEMROOTS_H
#define SYSTEMROOTS_H

#include <QString>

// Where the drive and mount queries read the kernel's view of the machine. Normally
// "/sys" and "/proc/self/mountinfo"; tests point both at a fixture tree they made.
class SystemRoots
{
public:
    static QString sysfsRoot();
    static QString mountInfoPath();

    static void setSysfsRoot(const QString &path);
    static void setMountInfoPath(const QString &path);
    // Back to the real system.
    static void reset();
};

#endif // SYSTEMROOTS_H
