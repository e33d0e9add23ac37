#include "vekitemcontainer.h"

#include "fileutils.h"
#include "utils.h"
#include "rwtrylocker.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <atomic>

using Hollin::FileUtils;

namespace {

bool isContainerClass(int className)
{
    return className == VEKItem::FolderClass || className == VEKItem::VaultClass
        || className == VEKItem::ContainerClass;
}

// Index files of a removed container; during an upgrade the new and the old place differ.
QList<QPair<QUuid, QString>> indexFilesOf(VEKItemContainer *container)
{
    QList<QPair<QUuid, QString>> files;
    const QString current = container->getIndexFilePhysicalName(false);
    if (!current.isEmpty())
        files << qMakePair(container->getId(), current);
    const QString layout = container->getIndexFilePhysicalName(true);
    if (!layout.isEmpty() && layout != current)
        files << qMakePair(container->getId(), layout);
    return files;
}

// The files of a removed child (its data file, or its index and those of everything below
// it, which deleteAll_imp hands on); they go after the next save.
QList<QPair<QUuid, QString>> filesOf(VEKItem *child)
{
    if (child->className() == VEKItem::FileClass)
        return { qMakePair(child->getId(), static_cast<VEKFile *>(child)->getFullPhysicalFileName_imp()) };
    if (isContainerClass(child->className())) {
        auto *container = static_cast<VEKItemContainer *>(child);
        VEKItemTryLocker childLocker(container, true, VEKItem::LockTimeout, true);
        container->deleteAll_imp();
        return indexFilesOf(container);
    }
    return {};
}

// Sums stored sizes without overflowing; a sum stops at the largest size a record may hold,
// so a folder's own record always reads back.
qint64 addSizes(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum) || sum > VEKItem::MaxStoredSize)
        return VEKItem::MaxStoredSize;
    return sum;
}

} // namespace

VEKItemContainer::VEKItemContainer(const QString &name, VEKItemContainer *parent)
    : VEKItem(name)
{
    parentContainer = parent;
}

VEKItemContainer::VEKItemContainer(const QString &name, VEKItemContainer *parent, FromRecord tag)
    : VEKItem(name, tag)
{
    parentContainer = parent;
    changed = false;
}

VEKItemContainer::~VEKItemContainer()
{
    // Whoever took it out of the tree did the vault's bookkeeping; the subtree goes with it.
    destroyChildren_imp();
}

qint64 VEKItemContainer::getSize()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getSize_imp();
}

qint64 VEKItemContainer::getSize_imp()
{
    // An index that was never read (or cannot be) keeps the size its record holds.
    if (!loaded)
        return size;
    VEKVault *vault = vaultOf(this);
    if ((vault && vault->getFormatVersion(false) < 2) || sizeStale)
        return getTotalSize();
    return size;
}

qint64 VEKItemContainer::getFileSize()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getFileSize_imp();
}

qint64 VEKItemContainer::getFileSize_imp()
{
    if (!loaded)
        return fileSize;
    qint64 total = 0;
    for (VEKItem *child : qAsConst(children))
        total = addSizes(total, child->getFileSize_imp());
    return total;
}

qint64 VEKItemContainer::getTotalSize()
{
    ensureLoaded();
    qint64 total = 0;
    for (VEKItem *child : qAsConst(children))
        total = addSizes(total, child->getSize_imp());
    size = total;
    sizeStale = false;
    return total;
}

void VEKItemContainer::recalculateSize()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    getTotalSize();
}

void VEKItemContainer::computeHash()
{
    ensureLoaded();
    uint x = 0;
    for (VEKItem *child : qAsConst(children)) {
        if (child->className() == FolderClass && child->hash == 0)
            child->computeHash();
        x ^= child->getHash();
    }
    hash = qHash(name.toLower(), x);
}

void VEKItemContainer::updateHash()
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    computeHash();
}

bool VEKItemContainer::tryLockChildren(bool write, int timeout)
{
    RWTryLocker probe(&lock, write, timeout);
    if (write) {
        for (VEKItem *child : qAsConst(children))
            child->tryLockChildren(write, timeout);
    }
    return false;
}

int VEKItemContainer::className() const
{
    return ContainerClass;
}

