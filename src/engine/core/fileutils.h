#ifndef FILEUTILS_H
#define FILEUTILS_H

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUuid>

namespace Hollin {

// File and folder helpers of the engine and the main window. Removal and wiping never
// follow symbolic links: a link is removed as a link.
class FileUtils
{
    Q_DECLARE_TR_FUNCTIONS(FileUtils)

public:
    // 32 lower-case hexadecimal digits: the name of an item's data file and index file.
    static QString fileNameFromUuid(const QUuid &id);
    // A null id for a malformed name.
    static QUuid uuidFromFileName(const QString &name);

    static QString formatSize(quint64 bytes);
    // Without its dots the name has 1 to 255 characters and none of / \ : * ? < > | "
    static bool isValidFileName(const QString &name);

    static QString getSuffix(const QString &path);
    static QString getFileName(const QString &path);
    // The absolute path of the folder that holds the path.
    static QString getAbsolutePath(const QString &path);
    // The birth time where the file system keeps one, else the modification time.
    static QDateTime getCreationTime(const QString &path);
    static QDateTime getModificationTime(const QString &path);
    // The modification time in nanoseconds since 1970 (0 when the path does not exist): a
    // stamp to compare, with no time-zone work.
    static qint64 modificationStamp(const QString &path);
    static qint64 getFileSize(const QString &path);
    static bool isRealDir(const QFileInfo &info);
    static bool isFileOrLink(const QFileInfo &info);
    static quint64 getDirSize(const QString &folder);
    static quint64 getTotalSize(const QStringList &paths);
    // 0 with notFat32 set; 3 when the volume of the path cannot be found, 2 when it cannot
    // be queried.
    static int getFileSystemType(const QString &path, int &notFat32);
    static bool isDirWritable(const QString &folder);

    // Copies to a temporary name beside the target and renames it over the target only
    // after the whole copy reached the disk: a failed copy leaves the old target as it was.
    static bool copyFile(const QString &source, const QString &target);
    // Replaces the target in one step (rename(2)).
    static bool renameFile(const QString &source, const QString &target);
    static bool mkpath(const QString &folder);
    // Creates a folder private to this user (0700) or checks an existing one; false for a
    // link, a folder of another user, or with mustBeNew a folder that was there already.
    static bool makePrivateFolder(const QString &folder, bool mustBeNew = false);
    // Takes group's and others' rights from an existing folder of ours (0700); false when it is
    // no such folder or the file system does not keep the change. Creates nothing.
    static bool restrictToOwner(const QString &folder);
    // Creates the folder for opened copies, private to this user (0700); false when it
    // cannot be made or is not a private folder of ours.
    static bool setTempPath(const QString &folder);
    static QString tempPath();
    // 0 on success, -1 on failure.
    static int setModificationTime(const QString &path, const QDateTime &time);

    static bool removeFile(const QString &path, bool wipe);
    static bool removeDir(const QString &folder, bool wipe);
    static void removeList(const QStringList &paths, bool wipe);
    // One pass of a random pattern over the file's bytes, flushed to disk. Best effort:
    // flash media remap blocks, so old bytes may survive in cells the drive keeps back.
    static bool wipe(const QString &path);
    static bool deleteFile(QString path, bool wipe);
    // Removal on a small pool of its own; returns at once and is never awaited.
    static void removeDelayed(const QString &path, bool wipe);
    static void removeListDelayed(const QStringList &paths, bool wipe);
};

} // namespace Hollin

#endif // FILEUTILS_H
