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
    // Raises the soft limit of open files to the hard one. A desktop starts programs with a soft
    // limit of 1,024 (for select()'s sake), and a batch of many small files holds a descriptor
    // for each file of a group and each folder it writes to: an extract of a large tree would
    // run out of them. Nothing of Qt here uses select().
    static void raiseOpenFileLimit();
    // The descriptors that long work (a batch of many files) may keep open at once: the soft
    // limit of open files, less what the rest of the program keeps for its window, log,
    // watchers and libraries. A batch plans with it, so a hard limit of 1,024 is enough.
    static int descriptorsForWork();
};

#endif // SYSTEMINFO_H
