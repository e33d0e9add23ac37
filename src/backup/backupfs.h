#ifndef BACKUPFS_H
#define BACKUPFS_H

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// The few path helpers the backup, the restore and the sync share. The lstat ones look at a
// path itself, never where a link in its place leads.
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

// Whether path is folder or lies below it.
inline bool liesIn(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// The forms of a path that a comparison must see: as written, and with its links resolved.
inline QStringList pathForms(const QString &path)
{
    QStringList forms{QDir::cleanPath(QFileInfo(path).absoluteFilePath())};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty() && !forms.contains(canonical))
        forms << canonical;
    return forms;
}

} // namespace BackupFs

#endif // BACKUPFS_H
