#include "volumeinfo.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace {

// Stands in for the mount table: the nearest existing folder of the path and what statfs
// says about its file system.
bool volumeFromFileSystem(const QString &physical, MountEntry &volume, int &error)
{
    QString folder = physical;
    struct stat info = {};
    while (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        if (folder == QLatin1String("/")) {
            error = errno ? errno : ENOENT;
            return false;
        }
        const int slash = folder.lastIndexOf(QLatin1Char('/'));
        folder = slash <= 0 ? QStringLiteral("/") : folder.left(slash);
    }
    struct statfs fs = {};
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0) {
        error = errno;
        return false;
    }
    volume = MountEntry();
    volume.major = major(info.st_dev);
    volume.minor = minor(info.st_dev);
    volume.root = QStringLiteral("/");
    volume.mountPoint = folder;
    volume.fileSystemType = VolumeInfo::typeForMagic(quint64(fs.f_type));
    return true;
}

} // namespace

bool VolumeInfo::volumeFor(const QString &path, MountEntry &volume, int &error,
                           const QString &mountInfoPath)
{
    error = 0;
    if (path.isEmpty()) {
        error = ENOENT;
        return false;
    }
    const QString physical = MountTable::physicalPath(path);
    const MountTable table(mountInfoPath);
    const MountEntry *entry = table.isValid() ? table.entryFor(physical) : nullptr;
    if (entry) {
        volume = *entry;
        return true;
    }
    return volumeFromFileSystem(physical, volume, error);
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
    // A FUSE driver's mount is named "fuse.<driver>" or "fuseblk.<driver>": fusefat's, or one
    // that names itself after the kernel's FAT.
    QStringView name(type);
    for (const QLatin1String fuse : {QLatin1String("fuse."), QLatin1String("fuseblk.")}) {
        if (name.startsWith(fuse)) {
            name = name.mid(fuse.size());
            if (name == QLatin1String("fusefat"))
                return true;
            break;
        }
    }
    return name == QLatin1String("vfat") || name == QLatin1String("msdos");
}

bool VolumeInfo::holdsLargeFiles(const QString &type)
{
    return !type.isEmpty() && !isFatFileSystem(type);
}

QString VolumeInfo::typeForMagic(quint64 magic)
{
    static const struct
    {
        quint64 magic;
        const char *type;
    } known[] = {
        { 0xEF53, "ext4" },          // ext2, ext3 and ext4 share it
        { 0x9123683E, "btrfs" },
        { 0x58465342, "xfs" },
        { 0x01021994, "tmpfs" },
        { 0x794C7630, "overlay" },
        { 0x2FC12FC1, "zfs" },
        { 0xF2F52010, "f2fs" },
        { 0x4D44, "vfat" },
        { 0x2011BAB0, "exfat" },
        { 0x5346544E, "ntfs" },
        { 0x6969, "nfs" },
        { 0xFF534D42, "cifs" },
        { 0xFE534D42, "smb3" },
    };
    for (const auto &entry : known) {
        if (entry.magic == magic)
            return QString::fromLatin1(entry.type);
    }
    return QString();
}
