#include "vaultitemref.h"

#include "vekfilesystem.h"
#include "vekitemtrylocker.h"

VaultItemRef VaultItemRef::of(VEKItem *item)
{
    VaultItemRef ref;
    ref.path = item->getPath();
    VEKItemTryLocker locker(item, false, VEKItem::LockTimeout);
    ref.id = item->getId();
    VEKItem *vault = nullptr;
    if (getVault(item, vault) == 0)
        ref.vaultId = vault->getId();
    return ref;
}

LockedItemRef::LockedItemRef(const VaultItemRef &ref, bool writeParent, int timeoutMs)
{
    const int timeout = timeoutMs < 0 ? int(VEKItem::LockTimeout) : timeoutMs;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const int slash = ref.path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        m_locker = root->lockItem(ref.path, false, timeout);
        if (m_locker && m_locker->getItem()->getId() == ref.id)
            m_item = m_locker->getItem();
        return;
    }
    m_locker = root->lockItem(ref.path.left(slash), writeParent, timeout);
    if (!m_locker)
        return;
    VEKItem *parent = m_locker->getItem();
    const int kind = parent->className();
    if (kind != VEKItem::FolderClass && kind != VEKItem::VaultClass && kind != VEKItem::ContainerClass)
        return;
    m_parent = static_cast<VEKItemContainer *>(parent);
    VEKItem *item = m_parent->childByName(ref.path.mid(slash + 1));
    if (item && item->getId() == ref.id)
        m_item = item;
}

LockedItemRef::~LockedItemRef()
{
    if (m_locker)
        releaseItemLocker(m_locker);
}
