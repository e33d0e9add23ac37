#include "veksync.h"

#include "fileutils.h"
#include "vekcryptofile.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekvault.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <memory>
#include <vector>

using Hollin::FileUtils;

namespace {

// Every read-modify-write of a peer list, from the properties dialog or from a run.
QMutex &listMutex()
{
    static QMutex mutex;
    return mutex;
}

// Smallest stream forms: a peer (id and three empty strings), a state entry.
const qint64 minPeerBytes = 16 + 3 * 4;
const qint64 minStateEntryBytes = 4 + 4;

bool readPeers(QIODevice &device, QList<SyncPeer> &list)
{
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || qint64(count) * minPeerBytes > device.bytesAvailable())
        return false;
    QList<SyncPeer> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        SyncPeer peer;
        in >> peer;
        if (in.status() != QDataStream::Ok)
            return false;
        read.append(peer);
    }
    if (!device.atEnd())
        return false;
    list = read;
    return true;
}

bool readState(QIODevice &device, VEKSync::State &state)
{
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_5_9);
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || qint64(count) * minStateEntryBytes > device.bytesAvailable())
        return false;
    VEKSync::State read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        qint32 value = 0;
        in >> key >> value;
        if (in.status() != QDataStream::Ok || key.isNull())
            return false;
        read.insert(key, value);
    }
    if (!device.atEnd())
        return false;
    state = read;
    return true;
}

// Writes the body produced by write into a container file that replaces path only once it
// is complete on disk. 0, the open result, or 8 when writing failed.
template<class Write>
int writeContainer(const QString &path, VEKVault *vault, Write write)
{
    VEKCryptoFile file(path, vault->getPhysicalPath_imp());
    const int opened = file.open(QIODevice::WriteOnly, vault->getCipherType(), vault->getKey(), 1, QString());
    if (opened != VEKCryptoFile::Ok)
        return opened;
    // The body is put together first and ciphered in one piece: ciphering each small field as
    // the stream writes it costs more than the rest of a large state's write.
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    write(out);
    if (out.status() != QDataStream::Ok || file.write(body) != body.size() || file.commit() != VEKStoredFile::Ok) {
        file.discard();
        return VEKCryptoFile::WriteFailed;
    }
    return VEKCryptoFile::Ok;
}

int indexOfPeer(const QList<SyncPeer> &list, const QString &host, const QString &diskFolder,
                const QString &vaultFolder)
{
    for (int i = 0; i < list.size(); ++i) {
        const SyncPeer &peer = list.at(i);
        if (peer.host == host && peer.diskFolder == diskFolder && peer.vaultFolder == vaultFolder)
            return i;
    }
    return -1;
}

// A sync file is there also as a link that leads nowhere: opening it then fails, where
// reading it as absent would drop what it held.
bool syncFileThere(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// Opens one of the vault's encrypted sync files for reading: the open's result.
int openForReading(VEKCryptoFile &file, VEKVault *vault)
{
    int cipherId = 0;
    int version = 0;
    return file.open(QIODevice::ReadOnly, cipherId, vault->getKey(), version, QString());
}

using VaultPins = std::vector<std::unique_ptr<VEKItemPin>>;

// The vaults of the root, and the given one where it is not there: kept from being freed while
// their lists are read. Throws when the root stays busy.
VaultPins vaultsBeside(VEKVault *vault)
{
    VaultPins pins;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    bool listed = false;
    {
        VEKItemTryLocker lock(root, false, VEKItem::LockTimeout);
        for (VEKItem *child : root->getChildren()) {
            if (!child->isVault())
                continue;
            listed = listed || child == vault;
            pins.push_back(std::make_unique<VEKItemPin>(child));
        }
    }
    if (vault && !listed)
        pins.push_back(std::make_unique<VEKItemPin>(vault));
    return pins;
}

// See VEKSync::peerOverlap. ownList is the vault's own list when the caller has read it.
QString overlapIn(const VaultPins &vaults, VEKVault *vault, const QList<SyncPeer> *ownList, const QString &host,
                  const QString &diskFolder)
{
    const QStringList chosen = VEKSync::pathForms(diskFolder);
    for (const auto &pin : vaults) {
        auto *other = static_cast<VEKVault *>(pin->item());
        QList<SyncPeer> peers;
        if (other == vault && ownList)
            peers = *ownList;
        else if (VEKSync::readSyncList(peers, other) != 0)
            continue;
        for (const SyncPeer &peer : qAsConst(peers)) {
            if (peer.host != host)
                continue;
            for (const QString &known : VEKSync::pathForms(peer.diskFolder)) {
                for (const QString &path : chosen) {
                    if (path == known)
                        return VEKSync::tr("The folder %1 is synchronized with the vault %2 already.")
                            .arg(diskFolder, other->getName());
                    if (VEKSync::liesIn(path, known) || VEKSync::liesIn(known, path))
                        return VEKSync::tr("The folder %1 holds or lies in %2, which is synchronized with the vault %3 "
                                           "already.")
                            .arg(diskFolder, peer.diskFolder, other->getName());
                }
            }
        }
    }
    return QString();
}

// One read, change and write of the list under the one mutex. change returns 0 to have the
// list written, or its own result to leave the file as it is.
template<class Change>
int changeSyncList(VEKVault *vault, Change change)
{
    QMutexLocker lock(&listMutex());
    QList<SyncPeer> list;
    if (VEKSync::readSyncList(list, vault) != 0) {
        VEKLOG(VEKLogger::Error) << "readSyncList failed";
        return 1;
    }
    const int changed = change(list);
    if (changed != 0)
        return changed;
    if (VEKSync::writeSyncList(list, vault) != 0) {
        VEKLOG(VEKLogger::Error) << "write synclist failed";
        return 3;
    }
    return 0;
}

} // namespace

