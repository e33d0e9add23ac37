#include "vekitem.h"

#include "vekexception.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "rwtrylocker.h"

#include <QDataStream>
#include <QHash>
#include <QTimeZone>

VEKItem::VEKItem(const QString &name)
    : name(name), id(QUuid::createUuid()), created(QDateTime::currentDateTime()), modified(created)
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
    h = qHash(modified, h);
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
    stream << quint32(className()) << getParentPath() << name << id << size.load() << fileSize << created << modified;
    if (version > 2)
        stream << hash.load();
}

void VEKItem::readFrom(QDataStream &stream, quint32 version)
{
    qint64 storedSize = 0;
    quint32 storedHash = 0;
    stream >> name >> id >> storedSize >> fileSize >> created >> modified;
    if (version > 2)
        stream >> storedHash;
    if (!isWritableTime(created) || !isWritableTime(modified) || !isPossibleSize(storedSize)
        || !isPossibleSize(fileSize))
        stream.setStatus(QDataStream::ReadCorruptData);
    size = storedSize;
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

void VEKItem::setModified(const QDateTime &time)
{
    if (time == modified)
        return;
    modified = time;
    clearHash();
    if (VEKItemContainer *parent = getParent())
        parent->setModified(time);
}

QString VEKItem::getParentPath()
{
    VEKItemContainer *parent = getParent();
    return parent ? parent->getPath_imp() : QString();
}

bool VEKItem::isIdentical(VEKItem *other)
{
    return other && className() == other->className() && name == other->name && id == other->id
        && size.load() == other->size.load() && fileSize == other->fileSize && created == other->created
        && modified == other->modified;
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

bool isFileItem(VEKItem *item)
{
    return item && item->className() == VEKItem::FileClass;
}
