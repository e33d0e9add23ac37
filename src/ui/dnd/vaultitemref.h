#ifndef VAULTITEMREF_H
#define VAULTITEMREF_H

#include <QString>
#include <QUuid>
#include <QVector>

class VEKItem;

// A vault item held by its path and id instead of a pointer: across event-loop turns a reload
// or a delete may free the item, and another item may take its name. Whoever acts on it later
// resolves the path and checks the id.
struct VaultItemRef
{
    QString path;  // "Vault/Folder/name", as VEKItem::getPath gives it
    QUuid id;
    QUuid vaultId; // the vault the item lay in

    // Reads the item under its lock; the item must lie in a vault.
    static VaultItemRef of(VEKItem *item);
};

using VaultItemRefs = QVector<VaultItemRef>;

class VEKItemContainer;
class VEKItemTryLocker;

// The item of a reference with its parent container locked (for writing when asked), so the
// item stays while the lock is held. Empty when the path leads nowhere or another item took
// it. A vault has no parent to lock: it is locked itself, for reading. May throw VEKException
// (code 13 when a lock does not come free within timeoutMs).
class LockedItemRef
{
public:
    LockedItemRef(const VaultItemRef &ref, bool writeParent, int timeoutMs = -1);
    ~LockedItemRef();

    VEKItem *item() const { return m_item; }
    // Null for a vault.
    VEKItemContainer *parent() const { return m_parent; }

private:
    LockedItemRef(const LockedItemRef &) = delete;
    LockedItemRef &operator=(const LockedItemRef &) = delete;

    VEKItemTryLocker *m_locker = nullptr;
    VEKItemContainer *m_parent = nullptr;
    VEKItem *m_item = nullptr;
};

#endif // VAULTITEMREF_H