VEKVault *VEKItemContainer::addVault(const QString &name, const QString &path, int cipherId, const VEKKey &key)
{
    if (!isSafeName(name))
        throw VEKException(VEKException::BadFileName);
    VEKItemTryLocker locker(this, true, LockTimeout);
    ensureLoaded();
    QString vaultName = name;
    if (childByName_imp(name)) {
        VEKLOG(VEKLogger::Error) << "Name already exists";
        vaultName = uniqueVaultName_imp(name);
    }
    auto *vault = new VEKVault(this, vaultName, path, cipherId, key);
    appendChild_imp(vault);
    return vault;
}

QString VEKItemContainer::uniqueVaultName_imp(const QString &name)
{
    return getUniqueName(name);
}

VEKFolder *VEKItemContainer::addFolder(const QString &name)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    return addFolder_imp(name);
}

VEKFolder *VEKItemContainer::addFolder_imp(const QString &name)
{
    if (!isSafeName(name))
        throw VEKException(VEKException::BadFileName);
    if (folderDepth() >= MaxFolderDepth)
        throw VEKException(QCoreApplication::translate(
            "VEKItemContainer", "Folders cannot be nested more than %n levels deep.", nullptr, MaxFolderDepth));
    ensureLoaded();
    const QString folderName = childByName_imp(name) ? getUniqueName(name) : name;
    auto *folder = new VEKFolder(this, folderName);
    // It has no index file yet; its first save creates one.
    folder->setLoaded(true);
    appendChild_imp(folder);
    setChanged_imp();
    return folder;
}

VEKFile *VEKItemContainer::addFile()
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    return addFile_imp();
}

VEKFile *VEKItemContainer::addFile(const QString &localPath)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    return addFile_imp(localPath);
}

VEKFile *VEKItemContainer::addFile_imp()
{
    ensureLoaded();
    auto *file = new VEKFile(this);
    appendChild_imp(file);
    setChanged_imp();
    return file;
}

VEKFile *VEKItemContainer::addFile_imp(const QString &localPath)
{
    ensureLoaded();
    if (childByName_imp(FileUtils::getFileName(localPath)))
        VEKLOG(VEKLogger::Error) << "Name already exists";
    auto *file = new VEKFile(this, localPath);
    appendChild_imp(file);
    setChanged_imp();
    return file;
}

int VEKItemContainer::getItemCount_imp()
{
    ensureLoaded();
    return children.size();
}

int VEKItemContainer::getItemCount()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getItemCount_imp();
}

int VEKItemContainer::getFolderCount_imp()
{
    if (className() == FolderClass)
        ensureLoaded();
    int count = 0;
    for (VEKItem *child : qAsConst(children)) {
        if (child->className() != FileClass)
            ++count;
    }
    return count;
}

int VEKItemContainer::getFolderCount()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getFolderCount_imp();
}

void VEKItemContainer::renameItem(const QString &oldName, const QString &newName)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    renameItem_imp(oldName, newName);
}

void VEKItemContainer::renameItem_imp(const QString &oldName, const QString &newName)
{
    ensureLoaded();
    VEKItem *child = childByName_imp(oldName);
    if (!child) {
        VEKLOG(VEKLogger::Error) << "file does not exists";
        return;
    }
    if (oldName.compare(newName, Qt::CaseInsensitive) == 0)
        return;
    if (!isSafeName(newName))
        throw VEKException(VEKException::BadFileName);
    if (childByName_imp(newName)) {
        VEKLOG(VEKLogger::Error) << "Name already exists";
        throw VEKException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    }
    {
        VEKItemTryLocker childLocker(child, true, LockTimeout, true);
        child->setName_imp(newName);
    }
    child->getParent()->setChanged();
}

bool VEKItemContainer::removeItem(const QString &name)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    return removeItem_imp(name);
}

bool VEKItemContainer::removeItem_imp(const QString &name)
{
    return removeItems_imp({ name }) > 0;
}

int VEKItemContainer::removeItems(const QStringList &names)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    return removeItems_imp(names);
}

int VEKItemContainer::removeItems_imp(const QStringList &names)
{
    ensureLoaded();
    QList<VEKItem *> gone;
    QSet<VEKItem *> seen;
    QList<QPair<QUuid, QString>> doomed;
    for (const QString &name : names) {
        VEKItem *child = childByName_imp(name);
        if (!child || seen.contains(child))
            continue;
        seen.insert(child);
        doomed += filesOf(child);
        gone << child;
    }
    retireChildren_imp(gone, false);
    if (!doomed.isEmpty()) {
        if (VEKVault *vault = vaultOf(this))
            vault->removeAfterSave(doomed);
    }
    setChanged_imp();
    return gone.size();
}

