#include "vekfilesystementrylist.h"

#include "vekcryptofile.h"
#include "veklogger.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The vault list is always written with these, whatever the vaults use.
const int listCipherId = 1;
const int listFormatVersion = 1;

void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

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
    const QString temp = path + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
    VEKCryptoFile file(temp);
    const int result = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, listCipherId, key, listFormatVersion,
                                 QString());
    if (result != 0) {
        VEKLOG(VEKLogger::Error) << "can not write vault list" << result << file.errorString();
        file.remove();
        return 1;
    }

    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << *this;
    bool ok = out.status() == QDataStream::Ok && file.flush();
    if (ok && ::fsync(file.handle()) != 0)
        ok = false;
    const QString error = file.errorString();
    file.close();
    if (ok && file.error() != QFileDevice::NoError)
        ok = false;
    if (!ok) {
        VEKLOG(VEKLogger::Error) << "can not write vault list" << error;
        QFile::remove(temp);
        return 1;
    }
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
        VEKLOG(VEKLogger::Error) << "can not write vault list: rename failed, errno" << errno;
        QFile::remove(temp);
        return 1;
    }
    syncFolderOf(path);
    return 0;
}
