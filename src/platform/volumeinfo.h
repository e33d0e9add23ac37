#ifndef VOLUMEINFO_H
#define VOLUMEINFO_H

#include "mounttable.h"

#include <QString>

// Which file system holds a path, its type and its space. Errors are errno values.
class VolumeInfo
{
public:
    // The mount that holds the path (the path need not exist yet; its nearest existing
    // folder decides). Where the mount table cannot be read or lists nothing for the path (a
    // chroot or a container shows only a few mounts), the nearest existing folder stands in
    // for the mount point and the file system's type comes from statfs; a type it does not
    // know is left empty. False only when no folder of the path exists at all.
    static bool volumeFor(const QString &path, MountEntry &volume, int &error,
                          const QString &mountInfoPath = SystemRoots::mountInfoPath());

    // Space of the file system that holds an existing path. Free is what this process
    // may write (space kept back for the superuser does not count).
    static bool diskSpace(const QString &path, quint64 &freeBytes, quint64 &totalBytes,
                          int &error);

    // FAT in any of its widths, mounted by the kernel or through FUSE: files end below 4 GiB.
    static bool isFatFileSystem(const QString &type);
    // False for a type that cannot be trusted to hold files of 4 GiB and more: FAT, and a
    // type nobody could tell (the safe side).
    static bool holdsLargeFiles(const QString &type);

    // The mount-table name of a statfs file-system magic number, empty when unknown.
    static QString typeForMagic(quint64 magic);
};

#endif // VOLUMEINFO_H
