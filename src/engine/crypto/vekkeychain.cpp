#include "vekkeychain.h"

#include "veklogger.h"
#include "vekstoredfile.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

namespace {

// Entries are added only when the whole hash read cleanly; a failed read leaves it empty.
void readHash(QDataStream &in, QHash<QString, VEKKey> &out)
{
    out.clear();
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        VEKKey key = VEKKey::fromMaterial(QByteArray());
        in >> name >> key;
        if (in.status() == QDataStream::Ok)
            out.insert(name, key);
    }
    if (in.status() != QDataStream::Ok)
        out.clear();
}

} // namespace

VEKKeyChain::VEKKeyChain(const QString &path)
    : path(path)
{
    read();
}

int VEKKeyChain::read()
{
    damaged = false;
    VEKStoredFile file(path);
    if (!file.exists() && !QFileInfo(path).isSymLink())
        return 0;
    // Until it reads cleanly, the file on disk may hold the only wrapped copy of a vault key.
    damaged = true;
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "error reading keychain" << file.errorString();
        return 1;
    }
    QHash<QString, VEKKey> entries;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    qint32 storedVersion = 0;
    in >> storedVersion;
    readHash(in, entries);
    if (in.status() == QDataStream::Ok) {
        version = storedVersion;
        keys = entries;
        damaged = false;
        return 0;
    }

    VEKLOG(VEKLogger::Error) << "VEKKeyChain::read failed first time. Status=" << int(in.status());
    file.close();
    // Older key chains start with the entry count, without a version.
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "error reading keychain second time" << file.errorString();
        keys.clear();
        return 1;
    }
    QDataStream again(&file);
    again.setVersion(QDataStream::Qt_5_9);
    version = 0;
    readHash(again, entries);
    keys = entries;
    if (again.status() != QDataStream::Ok)
        VEKLOG(VEKLogger::Error) << "VEKKeyChain::read failed second time. Status=" << int(again.status());
    else
        damaged = false;
    return int(again.status());
}

bool VEKKeyChain::writeTo(QIODevice *device) const
{
    QDataStream out(device);
    out.setVersion(QDataStream::Qt_5_9);
    out << qint32(version) << keys;
    return out.status() == QDataStream::Ok;
}

int VEKKeyChain::write()
{
    // keychain.dat holds the only wrapped copy of the vault key: replace it, never truncate
    // it, and never write over one that could not be read.
    if (damaged) {
        VEKLOG(VEKLogger::Error) << "keychain" << path << "is damaged and left as it is";
        return 15;
    }
    VEKStoredFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        VEKLOG(VEKLogger::Error) << "error writing keychain" << file.errorString();
        return 1;
    }
    if (!writeTo(&file) || !VEKStoredFile::replaced(file.commit())) {
        VEKLOG(VEKLogger::Error) << "error writing keychain" << file.errorString();
        file.discard();
        return 14;
    }
    return 0;
}

int VEKKeyChain::getKey(const QString &name, VEKKey *out) const
{
    const auto it = keys.constFind(name);
    if (it == keys.constEnd())
        return 1;
    *out = it.value();
    return 0;
}

void VEKKeyChain::putKey(const QString &name, const VEKKey &key)
{
    keys.insert(name, key);
}

int VEKKeyChain::setKey(const QString &name, const VEKKey &key)
{
    putKey(name, key);
    return write();
}
