#include "vekfilesystem.h"

#include "fileutils.h"
#include "utils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemlockpair.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "veklogger.h"
#include "vekstickmanager.h"
#include "vekstoredfile.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <openssl/rand.h>

#include <memory>

using Hollin::FileUtils;

namespace {

const QString rootName = QStringLiteral("Vaults");

bool isContainer(VEKItem *item)
{
    return item && item->className() != VEKItem::FileClass;
}

// The item itself or one of its ancestors is the other item.
bool isSameOrBelow(VEKItem *item, VEKItem *other)
{
    for (VEKItem *it = item; it; it = it->getParent()) {
        if (it == other)
            return true;
    }
    return false;
}

// Writes the data file of one vault file again under another name, key or cipher: the
// plain bytes are decrypted from the source and encrypted with a new nonce into a file
// beside the target, which replaces the target only when every byte was written.
bool recryptDataFile(const QString &source, const QString &sourceVault, int sourceCipher, const VEKKey &sourceKey,
                     const QString &target, const QString &targetVault, const QString &targetName, int targetCipher,
                     const VEKKey &targetKey)
{
    VEKStoredFile in(source, sourceVault);
    if (!in.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "cannot open file for read" << source << in.errorString();
        return false;
    }
    char sourceNonce[16] = {};
    QDateTime time;
    QString name;
    if (VEKCrypto::readFileHeader(&in, sourceNonce, time, name, sourceCipher, sourceKey) != 0) {
        VEKLOG(VEKLogger::Error) << "Error during readFileHeader" << source;
        return false;
    }
    char targetNonce[16] = {};
    if (RAND_bytes(reinterpret_cast<unsigned char *>(targetNonce), VEKCrypto::NonceSize) != 1) {
        VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
        return false;
    }
    if (!FileUtils::mkpath(FileUtils::getAbsolutePath(target)))
        return false;
    VEKStoredFile out(target, targetVault);
    if (!out.open(QIODevice::WriteOnly)
        || VEKCrypto::writeFileHeader(&out, targetNonce, time, targetName, targetCipher, targetKey) != 0) {
        VEKLOG(VEKLogger::Error) << "cannot write file" << target << out.errorString();
        return false;
    }
    const qint64 expected = in.size();
    QByteArray buffer(65536, Qt::Uninitialized);
    // Between the two ciphers it holds plain bytes.
    const auto wipeBuffer = qScopeGuard([&buffer] { VEKKey::wipe(buffer); });
    qint64 position = VEKCrypto::HeaderSize;
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (VEKCrypto::decryptAt(buffer.data(), read, position, sourceNonce, sourceCipher, sourceKey) != 0
            || VEKCrypto::cryptAt(buffer.data(), read, position, targetNonce, targetCipher, targetKey) != 0
            || out.write(buffer.constData(), read) != read) {
            VEKLOG(VEKLogger::Error) << "cannot write file" << target << out.errorString();
            return false;
        }
        position += read;
    }
    // The copy holds exactly as many bytes as the source, else it is not put in place.
    if (position != expected || out.size() != expected || !VEKStoredFile::replaced(out.commit())) {
        VEKLOG(VEKLogger::Error) << "copy of the data file is incomplete" << target;
        return false;
    }
    return true;
}

} // namespace

VEKFileSystem::VEKFileSystem()
    : VEKItemContainer(rootName, nullptr)
{
    loaded = true;
    changed = false;
}

VEKFileSystem *VEKFileSystem::getInstance()
{
    static VEKFileSystem *instance = new VEKFileSystem;
    return instance;
}

int VEKFileSystem::className() const
{
    return RootClass;
}

bool VEKFileSystem::isRoot() const
{
    return true;
}

bool VEKFileSystem::canAddFolder() const
{
    return false;
}

bool VEKFileSystem::canAddFile() const
{
    return false;
}

bool VEKFileSystem::isVault() const
{
    return false;
}

bool VEKFileSystem::isOpen()
{
    return false;
}

QString VEKFileSystem::getFullPath()
{
    return QString();
}

QString VEKFileSystem::getPath()
{
    return QString();
}

QString VEKFileSystem::getPath_imp()
{
    return QString();
}

QString VEKFileSystem::getVaultPath()
{
    return name;
}

QString VEKFileSystem::getVaultPath_imp()
{
    return name;
}

