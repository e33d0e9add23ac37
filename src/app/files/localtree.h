#ifndef LOCALTREE_H
#define LOCALTREE_H

#include "dirtreeentry.h"

#include <QFuture>
#include <QList>
#include <QStringList>
#include <QVector>

#include <sys/types.h>

// Local files and folders on their way into a vault: what a batch lists, and after a move what
// it may delete again.
class LocalTree
{
public:
    // An entry as the listing saw it. After a move only what is still the very same entry
    // (device, inode, size, modification time) is deleted: a file written or changed meanwhile
    // stays.
    struct Stamp
    {
        dev_t device = 0;
        ino_t inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        bool isFolder = false;
    };
    struct Entry
    {
        QString path;
        Stamp stamp;
    };

    struct Listing
    {
        QList<DirTreeEntry> entries; // each folder before its contents
        QVector<Stamp> stamps;       // per entry; zero for a path that does not exist
        QVector<int> given;          // per entry, the position of its given path
        QVector<bool> refused;       // per given path: neither a file nor a folder
        QStringList links;           // links met, neither followed nor listed
        QStringList hidden;          // hidden entries inside the folders, left out
    };

    // Lists the paths and what lies below them, with target paths below targetFolder. Hidden
    // entries inside a folder are left out as a folder's default listing leaves them, and named
    // in hidden (a hidden folder once, not what it holds); links are not followed or listed but
    // named in links; sockets, pipes and devices inside a folder are left out.
    static Listing list(const QStringList &paths, const QString &targetFolder);

    // Deletes moved entries on the worker pool: the files that are still as listed, then each
    // folder, deepest first, when it is empty. Links are never followed. Nothing waits for it.
    static QFuture<void> removeMoved(const QVector<Entry> &entries);

    // The stamp of the path (lstat); false when it cannot be read.
    static bool stampOf(const QString &path, Stamp &stamp);
};

#endif // LOCALTREE_H
