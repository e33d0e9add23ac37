#ifndef VEKFILESYSTEMENTRYLIST_H
#define VEKFILESYSTEMENTRYLIST_H

#include "vekfilesystementry.h"

#include <QList>
#include <QMetaType>

class QDataStream;

// The vault list of a drive, the content of filesystem.dat.
class VEKFileSystemEntryList : public QList<VEKFileSystemEntry>
{
public:
    using QList<VEKFileSystemEntry>::QList;
    VEKFileSystemEntryList() = default;
    VEKFileSystemEntryList(const QList<VEKFileSystemEntry> &entries) : QList<VEKFileSystemEntry>(entries) {}

    enum { ReadDamaged = 15 }; // the file opened with the key but its list is damaged

    // Replaces the list with the file's content. 0; the non-zero result of the container
    // file's open (4: wrong key); or ReadDamaged for a truncated or malformed list. On any
    // failure the list stays as it was.
    int readFromFile(const QString &path, const VEKKey &key);
    // Writes an encrypted container file (cipher 1, format 1, no header) beside the old one,
    // flushes it to disk and renames it over the old one. 0, or 1 with the old file untouched.
    int writeToFile(const QString &path, const VEKKey &key) const;
};

Q_DECLARE_METATYPE(VEKFileSystemEntryList)

// Qt's list form: a quint32 count, then the entries. A read that runs short or meets a bad
// entry leaves the list empty with the stream's status set.
QDataStream &operator<<(QDataStream &out, const VEKFileSystemEntryList &list);
QDataStream &operator>>(QDataStream &in, VEKFileSystemEntryList &list);

#endif // VEKFILESYSTEMENTRYLIST_H