int VEKSync::readSyncList(QList<SyncPeer> &list, VEKVault *vault)
{
    const QString path = vault->syncListFilePath();
    VEKLOG(VEKLogger::Debug) << "reading sync list from" << path;
    list.clear();
    if (!syncFileThere(path))
        return 0;
    VEKCryptoFile file(path, vault->getPhysicalPath_imp());
    const int opened = openForReading(file, vault);
    if (opened != VEKCryptoFile::Ok) {
        VEKLOG(VEKLogger::Error) << "could not read sync list" << opened;
        return 1;
    }
    // A list cut short is damage: reading it as empty would let the next write drop the
    // peers of every other computer.
    if (!readPeers(file, list)) {
        VEKLOG(VEKLogger::Error) << "could not read sync list: damaged";
        list.clear();
        return 1;
    }
    return 0;
}

int VEKSync::writeSyncList(QList<SyncPeer> list, VEKVault *vault)
{
    const QString path = vault->syncListFilePath();
    VEKLOG(VEKLogger::Debug) << "saving sync list to" << path;
    const int result = writeContainer(path, vault, [&list](QDataStream &out) {
        out << quint32(list.size());
        for (const SyncPeer &peer : qAsConst(list))
            out << peer;
    });
    if (result != 0) {
        VEKLOG(VEKLogger::Error) << "could not write sync list" << result;
        return 1;
    }
    return 0;
}

int VEKSync::addSyncPeer(VEKVault *vault, const QString &host, const QString &diskFolder,
                         const QString &vaultFolder, QString *refusal)
{
    VaultPins vaults;
    try {
        vaults = vaultsBeside(vault);
    } catch (const VEKException &e) {
        // Unchecked, the pairing could merge two vault folders.
        VEKLOG(VEKLogger::Error) << "the vaults could not be listed to add a sync peer" << e.result();
        return 1;
    }
    return changeSyncList(vault, [&](QList<SyncPeer> &list) {
        if (indexOfPeer(list, host, diskFolder, vaultFolder) >= 0)
            return 2;
        const QString overlap = overlapIn(vaults, vault, &list, host, diskFolder);
        if (!overlap.isEmpty()) {
            VEKLOG(VEKLogger::Info) << "a sync peer's folder overlaps another peer's";
            if (refusal)
                *refusal = overlap;
            return 4;
        }
        list.append(SyncPeer{QUuid::createUuid(), host, diskFolder, vaultFolder});
        return 0;
    });
}

QString VEKSync::peerOverlap(VEKVault *vault, const QString &host, const QString &diskFolder)
{
    return overlapIn(vaultsBeside(vault), vault, nullptr, host, diskFolder);
}

bool VEKSync::liesIn(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

QStringList VEKSync::pathForms(const QString &path)
{
    QStringList forms{QDir::cleanPath(QFileInfo(path).absoluteFilePath())};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty() && !forms.contains(canonical))
        forms << canonical;
    return forms;
}

int VEKSync::delSyncPeer(VEKVault *vault, const QString &host, const QString &diskFolder,
                         const QString &vaultFolder)
{
    QUuid removed;
    const int result = changeSyncList(vault, [&](QList<SyncPeer> &list) {
        const int index = indexOfPeer(list, host, diskFolder, vaultFolder);
        if (index < 0)
            return 2;
        removed = list.takeAt(index).id;
        VEKLOG(VEKLogger::Debug) << "remove" << host << diskFolder << vaultFolder;
        return 0;
    });
    // The state goes only once the list no longer names it.
    if (result == 0)
        FileUtils::removeDelayed(syncStatePath(vault, removed), false);
    return result;
}

int VEKSync::readSyncDBList(const QString &path, VEKVault *vault, State &state)
{
    state.clear();
    if (!syncFileThere(path))
        return 0;
    VEKCryptoFile file(path, vault->getPhysicalPath_imp());
    const int opened = openForReading(file, vault);
    if (opened == VEKCryptoFile::Ok) {
        if (!readState(file, state)) {
            VEKLOG(VEKLogger::Error) << "sync state" << path << "is damaged";
            state.clear();
            return 1;
        }
        return 0;
    }
    VEKLOG(VEKLogger::Error) << "opening of" << path << "failed with error" << opened;
    // The earlier plain form: the same body with no container around it. An empty one is
    // shorter than a container's first block.
    if (opened != VEKCryptoFile::BadMagic && opened != VEKCryptoFile::ShortRead)
        return opened;
    VEKLOG(VEKLogger::Debug) << "trying old method";
    VEKStoredFile plain(path, vault->getPhysicalPath_imp());
    if (!plain.open(QIODevice::ReadOnly))
        return VEKCryptoFile::BadMagic;
    if (!readState(plain, state)) {
        VEKLOG(VEKLogger::Error) << "sync state" << path << "is damaged";
        state.clear();
        return VEKCryptoFile::BadMagic;
    }
    return 0;
}

int VEKSync::writeSyncDBList(const QString &path, VEKVault *vault, State state)
{
    const int result = writeContainer(path, vault, [&state](QDataStream &out) {
        out << quint32(state.size());
        for (auto it = state.constBegin(); it != state.constEnd(); ++it)
            out << it.key() << qint32(0);
    });
    if (result != 0)
        VEKLOG(VEKLogger::Error) << "could not write syncfile" << path << "error=" << result;
    return result;
}

QString VEKSync::syncStateFileName(const QUuid &id)
{
    return FileUtils::fileNameFromUuid(id) + QStringLiteral(".sync");
}

QString VEKSync::syncStatePath(VEKVault *vault, const QUuid &id)
{
    return vault->getPhysicalPath_imp() + QLatin1Char('/') + syncStateFileName(id);
}