int VEKItemContainer::getFileCount(VEKItemContainer *container)
{
    VEKItemContainer *target = container ? container : this;
    target->ensureLoaded();
    int count = 0;
    const QList<VEKItem *> list = target->children;
    for (VEKItem *child : list) {
        if (child->className() == FileClass)
            ++count;
        else if (isContainerClass(child->className()) || child->className() == RootClass)
            count += getFileCount(static_cast<VEKItemContainer *>(child));
    }
    return count;
}

VEKItem *VEKItemContainer::childByName_imp(const QString &name) const
{
    QMutexLocker lock(&nameGuard);
    const QString key = nameKey(name);
    auto it = nameIndex.constFind(key);
    if (it == nameIndex.constEnd())
        return nullptr;
    VEKItem *first = it.value();
    // Names are unique in practice; with several, the first in list order wins.
    for (++it; it != nameIndex.constEnd() && it.key() == key; ++it) {
        if (children.indexOf(it.value()) < children.indexOf(first))
            first = it.value();
    }
    return first;
}

VEKItem *VEKItemContainer::childByName(const QString &name)
{
    ensureLoaded();
    return childByName_imp(name);
}

bool VEKItemContainer::hasChild(const QString &name)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return childByName(name) != nullptr;
}

QString VEKItemContainer::getUniqueName(const QString &name)
{
    ensureLoaded();
    QString candidate = name;
    for (int n = 1; childByName_imp(candidate); ++n)
        candidate = name + QLatin1Char('_') + QString::number(n);
    return candidate;
}

VEKItem *VEKItemContainer::getItemAt(int index)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getItemAt_imp(index);
}

VEKItem *VEKItemContainer::getItemAt_imp(int index)
{
    ensureLoaded();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

VEKItem *VEKItemContainer::getItemByPath(const QString &path)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getItemByPath_imp(path);
}

VEKItem *VEKItemContainer::getItemByPath_imp(const QString &path)
{
    return path.isEmpty() ? nullptr : walkPath_imp(path, false);
}

VEKItemContainer *VEKItemContainer::findFolder(const QString &path)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return findFolder_imp(path);
}

VEKItemContainer *VEKItemContainer::findFolder_imp(const QString &path)
{
    return static_cast<VEKItemContainer *>(walkPath_imp(path, true));
}

namespace {

// The names of a path as the walks take them: a leading and a trailing slash change nothing.
QVector<QStringRef> pathNames(const QString &path)
{
    QVector<QStringRef> names = path.splitRef(QLatin1Char('/'));
    if (!names.isEmpty() && names.first().isEmpty())
        names.removeFirst();
    if (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names;
}

} // namespace

VEKItemTryLocker *VEKItemContainer::lockPath(const QString &path, bool write, int timeout, bool checkChildren)
{
    const QVector<QStringRef> names = pathNames(path);
    std::unique_ptr<VEKItemTryLocker> held(
        new VEKItemTryLocker(this, names.isEmpty() && write, timeout, names.isEmpty() && checkChildren));
    VEKItem *current = this;
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty() || current->className() == FileClass)
            return nullptr;
        VEKItem *child = static_cast<VEKItemContainer *>(current)->childByName(names[i].toString());
        const bool last = i == names.size() - 1;
        if (!child || (!last && child->className() == FileClass))
            return nullptr;
        // The child is locked before its parent is let go.
        auto next = std::make_unique<VEKItemTryLocker>(child, last && write, timeout, last && checkChildren);
        held = std::move(next);
        current = child;
    }
    return held.release();
}

VEKItem *VEKItemContainer::walkPath_imp(const QString &path, bool wantContainer)
{
    VEKItem *current = this;
    const QVector<QStringRef> names = pathNames(path);
    for (const QStringRef &name : names) {
        // No item has an empty name.
        if (name.isEmpty() || current->className() == FileClass)
            return nullptr;
        current = static_cast<VEKItemContainer *>(current)->childByName(name.toString());
        if (!current)
            return nullptr;
    }
    return wantContainer && current->className() == FileClass ? nullptr : current;
}

