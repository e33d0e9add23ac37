#ifndef VEKFILESYSTEMENTRY_H
#define VEKFILESYSTEMENTRY_H

#include "vekkey.h"

#include <QString>
#include <QUuid>

class QDataStream;

// One vault of a drive as the vault list (filesystem.dat) records it.
class VEKFileSystemEntry
{
public:
    enum LocationType {
        Undefined = 0,
        FlashDrive = 1, // location = serial number, path relative to the drive's root
        FlashDriveOld = 2,
        LocalDisk = 3,  // location = host name, absolute path (relative inside the program's folder)
        NetworkPath = 4 // no location, absolute path (relative inside the program's folder)
    };

    QUuid id;
    QString location;
    QString name;
    QString path;
    int locationType = Undefined;
    int cipherId = 1;
    VEKKey key;

    // Not stored: the vault's drive or computer is not here, so no vault item was made for it.
    // The entry stays in the list and is written back with it.
    bool missing = false;

    bool isOnFlashDrive() const { return locationType == FlashDrive || locationType == FlashDriveOld; }

    // Compares what is stored (the missing mark is not).
    bool operator==(const VEKFileSystemEntry &other) const;
    bool operator!=(const VEKFileSystemEntry &other) const { return !(*this == other); }
};

// Stored form, which differs from the member order: id, location, name, path, location type
// (qint32), key (its 128 bytes as a byte array), cipher id (qint32). Reading a key that is not
// 128 bytes, a cipher id outside 1 to 4 or an unknown location type sets ReadCorruptData.
QDataStream &operator<<(QDataStream &out, const VEKFileSystemEntry &entry);
QDataStream &operator>>(QDataStream &in, VEKFileSystemEntry &entry);

#endif // VEKFILESYSTEMENTRY_H
