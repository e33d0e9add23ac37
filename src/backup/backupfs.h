#ifndef BACKUPFS_H
#define BACKUPFS_H

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// The few file-system helpers the backup and the restore share. They look at a path itself
// (lstat), never where a link in its place leads.
namespace BackupFs {

inline QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

inline QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

inline bool isRealFolder(const QString &path)
{
    struct stat info = {};
    return ::lstat(native(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

inline bool exists(const QString &path)
{
    struct stat info = {};
    return ::lstat(native(path).constData(), &info) == 0;
}

inline QString parentOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace BackupFs

#endif // BACKUPFS_H