void VEKItemContainer::addChild(VEKItem *item)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    // Appending to an unread list would be lost when the index is read.
    ensureLoaded();
    item->setParentContainer(this);
    appendChild_imp(item);
    setChanged_imp();
}

void VEKItemContainer::addChildren_imp(const QList<VEKItem *> &items)
{
    if (items.isEmpty())
        return;
    ensureLoaded();
    {
        QMutexLocker lock(&nameGuard);
        children.reserve(children.size() + items.size());
        for (VEKItem *item : items) {
            item->setParentContainer(this);
            children.append(item);
            nameIndex.insert(nameKey(item->getName()), item);
        }
    }
    setChanged_imp();
}

void VEKItemContainer::removeChild(VEKItem *item)
{
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    removeChild_imp(item);
}

void VEKItemContainer::removeChild_imp(VEKItem *item)
{
    const int index = children.indexOf(item);
    if (index >= 0)
        takeChildAt_imp(index);
    setChanged_imp();
}

void VEKItemContainer::detachChild(const QString &name)
{
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    detachChild_imp(name);
}

void VEKItemContainer::detachChild_imp(const QString &name)
{
    const QList<VEKItem *> list = children;
    for (VEKItem *child : list) {
        if (child->getName() == name) {
            detachChild_imp(child);
            return;
        }
    }
}

void VEKItemContainer::detachChild_imp(VEKItem *child)
{
    if (!children.contains(child))
        return;
    retireChildren_imp({ child }, false);
    setChanged_imp();
}

void VEKItemContainer::unloadChildren()
{
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    unloadChildren_imp();
}

void VEKItemContainer::unloadChildren_imp()
{
    retireChildren_imp(getChildren(), true);
}

void VEKItemContainer::destroyChildren_imp()
{
    QList<VEKItem *> old;
    {
        QMutexLocker lock(&nameGuard);
        old.swap(children);
        nameIndex.clear();
    }
    qDeleteAll(old);
}

QList<VEKItem *> VEKItemContainer::getChildren() const
{
    // A first load under a read lock fills the list while other readers look.
    QMutexLocker lock(&nameGuard);
    return children;
}

void VEKItemContainer::retireChildren_imp(const QList<VEKItem *> &items, bool announce)
{
    if (items.isEmpty())
        return;
    prepareRetire_imp(items, announce);
    {
        QMutexLocker lock(&nameGuard);
        if (items.size() == children.size()) {
            children.clear();
            nameIndex.clear();
        } else if (items.size() == 1) {
            children.removeOne(items.first());
            nameIndex.remove(nameKey(items.first()->getName()), items.first());
        } else {
            const QSet<VEKItem *> gone(items.cbegin(), items.cend());
            QList<VEKItem *> kept;
            kept.reserve(children.size() - items.size());
            for (VEKItem *child : qAsConst(children)) {
                if (!gone.contains(child))
                    kept << child;
            }
            children.swap(kept);
            for (VEKItem *item : items)
                nameIndex.remove(nameKey(item->getName()), item);
        }
    }
    finishRetire(items);
}

void VEKItemContainer::prepareRetire_imp(const QList<VEKItem *> &items, bool announce)
{
    // Every container of the subtrees that go: their index files leave the vault's map in one
    // pass, so an unload costs the size of the tree, not its square.
    QList<VEKItemContainer *> containers;
    QList<VEKItem *> walk = items;
    while (!walk.isEmpty()) {
        VEKItem *item = walk.takeLast();
        item->retired.store(true, std::memory_order_release);
        if (isContainerClass(item->className()) || item->className() == RootClass) {
            auto *container = static_cast<VEKItemContainer *>(item);
            containers << container;
            walk += container->children;
        }
    }
    VEKVault *vault = vaultOf(this);
    if (!vault)
        return;
    if (announce || !containers.isEmpty())
        emit vault->containerReloading(this);
    // An unload: every folder of the vault goes.
    if (vault == this && items.size() == children.size())
        vault->forgetFolders();
    else
        vault->forgetContainers(containers);
}

void VEKItemContainer::finishRetire(const QList<VEKItem *> &items)
{
    for (VEKItem *item : items)
        item->setParentContainer(nullptr);
    VEKItemReaper::retire(items);
}

