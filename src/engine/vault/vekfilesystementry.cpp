#include "vekfilesystementry.h"

#include "vekcipherprops.h"

#include <QDataStream>

bool VEKFileSystemEntry::operator==(const VEKFileSystemEntry &other) const
{
    return id == other.id && location == other.location && name == other.name && path == other.path
        && locationType == other.locationType && cipherId == other.cipherId && key == other.key;
}

QDataStream &operator<<(QDataStream &out, const VEKFileSystemEntry &entry)
{
    out << entry.id << entry.location << entry.name << entry.path << qint32(entry.locationType) << entry.key
        << qint32(entry.cipherId);
    return out;
}

QDataStream &operator>>(QDataStream &in, VEKFileSystemEntry &entry)
{
    VEKFileSystemEntry read;
    qint32 locationType = 0;
    qint32 cipherId = 0;
    in >> read.id >> read.location >> read.name >> read.path >> locationType >> read.key >> cipherId;
    if (in.status() != QDataStream::Ok)
        return in;
    if (!VEKCipherProps::isValidId(cipherId) || locationType < VEKFileSystemEntry::Undefined
        || locationType > VEKFileSystemEntry::NetworkPath) {
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    read.locationType = locationType;
    read.cipherId = cipherId;
    entry = read;
    return in;
}
