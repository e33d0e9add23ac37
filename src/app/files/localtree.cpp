#include "localtree.h"

#include "veklogger.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool lstatPath(const QString &path, struct stat &info)
{
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

LocalTree::Stamp stampFrom(const struct stat &info)
{
    LocalTree::Stamp stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.isFolder = S_ISDIR(info.st_mode);
    return stamp;
}

bool sameFile(const LocalTree::Stamp &a, const LocalTree::Stamp &b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs;
}

struct FolderEntry
{
    QString name;
    QString sortKey;
    bool exists = false;
    struct stat info = {};
};

// A folder's entries as its default listing gives them: hidden ones left out (and named in
// hidden), sorted by name
// regardless of case. Each is looked at from the open folder, not by its whole path again. A
// folder swapped for a link since it was looked at lists nothing.
std::vector<FolderEntry> folderEntries(const QString &path, QStringList &hidden)
{
    std::vector<FolderEntry> entries;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return entries;
    DIR *folder = ::fdopendir(fd);
    if (!folder) {
        ::close(fd);
        return entries;
    }
    QStringList hiddenHere;
    while (const dirent *entry = ::readdir(folder)) {
        if (entry->d_name[0] == '.') {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                hiddenHere << path + QLatin1Char('/') + QFile::decodeName(name);
            continue;
        }
        FolderEntry item;
        item.name = QFile::decodeName(entry->d_name);
        item.sortKey = item.name.toLower();
        item.exists = ::fstatat(fd, entry->d_name, &item.info, AT_SYMLINK_NOFOLLOW) == 0;
        entries.push_back(std::move(item));
    }
    ::closedir(folder);
    hiddenHere.sort();
    hidden += hiddenHere;
    std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) {
        const int byKey = a.sortKey.compare(b.sortKey);
        return byKey != 0 ? byKey < 0 : a.name < b.name;
    });
    return entries;
}

// Adds the path (given, or the entry of a listed folder) and what lies below it.
void listPath(const QString &path, const QString &target, int given, bool inFolder, bool exists,
              const struct stat &info, LocalTree::Listing &listing)
{
    if (exists && S_ISLNK(info.st_mode)) {
        listing.links << path;
        return;
    }
    // Pipes, sockets and devices in a folder are not files anyone meant to add.
    if (exists && inFolder && !S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode))
        return;
    const LocalTree::Stamp stamp = exists ? stampFrom(info) : LocalTree::Stamp();
    const bool folder = exists && S_ISDIR(info.st_mode);
    listing.entries.append(DirTreeEntry{path, target, folder, folder ? 0 : qint64(exists ? info.st_size : 0)});
    listing.stamps << stamp;
    listing.given << given;
    if (!folder)
        return;
    // The folder is closed before its sub-folders are listed: a deep tree holds no descriptors.
    for (const FolderEntry &entry : folderEntries(path, listing.hidden))
        listPath(path + QLatin1Char('/') + entry.name, target + QLatin1Char('/') + entry.name, given, true,
                 entry.exists, entry.info, listing);
}

} // namespace

LocalTree::Listing LocalTree::list(const QStringList &paths, const QString &targetFolder)
{
    Listing listing;
    for (int i = 0; i < paths.size(); ++i) {
        QString path = paths.at(i);
        if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QString name = QFileInfo(path).fileName();
        const bool refused = name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..");
        listing.refused << refused;
        struct stat info = {};
        if (!refused)
            listPath(path, targetFolder + QLatin1Char('/') + name, i, false, lstatPath(path, info), info, listing);
    }
    return listing;
}

bool LocalTree::stampOf(const QString &path, Stamp &stamp)
{
    struct stat info = {};
    if (!lstatPath(path, info))
        return false;
    stamp = stampFrom(info);
    return true;
}

QFuture<void> LocalTree::removeMoved(const QVector<Entry> &entries)
{
    return QtConcurrent::run([entries]() {
        QVector<Entry> folders;
        for (const Entry &entry : entries) {
            struct stat info = {};
            if (!lstatPath(entry.path, info))
                continue;
            const Stamp now = stampFrom(info);
            if (entry.stamp.isFolder) {
                if (S_ISDIR(info.st_mode) && now.device == entry.stamp.device && now.inode == entry.stamp.inode)
                    folders << entry;
                continue;
            }
            if (!S_ISREG(info.st_mode) || !sameFile(now, entry.stamp)) {
                VEKLOG(VEKLogger::Info) << "a moved file changed meanwhile and stays";
                continue;
            }
            if (::unlink(QFile::encodeName(entry.path).constData()) != 0)
                VEKLOG(VEKLogger::Warning) << "a moved file could not be deleted";
        }
        std::sort(folders.begin(), folders.end(),
                  [](const Entry &a, const Entry &b) { return a.path.size() > b.path.size(); });
        // Fails, as it should, while something not moved is still inside.
        for (const Entry &folder : qAsConst(folders))
            ::rmdir(QFile::encodeName(folder.path).constData());
    });
}