VEKFolder *VEKFileSystem::addFolder(const QString &)
{
    throw VEKException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

VEKFolder *VEKFileSystem::addFolder_imp(const QString &)
{
    throw VEKException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

VEKFile *VEKFileSystem::addFile()
{
    throw VEKException(QStringLiteral("Not allow to add file in FileSystem root."));
}

VEKFile *VEKFileSystem::addFile(const QString &)
{
    throw VEKException(QStringLiteral("Not allow to add file in FileSystem root."));
}

VEKFile *VEKFileSystem::addFile_imp()
{
    throw VEKException(QStringLiteral("Not allow to add file in FileSystem root."));
}

VEKFile *VEKFileSystem::addFile_imp(const QString &)
{
    throw VEKException(QStringLiteral("Not allow to add file in FileSystem root."));
}

VEKVault *VEKFileSystem::vaultNamed_imp(const QString &name) const
{
    for (VEKItem *child : children) {
        if (child->isVault() && child->getName().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<VEKVault *>(child);
    }
    return nullptr;
}

bool VEKFileSystem::hasVault_imp(const QUuid &id, const QString &physicalPath) const
{
    const QString folder = QDir::cleanPath(physicalPath);
    for (VEKItem *child : children) {
        if (!child->isVault())
            continue;
        auto *vault = static_cast<VEKVault *>(child);
        if ((!id.isNull() && vault->getId() == id) || QDir::cleanPath(vault->getPhysicalPath_imp()) == folder)
            return true;
    }
    return false;
}

void VEKFileSystem::renameItem(const QString &oldName, const QString &newName)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    renameItem_imp(oldName, newName);
}

void VEKFileSystem::renameItem_imp(const QString &oldName, const QString &newName)
{
    VEKVault *vault = vaultNamed_imp(oldName);
    if (!vault)
        throw VEKException(QCoreApplication::translate("MainWindowClass", "Invalid current item name."));
    VEKVault *other = vaultNamed_imp(newName);
    if (other && other != vault) {
        VEKLOG(VEKLogger::Error) << "Name already exists";
        throw VEKException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
    }
    vault->setName(newName);
}

bool VEKFileSystem::removeItem(const QString &name)
{
    VEKItemTryLocker locker(this, true, LockTimeout);
    return removeItem_imp(name);
}

bool VEKFileSystem::removeItem_imp(const QString &name)
{
    VEKVault *vault = vaultNamed_imp(name);
    if (!vault)
        return false;
    {
        // The vault's files go first; its index last, so a failure leaves a vault that loads.
        VEKItemTryLocker vaultLock(vault, true, LockTimeout, true);
        vault->removeAllFiles_imp();
    }
    detachChild_imp(vault);
    return true;
}

QString VEKFileSystem::pathBelowRoot_imp(const QString &path) const
{
    // "Vaults/Work/Docs" names the same folder as "Work/Docs", unless a vault is named so.
    const int slash = path.indexOf(QLatin1Char('/'));
    if (slash > 0 && path.leftRef(slash) == rootName && !childByName_imp(rootName))
        return path.mid(slash + 1);
    return path;
}

VEKItem *VEKFileSystem::findContainer(const QString &path)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    // Paths from the root have no slash at either end.
    if (path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/')))
        return nullptr;
    return walkPath_imp(pathBelowRoot_imp(path), false);
}

VEKItemTryLocker *VEKFileSystem::lockItem(const QString &path, bool write, int timeout)
{
    QString rest;
    VEKItem *vault = nullptr;
    std::unique_ptr<VEKItemPin> pin;
    {
        VEKItemTryLocker locker(this, false, LockTimeout);
        rest = pathBelowRoot_imp(path);
        const int slash = rest.indexOf(QLatin1Char('/'));
        vault = childByName_imp(slash < 0 ? rest : rest.left(slash));
        rest = slash < 0 ? QString() : rest.mid(slash);
        if (!vault || !vault->isVault())
            return nullptr;
        // Removed meanwhile, it is not freed under the walk.
        pin = std::make_unique<VEKItemPin>(vault);
    }
    // The vault walks the rest, each folder locked until the next step is.
    return static_cast<VEKVault *>(vault)->getItem(rest.isEmpty() ? QStringLiteral("/") : rest, write, timeout,
                                                   false);
}

bool VEKFileSystem::containerExists(const QString &path)
{
    return findContainer(path) != nullptr;
}

VEKVault *VEKFileSystem::getVaultByName(const QString &name)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    for (VEKItem *child : qAsConst(children)) {
        if (child->isVault() && child->getName() == name)
            return static_cast<VEKVault *>(child);
    }
    return nullptr;
}

QStringList VEKFileSystem::getVaultNames()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    QStringList names;
    for (VEKItem *child : qAsConst(children)) {
        if (child->isVault() && !names.contains(child->getName()))
            names.append(child->getName());
    }
    return names;
}

