#ifndef UTILS_H
#define UTILS_H

#include "dirtreeentry.h"
#include "usbdriveinfo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Helpers of the main window and the engine: selections, folder copies, disk space, the
// host name, network paths and a wait that keeps the user interface alive.
class Utils
{
public:
    // Appends the selection's folders and files, each folder before its contents, with
    // target paths below targetFolder. base is the folder that relative paths of the list
    // lie in (empty for a list of full paths). False when an entry has no name (the root).
    static bool expandDirTree(const QStringList &paths, QList<DirTreeEntry> &list,
                              const QString &targetFolder, const QString &base = QString());
    // Copies the tree below source into the existing folder target; an existing target
    // file stops the copy. Hidden entries and linked folders are left out.
    static bool copyDirectory(const QString &source, const QString &target);

    static bool getFreeDisk(const QString &path, quint64 &freeBytes);
    static bool getTotalDisk(const QString &path, quint64 &totalBytes);

    // The host name up to its first dot.
    static QString getLocalHostName();
    static QString shortHostName(const QString &hostName);

    // "//host/share/..." paths, and paths on a network file system of the mount table.
    static bool isNetworkPath(const QString &path);

    static void setVaultFolderIcon(const QString &folder);
    static QHash<QString, UsbDriveInfo> getUsbDrives();
};

#endif // UTILS_H
