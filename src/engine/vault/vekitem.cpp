#include "vekitem.h"

#include "vekexception.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "vekvault.h"
#include "rwtrylocker.h"

#include <QDataStream>
#include <QHash>
#include <QTimeZone>

VEKItem::VEKItem(const QString &name)
    : name(name), id(QUuid::createUuid()),
      created(VEKStoredTime::fromLocalMSecs(QDateTime::currentMSecsSinceEpoch())), modified(created)
{
}

VEKItem::VEKItem(const QString &name, FromRecord)
    : name(name)
{
}

VEKItem::~VEKItem() = default;

qint64 VEKItem::getSize()
{
    return size;
}

qint64 VEKItem::getSize_imp()
{
    return size;
}

qint64 VEKItem::getFileSize()
{
    return fileSize;
}

qint64 VEKItem::getFileSize_imp()
{
    return fileSize;
}

quint32 VEKItem::getHash()
{
    if (hash == 0)
        computeHash();
    return hash;
}

void VEKItem::computeHash()
{
    uint h = qHash(size.load(), 0);
    h = getModifiedStored().hash(h);
    h = qHash(name.toLower(), h);
    hash = h;
}

QString VEKItem::getFullPath()
{
    VEKItemContainer *parent = getParent();
    if (!parent)
        return name;
    const QString parentPath = parent->getFullPath();
    return parentPath.isEmpty() ? name : parentPath + QLatin1Char('/') + name;
}

QString VEKItem::getPath()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getPath_imp();
}

QString VEKItem::getPath_imp()
{
    VEKItemContainer *parent = getParent();
    if (!parent)
        return name;
    const QString parentPath = parent->getPath_imp();
    return parentPath.isEmpty() ? name : parentPath + QLatin1Char('/') + name;
}

QString VEKItem::getVaultPath()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getVaultPath_imp();
}

QString VEKItem::getVaultPath_imp()
{
    VEKItemContainer *parent = getParent();
    if (!parent)
        return name;
    return parent->getVaultPath_imp() + QLatin1Char('/') + name;
}

bool VEKItem::tryLockChildren(bool write, int timeout)
{
    RWTryLocker probe(&lock, write, timeout);
    return false;
}

bool VEKItem::isVault() const
{
    return false;
}

bool VEKItem::isOpen()
{
    return true;
}

void VEKItem::write(QDataStream &stream, quint32 version)
{
    writeTo(stream, version);
}

void VEKItem::writeTo(QDataStream &stream, quint32 version)
{
    stream << quint32(className()) << getParentPath() << name << id << size.load() << fileSize.load()
           << getCreatedStored() << getModifiedStored();
    if (version > 2)
        stream << hash.load();
}

void VEKItem::readFrom(QDataStream &stream, quint32 version)
{
    qint64 storedSize = 0;
    qint64 storedFileSize = 0;
    quint32 storedHash = 0;
    VEKStoredTime storedCreated;
    VEKStoredTime storedModified;
    stream >> name >> id >> storedSize >> storedFileSize >> storedCreated >> storedModified;
    if (version > 2)
        stream >> storedHash;
    if (!storedCreated.isWritable() || !storedModified.isWritable() || !isPossibleSize(storedSize)
        || !isPossibleSize(storedFileSize))
        stream.setStatus(QDataStream::ReadCorruptData);
    {
        std::lock_guard<std::mutex> guard(timeGuard());
        created = storedCreated;
        modified = storedModified;
    }
    size = storedSize;
    fileSize = storedFileSize;
    hash = storedHash;
}

void VEKItem::setName(const QString &newName)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    setName_imp(newName);
}

void VEKItem::setName_imp(const QString &newName)
{
    if (!isSafeName(newName))
        throw VEKException(VEKException::BadFileName);
    if (newName == name)
        return;
    const QString oldName = name;
    name = newName;
    if (VEKItemContainer *parent = getParent())
        parent->childRenamed(this, oldName);
    clearHash();
}

void VEKItem::setSize(qint64 newSize)
{
    if (newSize == size)
        return;
    size = newSize;
    clearHash();
}

std::mutex &VEKItem::timeGuard() const
{
    // A few guards shared by all items: an item's dates are held for a copy only.
    static std::mutex guards[64];
    return guards[(quintptr(this) >> 6) % 64];
}

QDateTime VEKItem::getCreated() const
{
    return getCreatedStored().toDateTime();
}

void VEKItem::setCreated(const QDateTime &time)
{
    setCreatedStored(VEKStoredTime::fromDateTime(time));
}

QDateTime VEKItem::getModified() const
{
    return getModifiedStored().toDateTime();
}

void VEKItem::setModified(const QDateTime &time)
{
    setModifiedStored(VEKStoredTime::fromDateTime(time));
}

VEKStoredTime VEKItem::getCreatedStored() const
{
    std::lock_guard<std::mutex> guard(timeGuard());
    return created;
}

void VEKItem::setCreatedStored(const VEKStoredTime &time)
{
    std::lock_guard<std::mutex> guard(timeGuard());
    created = time;
}

VEKStoredTime VEKItem::getModifiedStored() const
{
    std::lock_guard<std::mutex> guard(timeGuard());
    return modified;
}

void VEKItem::setModifiedStored(const VEKStoredTime &time)
{
    {
        std::lock_guard<std::mutex> guard(timeGuard());
        if (modified == time)
            return;
        modified = time;
    }
    clearHash();
    for (VEKItem *item = getParent(); item; item = item->getParent()) {
        std::lock_guard<std::mutex> guard(item->timeGuard());
        if (item->modified == time)
            return;
        item->modified = time;
    }
}

QString VEKItem::getParentPath()
{
    VEKItemContainer *parent = getParent();
    return parent ? parent->getPath_imp() : QString();
}

bool VEKItem::isIdentical(VEKItem *other)
{
    return other && className() == other->className() && name == other->name && id == other->id
        && size.load() == other->size.load() && fileSize.load() == other->fileSize.load()
        && getCreatedStored() == other->getCreatedStored() && getModifiedStored() == other->getModifiedStored();
}

void VEKItem::clearHash()
{
    // Synchronisation finds changed folders by their hashes: a stale one would hide edits.
    for (VEKItem *item = this; item; item = item->getParent())
        item->hash = 0;
}

bool VEKItem::isSafeName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool VEKItem::isPossibleSize(qint64 bytes)
{
    return bytes >= 0 && bytes <= MaxStoredSize;
}

bool VEKItem::isWritableTime(const QDateTime &time)
{
    return time.timeSpec() != Qt::TimeZone || time.timeZone().isValid();
}

int getVault(VEKItem *item, VEKItem *&vault)
{
    for (VEKItem *i = item; i; i = i->getParent()) {
        if (i->className() == VEKItem::VaultClass) {
            vault = i;
            return 0;
        }
    }
    return 1;
}

VEKVault *vaultOf(VEKItem *item)
{
    VEKItem *vault = nullptr;
    return getVault(item, vault) == 0 ? static_cast<VEKVault *>(vault) : nullptr;
}

bool isFileItem(VEKItem *item)
{
    return item && item->className() == VEKItem::FileClass;
}
