#include "utils.h"

#include "fileutils.h"
#include "mounttable.h"
#include "systeminfo.h"
#include "veklogger.h"
#include "volumeinfo.h"
#include "windowsutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using Hollin::FileUtils;

namespace {

enum class Space { Free, Total };

bool diskSpace(const QString &path, quint64 &bytes, Space which)
{
    MountEntry volume;
    int error = 0;
    if (!VolumeInfo::volumeFor(path, volume, error)) {
        VEKLOG(VEKLogger::Error).noquote() << "GetVolumePathName failed with error" << error;
        return false;
    }
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    if (!VolumeInfo::diskSpace(volume.mountPoint, freeBytes, totalBytes, error)) {
        VEKLOG(VEKLogger::Error).noquote() << "GetDiskFreeSpaceEx failed with error" << error;
        return false;
    }
    bytes = which == Space::Free ? freeBytes : totalBytes;
    return true;
}

} // namespace

bool Utils::expandDirTree(const QStringList &paths, QList<DirTreeEntry> &list,
                          const QString &targetFolder, const QString &base)
{
    bool result = true;
    for (QString path : paths) {
        if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QString name = QFileInfo(path).fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QString target = targetFolder + QLatin1Char('/') + name;
        if (!base.isEmpty())
            path = base + QLatin1Char('/') + path;

        const QFileInfo info(path);
        if (FileUtils::isRealDir(info)) {
            if (name.isEmpty()) {
                VEKLOG(VEKLogger::Error).noquote()
                    << path
                    << "is neither a directory nor a file. this app encrypts a directory or a "
                       "file only. Please try again.";
                return false;
            }
            list.append(DirTreeEntry{path, target, true, 0});
            // The folder's default listing: hidden entries are left out.
            if (!expandDirTree(QDir(path).entryList(), list, target, path))
                result = false;
        } else {
            list.append(DirTreeEntry{path, target, false, info.size()});
        }
    }
    return result;
}

bool Utils::copyDirectory(const QString &source, const QString &target)
{
    const QDir sourceDir(source);
    if (!sourceDir.exists())
        return false;

    // Linked folders are not entered: a link back up the tree would never end.
    const QStringList folders =
        sourceDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : folders) {
        const QString targetFolder = target + QLatin1Char('/') + name;
        if (!QDir().mkpath(targetFolder))
            return false;
        if (!copyDirectory(source + QLatin1Char('/') + name, targetFolder))
            return false;
    }
    const QStringList files = sourceDir.entryList(QDir::Files);
    for (const QString &name : files) {
        if (!QFile::copy(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

bool Utils::getFreeDisk(const QString &path, quint64 &freeBytes)
{
    return diskSpace(path, freeBytes, Space::Free);
}

bool Utils::getTotalDisk(const QString &path, quint64 &totalBytes)
{
    return diskSpace(path, totalBytes, Space::Total);
}

QString Utils::getLocalHostName()
{
    return shortHostName(SystemInfo::hostName());
}

QString Utils::shortHostName(const QString &hostName)
{
    const int dot = hostName.indexOf(QLatin1Char('.'));
    return dot > 0 ? hostName.left(dot) : hostName;
}

bool Utils::isNetworkPath(const QString &path)
{
    if (path.startsWith(QLatin1String("//")))
        return path.size() >= 3;
    if (path.isEmpty())
        return false;

    const MountTable table;
    if (!table.isValid())
        return false;
    // The path as written first: resolving it would touch a share that may not answer.
    const QString written = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const MountEntry *entry = table.entryFor(written);
    if (entry && MountTable::isNetworkFileSystem(entry->fileSystemType))
        return true;
    // A link on a local disk can still lead onto a share.
    entry = table.entryFor(MountTable::physicalPath(path));
    return entry && MountTable::isNetworkFileSystem(entry->fileSystemType);
}

void Utils::setVaultFolderIcon(const QString &folder)
{
    ::setVaultFolderIcon(folder);
}

QHash<QString, UsbDriveInfo> Utils::getUsbDrives()
{
    return listUsbDrives();
}
