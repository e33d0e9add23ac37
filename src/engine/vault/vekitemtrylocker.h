#ifndef VEKITEMTRYLOCKER_H
#define VEKITEMTRYLOCKER_H

#include <QMutex>
#include <QString>

class RecursiveRWLock;
class VEKItem;

// Lock order, for every thread of the engine:
// 1. A vault's save lock (VEKVault::saveMutex) comes before any item lock of that vault. A save
//    takes it and then the vault's read lock, an upgrade takes it and then the write lock, a
//    folder save takes it before the folder's lock. A thread that holds an item lock never waits
//    for a save lock it does not hold already: below a held item lock it is only tried.
// 2. Item locks go from an item down to its descendants; the read probes of the ancestors and
//    the write probes of the descendants that each VEKItemTryLocker makes see to the rest. A
//    thread that needs write locks on two items of which neither need lie below the other (a
//    move) takes them together with VEKItemLockPair, never one while waiting for the other.
// 3. itemLockMutex, the guard inside each RecursiveRWLock, a container's name and load guards
//    and a vault's map and upkeep guards are leaves: held for short steps only, never while
//    waiting for an item lock or a save lock.
// Signals that the engine emits under item locks (VEKVault::containerReloading) reach direct
// receivers on the emitting thread: they take no item lock of that vault.

// Serialises every acquisition and release of item locks in the process.
extern QMutex itemLockMutex;

// Read (or write) probes of the item and all its ancestors, released again before it
// returns. Returns false, or throws VEKException code 13 from the first busy lock.
bool tryLockAncestors(VEKItem *item, bool write, int timeout);

// The scoped lock taken on a vault item before any public operation on it. It never blocks
// inside a lock: under itemLockMutex it try-locks the item, probes the ancestors for reading
// and, with checkChildren, every descendant as asked; when something is busy it lets go and
// polls again every 5 ms. Time-out -1 waits for ever, 0 tries once without waiting (no log
// line either: a try that fails is no time-out); the time-out runs on VEKClock. Throws
// VEKException code 10 for no item and code 13 when the time-out passes, or at once when the
// calling thread holds a read lock that the request would have to wait for.
class VEKItemTryLocker
{
public:
    VEKItemTryLocker(VEKItem *item, bool write, int timeout, bool checkChildren = false,
                     const QString &tag = QStringLiteral("N\\A"));
    ~VEKItemTryLocker();

    bool isLocked() const { return ownLocked && noConflict; }
    VEKItem *getItem() const { return item; }
    // Releases the lock before the end of the scope; the destructor then does nothing.
    void release();

private:
    VEKItemTryLocker(const VEKItemTryLocker &) = delete;
    VEKItemTryLocker &operator=(const VEKItemTryLocker &) = delete;

    VEKItem *item;
    RecursiveRWLock *lock;
    bool ownLocked = false;
    bool noConflict = false;
};

// Frees a locker handed out on the heap (VEKVault::getItem), releasing its lock.
void releaseItemLocker(VEKItemTryLocker *locker);

#endif // VEKITEMTRYLOCKER_H
