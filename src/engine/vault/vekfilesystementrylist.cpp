#include "vekfilesystementrylist.h"

#include "vekcryptofile.h"
#include "veklogger.h"

#include <QDataStream>

namespace {

// The vault list is always written with these, whatever the vaults use.
const int listCipherId = 1;
const int listFormatVersion = 1;

} // namespace

QDataStream &operator<<(QDataStream &out, const VEKFileSystemEntryList &list)
{
    out << quint32(list.size());
    for (const VEKFileSystemEntry &entry : list)
        out << entry;
    return out;
}

QDataStream &operator>>(QDataStream &in, VEKFileSystemEntryList &list)
{
    list.clear();
    quint32 count = 0;
    in >> count;
    // No reserve(count): a damaged count must not allocate, the stream runs short first.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        VEKFileSystemEntry entry;
        in >> entry;
        if (in.status() == QDataStream::Ok)
            list.append(entry);
    }
    if (in.status() != QDataStream::Ok)
        list.clear();
    return in;
}

int VEKFileSystemEntryList::readFromFile(const QString &path, const VEKKey &key)
{
    VEKCryptoFile file(path);
    int cipherId = listCipherId;
    int version = 0;
    const int result = file.open(QIODevice::ReadOnly, cipherId, key, version, QString());
    if (result != 0) {
        VEKLOG(VEKLogger::Error) << "Error reading vaultlist" << path << "returned" << result << file.errorString();
        return result;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    VEKFileSystemEntryList read;
    in >> read;
    if (in.status() != QDataStream::Ok || !file.atEnd()) {
        VEKLOG(VEKLogger::Error) << "Error reading vaultlist" << path << "damaged list, status" << in.status();
        return ReadDamaged;
    }
    *this = read;
    return 0;
}

int VEKFileSystemEntryList::writeToFile(const QString &path, const VEKKey &key) const
{
    VEKCryptoFile file(path);
    const int result = file.open(QIODevice::WriteOnly, listCipherId, key, listFormatVersion, QString());
    if (result != 0) {
        VEKLOG(VEKLogger::Error) << "can not write vault list" << result << file.errorString();
        return 1;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << *this;
    if (out.status() != QDataStream::Ok || !VEKStoredFile::replaced(file.commit())) {
        VEKLOG(VEKLogger::Error) << "can not write vault list" << file.errorString();
        file.discard();
        return 1;
    }
    return 0;
}