QString VEKFileSystem::getUniqueVaultName(const QString &name)
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return uniqueVaultName_imp(name);
}

QString VEKFileSystem::uniqueVaultName_imp(const QString &name)
{
    QString candidate = name;
    for (int n = 1; vaultNamed_imp(candidate); ++n)
        candidate = name + QLatin1Char('_') + QString::number(n);
    return candidate;
}

int VEKFileSystem::getVaultType(const QString &physicalPath)
{
    if (VEKStickManager::isOnFlashDrive(physicalPath))
        return VEKFileSystemEntry::FlashDrive;
    if (VEKStickManager::isOnLocalDisk(physicalPath))
        return VEKFileSystemEntry::LocalDisk;
    if (VEKStickManager::isNetworkPath(physicalPath))
        return VEKFileSystemEntry::NetworkPath;
    return VEKFileSystemEntry::Undefined;
}

void VEKFileSystem::setDriveFolder(const QString &folder)
{
    m_driveFolder = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString VEKFileSystem::insideDriveFolder_imp(const QString &physicalPath) const
{
    if (m_driveFolder.isEmpty() || QDir::isRelativePath(physicalPath))
        return QString();
    const QString relative = QDir(m_driveFolder).relativeFilePath(QDir::cleanPath(physicalPath));
    if (relative.isEmpty() || relative == QLatin1String(".") || relative == QLatin1String("..")
        || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return QString();
    return relative;
}

int VEKFileSystem::addVaultItem(VEKVault *vault)
{
    VEKFileSystemEntry entry;
    const QString physicalPath = vault->getPhysicalPath();
    entry.name = vault->getName();
    entry.locationType = getVaultType(physicalPath);
    vault->setLocationType(quint32(entry.locationType));
    switch (entry.locationType) {
    case VEKFileSystemEntry::LocalDisk:
        entry.location = Utils::getLocalHostName();
        entry.path = physicalPath;
        break;
    case VEKFileSystemEntry::NetworkPath:
        entry.path = physicalPath;
        break;
    case VEKFileSystemEntry::FlashDrive:
    case VEKFileSystemEntry::FlashDriveOld:
        entry.location = VEKStickManager::getSerialByPath(physicalPath);
        entry.path = physicalPath.mid(VEKStickManager::getDrivePath(physicalPath).length());
        break;
    default:
        VEKLOG(VEKLogger::Error) << "undefined vault type";
        break;
    }
    if (!entry.isOnFlashDrive() && !entry.path.isEmpty()) {
        const QString relative = insideDriveFolder_imp(entry.path);
        if (!relative.isEmpty())
            entry.path = relative;
    }
    entry.key = vault->getKey();
    entry.id = vault->getId();
    entry.cipherId = vault->getCipherType();
    m_vaultList.append(entry);
    return 0;
}

int VEKFileSystem::addNewVault(VEKVault *vault)
{
    if (addVaultItem(vault) != 0) {
        VEKLOG(VEKLogger::Error) << "addVaultItem failed";
        return 1;
    }
    if (vault->saveVaultVersion() != 0) {
        VEKLOG(VEKLogger::Error) << "error saving vault version file";
        return 1;
    }
    return 0;
}

void VEKFileSystem::removeVaultItem(const QString &name)
{
    for (int i = 0; i < m_vaultList.size(); ++i) {
        if (m_vaultList.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
            m_vaultList.removeAt(i);
            return;
        }
    }
    VEKLOG(VEKLogger::Error) << "failed to remove a vault from the list: not listed";
}

void VEKFileSystem::renameVaultItem(const QString &oldName, const QString &newName)
{
    for (int i = 0; i < m_vaultList.size(); ++i) {
        if (m_vaultList.at(i).name.compare(oldName, Qt::CaseInsensitive) == 0) {
            VEKFileSystemEntry entry = m_vaultList.takeAt(i);
            entry.name = newName;
            m_vaultList.append(entry);
            return;
        }
    }
    VEKLOG(VEKLogger::Error) << "failed to rename a vault in the list: not listed";
}

int VEKFileSystem::readVaultFile(const QString &path, const VEKKey &key)
{
    return m_vaultList.readFromFile(path, key);
}

int VEKFileSystem::saveToFile(const QString &path, const VEKKey &key)
{
    return m_vaultList.writeToFile(path, key);
}

int VEKFileSystem::loadVaultList(const QString &path, const VEKKey &key)
{
    const int result = readVaultFile(path, key);
    if (result != 0)
        return result;
    for (VEKFileSystemEntry &entry : m_vaultList)
        placeVault(entry);
    return 0;
}

VEKVault *VEKFileSystem::placeVault(VEKFileSystemEntry &entry)
{
    entry.missing = false;
    QString physicalPath = entry.path;
    if (entry.isOnFlashDrive()) {
        const QString driveRoot = VEKStickManager::hasDrive(entry.location)
            ? VEKStickManager::getPathBySerialNo(entry.location)
            : QString();
        if (driveRoot.isEmpty()) {
            entry.missing = true;
            return nullptr;
        }
        physicalPath = driveRoot + entry.path;
    } else if (!m_driveFolder.isEmpty() && !entry.path.isEmpty() && QDir::isRelativePath(entry.path)) {
        // Beside the program, wherever its folder is now.
        physicalPath = m_driveFolder + QLatin1Char('/') + entry.path;
    } else if (!insideDriveFolder_imp(entry.path).isEmpty()) {
        // Listed absolute by an earlier run: from now on kept relative, so the folder can move.
        entry.path = insideDriveFolder_imp(entry.path);
        physicalPath = m_driveFolder + QLatin1Char('/') + entry.path;
    } else if (entry.locationType == VEKFileSystemEntry::LocalDisk && !entry.location.isEmpty()
               && entry.location.compare(Utils::getLocalHostName(), Qt::CaseInsensitive) != 0) {
        entry.missing = true;
        return nullptr;
    }
    // Never a path relative to whatever the working folder happens to be.
    if (physicalPath.isEmpty() || QDir::isRelativePath(physicalPath)) {
        entry.missing = true;
        return nullptr;
    }
    if (hasVault_imp(entry.id, physicalPath))
        return nullptr;
    VEKVault *vault = nullptr;
    try {
        vault = addVault(entry.name, physicalPath, entry.cipherId, entry.key);
    } catch (const VEKException &e) {
        // A name no vault can have: the entry stays in the list for what it is.
        VEKLOG(VEKLogger::Error) << "cannot add a vault of the list:" << e.message();
        entry.missing = true;
        return nullptr;
    }
    if (!entry.id.isNull())
        vault->setId(entry.id);
    vault->setLocationType(quint32(entry.locationType));
    // The list keeps the name the tree shows, so both find the same vault later.
    entry.name = vault->getName();
    return vault;
}

int VEKFileSystem::getVaultInfo(const QString &versionFilePath, QUuid &id, QString &name, int &cipherId)
{
    VEKVault::VersionFile stored;
    if (!VEKVault::readVersionFile(versionFilePath, QString(), 5, stored))
        return 1;
    id = stored.id;
    name = stored.name;
    cipherId = stored.cipherId;
    return 0;
}

bool VEKFileSystem::copyItem(const QString &sourcePath, const QString &targetPath)
{
    if (sourcePath == targetPath)
        return false;
    // The items found stay until the copy has ended.
    const VEKItemReaper::Hold hold;
    VEKItem *source = findContainer(sourcePath);
    VEKItem *target = findContainer(targetPath);
    if (!source || !isContainer(target) || source->isRoot() || source->isVault())
        return false;
    // Into itself or below itself, or over itself in its own folder.
    if (isSameOrBelow(target, source) || source->getParent() == target)
        return false;
    try {
        return copyItem_imp(source, static_cast<VEKItemContainer *>(target));
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "Exception " << e.message();
        return false;
    }
}

bool VEKFileSystem::copyItem_imp(VEKItem *item, VEKItemContainer *target)
{
    if (item->className() == FileClass)
        return copyFile_imp(static_cast<VEKFile *>(item), target);
    if (item->className() != FolderClass || !target->canAddFolder())
        return false;

    auto *folder = static_cast<VEKItemContainer *>(item);
    VEKItemContainer *copy = nullptr;
    {
        VEKItemTryLocker locker(target, true, LockTimeout);
        VEKItem *existing = target->childByName(folder->getName());
        if (existing && existing->className() == FolderClass)
            copy = static_cast<VEKItemContainer *>(existing); // folders merge
        else
            copy = target->addFolder_imp(folder->getName()); // beside a file of that name: name_1
    }
    for (int i = 0; i < folder->getItemCount(); ++i) {
        VEKItem *child = folder->getItemAt(i);
        if (child && !copyItem_imp(child, copy))
            return false;
    }
    return true;
}

bool VEKFileSystem::copyFile_imp(VEKFile *file, VEKItemContainer *target)
{
    if (!target->canAddFile())
        return false;
    VEKVault *sourceVault = vaultOf(file);
    VEKVault *targetVault = vaultOf(target);
    if (!sourceVault || !targetVault)
        return false;

    // The copy is made in full before anything in the target folder changes.
    auto copy = std::make_unique<VEKFile>(target);
    {
        VEKItemTryLocker locker(file, false, LockTimeout);
        copy->setName_imp(file->getName());
        copy->setCreatedStored(file->getCreatedStored());
        const QString sourcePath = file->getFullPhysicalFileName_imp();
        if (!recryptDataFile(sourcePath, sourceVault->getPhysicalPath_imp(), sourceVault->getCipherType(),
                             sourceVault->getKey(), copy->getFullPhysicalFileName_imp(),
                             targetVault->getPhysicalPath_imp(), copy->getVaultPath_imp(), targetVault->getCipherType(),
                             targetVault->getKey()))
            return false;
        // The copy holds as many bytes as the source's data file.
        file->followDataFile(FileUtils::getFileSize(sourcePath));
        copy->setSize(file->getSize_imp());
    }
    const QString dataPath = copy->getFullPhysicalFileName_imp();
    copy->setFileSize(FileUtils::getFileSize(dataPath));

    VEKItemTryLocker locker(target, true, LockTimeout);
    VEKItem *existing = target->childByName(file->getName());
    if (existing && existing->className() != FileClass) {
        // A file never replaces a folder.
        VEKStoredFile::remove(dataPath, targetVault->getPhysicalPath_imp());
        return false;
    }
    if (existing)
        target->removeItem_imp(existing->getName());
    VEKFile *added = copy.release();
    target->addChild(added);
    added->setModified(QDateTime::currentDateTime());
    return true;
}

bool VEKFileSystem::moveItem(const QString &sourcePath, const QString &targetPath)
{
    const VEKItemReaper::Hold hold;
    VEKItem *source = findContainer(sourcePath);
    VEKItem *target = findContainer(targetPath);
    if (!source || !isContainer(target) || source->isRoot() || source->isVault())
        return false;
    auto *container = static_cast<VEKItemContainer *>(target);
    const bool isFolder = source->className() == FolderClass;
    if (isFolder ? !container->canAddFolder() : !container->canAddFile())
        return false;
    if (isSameOrBelow(container, source))
        return false;
    VEKItemContainer *oldParent = source->getParent();
    if (oldParent == container)
        return true; // already there
    VEKItem *existing = container->childByName(source->getName());
    if (existing && existing->className() != source->className())
        return false; // only an item of the same class is replaced

    try {
        VEKVault *sourceVault = vaultOf(source);
        VEKVault *targetVault = vaultOf(container);
        if (!sourceVault || !targetVault)
            return false;
        if (sourceVault != targetVault) {
            // Another vault, another key: a verified copy first, in the target's index on
            // disk before the source is touched; the source's files go after its own save.
            if (!copyItem_imp(source, container))
                return false;
            const int targetResult = targetVault->save();
            if (targetResult != 0) {
                VEKLOG(VEKLogger::Error) << "moving between vaults: the target vault could not be saved"
                                         << targetResult;
                return false;
            }
            oldParent->removeItem(source->getName());
            const int sourceResult = sourceVault->save();
            if (sourceResult != 0) {
                VEKLOG(VEKLogger::Error) << "moving between vaults: the source vault could not be saved"
                                         << sourceResult;
                return false;
            }
            return true;
        }

        // Both places at once: two opposite moves never hold one and wait for the other. Of
        // the old parent's descendants only the moving item's subtree must be free; probing
        // every sibling would cost a folder's size per item moved out of it.
        VEKItemLockPair locks(container, false, oldParent, false, LockTimeout);
        VEKItemTryLocker moving(source, true, LockTimeout, true);
        if (source->isRetired() || source->getParent() != oldParent || container->isRetired())
            return false;
        existing = container->childByName(source->getName());
        if (existing && existing->className() != source->className())
            return false;
        if (isFolder && container->folderDepth() + folderHeight(source) > MaxFolderDepth) {
            VEKLOG(VEKLogger::Error) << "a move would nest folders deeper than" << MaxFolderDepth << "levels";
            return false;
        }
        if (existing)
            container->removeItem_imp(existing->getName());
        oldParent->removeChild_imp(source);
        container->addChild(source);
        source->setModified(QDateTime::currentDateTime());
        return true;
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << "Exception " << e.message();
        return false;
    }
}
