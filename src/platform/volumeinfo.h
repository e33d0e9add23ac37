#ifndef VOLUMEINFO_H
#define VOLUMEINFO_H

#include "mounttable.h"

#include <QString>

// Which file system holds a path, its type and its space. Errors are errno values.
class VolumeInfo
{
public:
    // The mount that holds the path (the path need not exist yet; its nearest existing
    // folder decides). False when the mount table cannot be read or has no such mount.
    static bool volumeFor(const QString &path, MountEntry &volume, int &error,
                          const QString &mountInfoPath = SystemRoots::mountInfoPath());

    // Space of the file system that holds an existing path. Free is what this process
    // may write (space kept back for the superuser does not count).
    static bool diskSpace(const QString &path, quint64 &freeBytes, quint64 &totalBytes,
                          int &error);

    // FAT in any of its widths: files end below 4 GiB.
    static bool isFatFileSystem(const QString &type);
};

#endif // VOLUMEINFO_H