void VEKItemContainer::deleteAll()
{
    VEKItemTryLocker locker(this, true, LockTimeout, true);
    deleteAll_imp();
}

void VEKItemContainer::deleteAll_imp()
{
    VEKLOG(VEKLogger::Debug) << "deleteAll on" << id;
    try {
        ensureLoaded();
    } catch (const VEKException &) {
        // The items of an unreadable index are unknown; the container goes all the same.
        VEKLOG(VEKLogger::Error) << "deleteAll: the index could not be read, its data files stay";
    }
    VEKVault *vault = vaultOf(this);
    const QList<VEKItem *> list = children;
    QList<QPair<QUuid, QString>> doomed;
    for (VEKItem *child : list)
        doomed += filesOf(child);
    retireChildren_imp(list, false);
    if (vault)
        vault->removeAfterSave(doomed);
    // The index on disk still lists what is gone.
    setChanged_imp();
}

void VEKItemContainer::setChanged()
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    setChanged_imp();
}

void VEKItemContainer::setChanged_imp()
{
    for (VEKItem *item = this; item; item = item->getParent()) {
        auto *container = static_cast<VEKItemContainer *>(item);
        container->changed = true;
        container->sizeStale = true;
    }
    // The set of children is part of a container's hash.
    clearHash();
}

bool VEKItemContainer::isSaveNeeded()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return changed;
}

void VEKItemContainer::markSizeStale()
{
    for (VEKItem *item = this; item; item = item->getParent())
        item->sizeStale = true;
}

int VEKItemContainer::folderDepth() const
{
    int depth = 0;
    for (const VEKItem *item = this; item && item->className() == FolderClass; item = item->getParent())
        ++depth;
    return depth;
}

int VEKItemContainer::folderHeight(VEKItem *item)
{
    // Level by level, without recursion.
    int height = 0;
    QList<VEKItem *> level{ item };
    for (;;) {
        QList<VEKItem *> below;
        bool folders = false;
        for (VEKItem *each : qAsConst(level)) {
            if (each->className() != FolderClass)
                continue;
            folders = true;
            below += static_cast<VEKItemContainer *>(each)->getChildren();
        }
        if (!folders)
            return height;
        ++height;
        level.swap(below);
    }
}

int VEKItemContainer::compareItems(VEKItem *a, VEKItem *b)
{
    if (a->className() != b->className()) {
        const int rankA = a->className() == FileClass ? 1 : 0;
        const int rankB = b->className() == FileClass ? 1 : 0;
        if (rankA != rankB)
            return rankA - rankB;
    }
    return a->getName().toUpper().compare(b->getName().toUpper(), Qt::CaseSensitive);
}

void VEKItemContainer::sortChildren(int column, int order)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    sortChildren_imp(column, order);
}

void VEKItemContainer::sortChildren_imp(int column, int order)
{
    if (children.size() < 2 || column < 0 || column > 5 || (order != 0 && order != 1))
        return;

    struct Key
    {
        VEKItem *item;
        int rank;
        QString name;
        QString suffix;
        QDateTime time;
        qint64 bytes;
    };
    QVector<Key> keys;
    keys.reserve(children.size());
    for (VEKItem *child : qAsConst(children)) {
        Key key{child, child->className() == FileClass ? 1 : 0, child->getName().toUpper(), QString(), {}, 0};
        if (column == 1)
            key.suffix = QFileInfo(key.name).suffix();
        else if (column == 2)
            key.time = child->getModified();
        else if (column == 3)
            key.time = child->getCreated();
        else if (column == 4)
            key.bytes = child->getFileSize();
        else if (column == 5)
            key.bytes = child->getSize();
        keys.append(key);
    }

    // e < 0: a belongs before b in order 0, after b in order 1.
    auto e = [column](const Key &a, const Key &b) -> qint64 {
        switch (column) {
        case 0:
            return a.rank != b.rank ? a.rank - b.rank : a.name.compare(b.name, Qt::CaseSensitive);
        case 1:
            if (a.rank != b.rank)
                return a.rank - b.rank;
            if (const int bySuffix = a.suffix.compare(b.suffix, Qt::CaseSensitive))
                return bySuffix;
            return a.name.compare(b.name, Qt::CaseSensitive);
        case 2:
        case 3:
            return a.time.secsTo(b.time); // order 0: newest first
        default:
            return a.bytes < b.bytes ? -1 : (a.bytes > b.bytes ? 1 : 0);
        }
    };
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const Key &a, const Key &b) { return order == 0 ? e(a, b) < 0 : e(a, b) > 0; });

    QList<VEKItem *> sorted;
    sorted.reserve(keys.size());
    for (const Key &key : qAsConst(keys))
        sorted << key.item;
    QMutexLocker lock(&nameGuard);
    children = sorted;
}

