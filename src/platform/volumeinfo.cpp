#include "volumeinfo.h"

#include <QFile>

#include <cerrno>
#include <sys/statvfs.h>

bool VolumeInfo::volumeFor(const QString &path, MountEntry &volume, int &error,
                           const QString &mountInfoPath)
{
    error = 0;
    if (path.isEmpty()) {
        error = ENOENT;
        return false;
    }
    errno = 0;
    const MountTable table(mountInfoPath);
    if (!table.isValid()) {
        error = errno ? errno : EIO;
        return false;
    }
    const MountEntry *entry = table.entryFor(MountTable::physicalPath(path));
    if (!entry) {
        error = ENOENT;
        return false;
    }
    volume = *entry;
    return true;
}

bool VolumeInfo::diskSpace(const QString &path, quint64 &freeBytes, quint64 &totalBytes,
                           int &error)
{
    struct statvfs info = {};
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0) {
        error = errno;
        return false;
    }
    error = 0;
    freeBytes = quint64(info.f_bavail) * quint64(info.f_frsize);
    totalBytes = quint64(info.f_blocks) * quint64(info.f_frsize);
    return true;
}

bool VolumeInfo::isFatFileSystem(const QString &type)
{
    return type == QLatin1String("vfat") || type == QLatin1String("msdos");
}
