#ifndef VEKITEM_H
#define VEKITEM_H

#include "recursiverwlock.h"
#include "vekstoredtime.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <mutex>

class QDataStream;
class VEKItemContainer;
class VEKVault;

// A node of the vault tree: the root, a vault, a folder or a file. It has a name, an id,
// plain and stored sizes, dates, its parent container, its own lock and a cached hash.
//
// Paths: getPath is "Vault/Folder/name"; getVaultPath is the path inside the vault,
// "/Folder/name" (the vault's own is empty). Only getPath, getVaultPath and setName lock by
// themselves; every other accessor expects the caller to hold the item's lock.
//
// Items are owned by their parent container. An item that leaves the tree (a reload, an unload,
// a delete) is retired: its parent link is cleared, it is marked, and VEKItemReaper frees it on
// the main thread only. So a QPointer read on the main thread is a sound guard; other threads
// keep no item pointer beyond the item locks.
class VEKItem : public QObject
{
    Q_OBJECT

public:
    // Class numbers; files and folders keep them as record types in index files.
    enum ClassName { FileClass = 1, FolderClass = 2, VaultClass = 3, RootClass = 7, ContainerClass = 12 };
    enum { LockTimeout = 20000 };
    // No file system holds a file larger (the largest offset Linux files take is 2^63 - 1,
    // no device comes near 2^60 bytes); a larger stored size is damage.
    static constexpr qint64 MaxStoredSize = qint64(1) << 60;

    explicit VEKItem(const QString &name);
    ~VEKItem() override;

    virtual qint64 getSize();
    virtual qint64 getSize_imp();
    virtual qint64 getFileSize();
    virtual qint64 getFileSize_imp();
    // The cached hash, computed first when it is 0.
    virtual quint32 getHash();
    virtual void computeHash();
    virtual QString getFullPath();
    virtual QString getPath();
    virtual QString getPath_imp();
    virtual QString getVaultPath();
    virtual QString getVaultPath_imp();
    // Probe of the own lock (containers: also of every descendant for write probes), released
    // at once. Returns false, or throws VEKException code 13 from the first busy lock.
    virtual bool tryLockChildren(bool write, int timeout);
    virtual int className() const = 0;
    virtual bool isRoot() const = 0;
    virtual bool canAddFolder() const = 0;
    virtual bool canAddFile() const = 0;
    virtual bool isVault() const;
    virtual bool isOpen();
    // The item's index record; containers write under their read lock.
    virtual void write(QDataStream &stream, quint32 version);
    virtual void writeTo(QDataStream &stream, quint32 version);
    // Reads the item fields of a record (name to hash).
    virtual void readFrom(QDataStream &stream, quint32 version);

    QString getName() const { return name; }
    // Refuses a name that could leave the folder it is extracted to (VEKException code 3).
    void setName(const QString &newName);
    void setName_imp(const QString &newName);
    QUuid getId() const { return id; }
    void setId(const QUuid &newId) { id = newId; }
    void setSize(qint64 newSize);
    void setFileSize(qint64 newSize) { fileSize = newSize; }
    // The dates may be read and set under the item's read lock (a save reads them while a file
    // below sets its parents' times); a small guard of their own keeps that sound.
    QDateTime getCreated() const;
    void setCreated(const QDateTime &time);
    QDateTime getModified() const;
    // A new time runs up the parent chain and stops at the first ancestor that has it.
    void setModified(const QDateTime &time);
    // The dates as the index records keep them: no time-zone work.
    VEKStoredTime getCreatedStored() const;
    void setCreatedStored(const VEKStoredTime &time);
    VEKStoredTime getModifiedStored() const;
    void setModifiedStored(const VEKStoredTime &time);
    QString getParentPath();
    VEKItemContainer *getParent() const { return parentContainer.load(std::memory_order_acquire); }
    void setParentContainer(VEKItemContainer *container) { parentContainer.store(container, std::memory_order_release); }
    // Left the tree; freed soon on the main thread.
    bool isRetired() const { return retired.load(std::memory_order_acquire); }
    // Pins (VEKItemPin) keep a retired item, with what still hangs below it, from being freed.
    int pinCount() const { return pins.load(std::memory_order_acquire); }
    bool isIdentical(VEKItem *other);
    RecursiveRWLock *getLock() { return &lock; }

    // Clears the cached hash of this item and of every ancestor.
    void clearHash();

    // A name that stays inside the folder it is extracted to: not empty, ".", "..", and
    // holding no "/" and no NUL.
    static bool isSafeName(const QString &name);
    // False for a date in a time zone this system does not know: Qt 5 reads one but crashes
    // writing it back, so a record holding one is damaged.
    static bool isWritableTime(const QDateTime &time);
    // A stored size a record may hold: 0 to MaxStoredSize.
    static bool isPossibleSize(qint64 bytes);

    // Tag of the constructors the index reader uses: no fresh id and no dates, the record
    // supplies them.
    struct FromRecord {};

protected:
    VEKItem(const QString &name, FromRecord);

    QString name;
    QUuid id;
    // Caches that readers may fill while holding only read locks are atomic.
    std::atomic<qint64> size{0};
    std::atomic<qint64> fileSize{0};
    VEKStoredTime created;  // guarded by timeGuard()
    VEKStoredTime modified; // guarded by timeGuard()
    // Written under the locks of the containers it moves between; read by lock probes and
    // path walks that hold only the item's own lock.
    std::atomic<VEKItemContainer *> parentContainer{nullptr};
    std::atomic<bool> retired{false};
    std::atomic<int> pins{0};
    RecursiveRWLock lock;
    std::atomic<bool> sizeStale{false};
    std::atomic<quint32> hash{0};

    friend class VEKItemContainer;
    friend class VEKItemPin;

private:
    std::mutex &timeGuard() const;
};

// Climbs from the item through its parents to the first vault. 0 and the vault, or 1.
int getVault(VEKItem *item, VEKItem *&vault);
// The item's vault, or nullptr.
VEKVault *vaultOf(VEKItem *item);
bool isFileItem(VEKItem *item);

#endif // VEKITEM_H
