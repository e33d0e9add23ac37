#ifndef SYSTEMINFO_H
#define SYSTEMINFO_H

#include <QString>

class SystemInfo
{
public:
    // The machine's network name as the kernel has it (may hold a domain).
    static QString hostName();
    // Test seam: the name hostName() gives from now on, as if the program ran on another
    // computer; an empty name goes back to the kernel's.
    static void setHostName(const QString &name);
    // True when the running kernel is a 64-bit one, whatever this program was built for.
    static bool is64BitSystem();
};

#endif // SYSTEMINFO_H
