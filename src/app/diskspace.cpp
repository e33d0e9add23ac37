#include "diskspace.h"

#include "utils.h"

bool DiskSpace::freeBytes(const QString &path, quint64 &bytes) const
{
    return Utils::getFreeDisk(path, bytes);
}

bool DiskSpace::totalBytes(const QString &path, quint64 &bytes) const
{
    return Utils::getTotalDisk(path, bytes);
}