bool VEKItemContainer::forEachContainer(const ContainerFunction &function, bool *cancel)
{
    if (!loaded)
        load();
    const QList<VEKItem *> list = children;
    for (VEKItem *child : list) {
        if (cancel && *cancel)
            return false;
        if (child->className() == FolderClass || child->className() == VaultClass) {
            if (!static_cast<VEKItemContainer *>(child)->forEachContainer(function, cancel))
                return false;
        }
    }
    function(this);
    return true;
}

QList<VEKItem *> VEKItemContainer::collectItems(const QList<VEKItem *> &items, const QString &base,
                                                QStringList &paths)
{
    QList<VEKItem *> result;
    for (VEKItem *item : items) {
        const QString relative = base.isEmpty() ? item->getName() : base + QDir::separator() + item->getName();
        result << item;
        paths << relative;
        if (isContainerClass(item->className())) {
            auto *container = static_cast<VEKItemContainer *>(item);
            container->ensureLoaded();
            result << collectItems(container->getChildren(), relative, paths);
        }
    }
    return result;
}

bool VEKItemContainer::collectExtractItems(const QList<VEKItem *> &items, QList<ExtractRecord> &out,
                                           const QString &base, qint64 &total)
{
    bool ok = true;
    for (VEKItem *item : items) {
        const QString target = base + QDir::separator() + item->getName();
        if (isContainerClass(item->className())) {
            out << ExtractRecord{target, item->getFullPath(), true, 0};
            auto *container = static_cast<VEKItemContainer *>(item);
            container->ensureLoaded();
            ok = collectExtractItems(container->getChildren(), out, target, total) && ok;
        } else if (item->className() == FileClass) {
            const qint64 itemSize = item->getSize();
            out << ExtractRecord{target, item->getFullPath(), false, itemSize};
            total += itemSize;
        } else {
            return false;
        }
    }
    return ok;
}

VEKItem *VEKItemContainer::findEqualChild(VEKItem *item)
{
    QMutexLocker lock(&nameGuard);
    const QString key = nameKey(item->getName());
    for (auto it = nameIndex.constFind(key); it != nameIndex.constEnd() && it.key() == key; ++it) {
        if (it.value() != item && it.value()->isIdentical(item))
            return it.value();
    }
    return nullptr;
}

void VEKItemContainer::childRenamed(VEKItem *child, const QString &oldName)
{
    QMutexLocker lock(&nameGuard);
    if (nameIndex.remove(nameKey(oldName), child) > 0)
        nameIndex.insert(nameKey(child->getName()), child);
}

void VEKItemContainer::appendChild_imp(VEKItem *item)
{
    QMutexLocker lock(&nameGuard);
    children.append(item);
    nameIndex.insert(nameKey(item->getName()), item);
}

VEKItem *VEKItemContainer::takeChildAt_imp(int index)
{
    QMutexLocker lock(&nameGuard);
    VEKItem *item = children.takeAt(index);
    nameIndex.remove(nameKey(item->getName()), item);
    return item;
}

void VEKItemContainer::replaceChildren_imp(const QList<VEKItem *> &items)
{
    QList<VEKItem *> gone;
    if (!children.isEmpty()) {
        const QSet<VEKItem *> kept(items.cbegin(), items.cend());
        for (VEKItem *child : qAsConst(children)) {
            if (!kept.contains(child))
                gone << child;
        }
    }
    // A reload changes the rows of whoever shows the container, also when nothing is freed.
    if (loaded || !gone.isEmpty())
        prepareRetire_imp(gone, true);
    {
        QMutexLocker lock(&nameGuard);
        children = items;
        nameIndex.clear();
        nameIndex.reserve(items.size());
        for (VEKItem *item : items)
            nameIndex.insert(nameKey(item->getName()), item);
    }
    finishRetire(gone);
}
