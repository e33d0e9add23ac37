#include "veksavefile.h"

#include <unistd.h>

VEKSaveFile::VEKSaveFile(const QString &name)
    : QSaveFile(name)
{
}

bool VEKSaveFile::flushToDisk()
{
    return isOpen() && flush() && ::fsync(handle()) == 0;
}

bool VEKSaveFile::commitToDisk()
{
    if (!isOpen())
        return false;
    if (!flushToDisk()) {
        cancelWriting();
        commit(); // with writing cancelled this only removes the temporary file
        return false;
    }
    return commit();
}
