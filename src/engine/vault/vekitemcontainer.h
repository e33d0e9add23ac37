#ifndef VEKITEMCONTAINER_H
#define VEKITEMCONTAINER_H

#include "vekitem.h"

#include <QList>
#include <QListIterator>
#include <QMultiHash>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>

class VEKFile;
class VEKItemTryLocker;
class VEKFolder;
class VEKKey;
class VEKVault;

// An item with an ordered list of children that it keeps in its own encrypted index file.
// Children are read on demand: an operation that needs them loads the index first. Public
// operations take a VEKItemTryLocker on the container and run their _imp twin, which
// expects the caller to hold the lock.
//
// Names of children are compared without regard to case; a lookup is a hash probe, so
// adding to or searching a large folder does not grow with the folder's size.
class VEKItemContainer : public VEKItem
{
    Q_OBJECT

public:
    struct ExtractRecord
    {
        QString target;   // relative target path
        QString itemPath; // the item's full path
        bool isFolder = false;
        qint64 size = 0;  // plain size, 0 for folders
    };
    using ContainerFunction = std::function<void(VEKItemContainer *)>;

    // Folders nest at most this deep below their vault: walks of the tree take a step of the
    // stack per level. An index that nests deeper is damage; a folder is not made deeper.
    static constexpr int MaxFolderDepth = 256;

    VEKItemContainer(const QString &name, VEKItemContainer *parent);
    ~VEKItemContainer() override;

    qint64 getSize() override;
    qint64 getSize_imp() override;
    qint64 getFileSize() override;
    qint64 getFileSize_imp() override;
    void computeHash() override;
    bool tryLockChildren(bool write, int timeout) override;
    int className() const override;
    void write(QDataStream &stream, quint32 version) override;
    void writeTo(QDataStream &stream, quint32 version) override;
    void readFrom(QDataStream &stream, quint32 version) override;

    virtual void recalculateSize();
    virtual VEKVault *addVault(const QString &name, const QString &path, int cipherId, const VEKKey &key);
    virtual VEKFolder *addFolder(const QString &name);
    virtual VEKFolder *addFolder_imp(const QString &name);
    virtual VEKFile *addFile();
    virtual VEKFile *addFile(const QString &localPath);
    virtual VEKFile *addFile_imp();
    virtual VEKFile *addFile_imp(const QString &localPath);
    virtual int getItemCount_imp();
    virtual int getItemCount();
    virtual int getFolderCount_imp();
    virtual int getFolderCount();
    // Throws "Duplicate item name." when the new name is taken; a change of case only is
    // not carried out.
    virtual void renameItem(const QString &oldName, const QString &newName);
    virtual void renameItem_imp(const QString &oldName, const QString &newName);
    // Removes the child and hands its data and index files to background removal.
    virtual bool removeItem_imp(const QString &name);
    virtual bool removeItem(const QString &name);
    // Removes the children of those names (ignoring case) in one pass over the folder, so a
    // delete of many items costs the folder's size once; their files go after the next save.
    // The number removed.
    int removeItems_imp(const QStringList &names);
    int removeItems(const QStringList &names);
    // Writes the index of this container when it changed, and of every changed folder below.
    // 0, or non-zero when an index could not be written; the changed flags of the indexes
    // not written stay set.
    virtual int save();
    virtual int save_imp();
    // Reads the index file and replaces the children. 0; 12 wrong key; 1 unreadable or
    // damaged, the container then stays as it was.
    virtual int load();
    virtual int load_imp();
    virtual void setLoaded(bool value);
    // File items in the whole subtree of the container (this one when null).
    virtual int getFileCount(VEKItemContainer *container = nullptr);
    virtual void updateHash();

    // Loads; the first child of that name ignoring case, or null.
    VEKItem *childByName(const QString &name);
    bool hasChild(const QString &name);
    // Loads; the name, or the name, "_" and the first free number from 1.
    QString getUniqueName(const QString &name);
    VEKItem *getItemAt(int index);
    VEKItem *getItemAt_imp(int index);
    QList<VEKItem *> getChildren() const;
    QListIterator<VEKItem *> getIterator() const { return QListIterator<VEKItem *>(getChildren()); }
    VEKItem *getItemByPath(const QString &path);
    VEKItem *getItemByPath_imp(const QString &path);
    VEKItemContainer *findFolder(const QString &path);
    VEKItemContainer *findFolder_imp(const QString &path);
    // The one walk of a "/"-separated path down from this container: each name is a child
    // found ignoring case (folders are read as the walk meets them); a leading and a trailing
    // slash change nothing; every step but the last must be a container, and with
    // wantContainer the last too. "" and "/" give this container; null when the path leads
    // nowhere.
    VEKItem *walkPath_imp(const QString &path, bool wantContainer);
    // The same walk for a thread that is not the main one: each container stays read-locked
    // until the next step is locked, so no reload can free what the walk stands on. Returns a
    // heap locker on the item reached (write or read, with the descendant check as asked; free
    // it with releaseItemLocker), or null. Each lock is tried for the time-out (code 13).
    VEKItemTryLocker *lockPath(const QString &path, bool write, int timeout, bool checkChildren);
    void addChild(VEKItem *item);
    // Appends items made for this container (their parent set to it) and marks it changed
    // once. Expects the write lock.
    void addChildren_imp(const QList<VEKItem *> &items);
    // Takes the item out of the list and keeps it (a move hands it to another container).
    void removeChild(VEKItem *item);
    // The same under the container's write lock and a write lock on the item with its
    // descendants, both held by the caller: the siblings need no probe.
    void removeChild_imp(VEKItem *item);
    // Takes the child (the first of that exact name) out of the list and frees it with its
    // subtree, without touching any file. Freed at once on the main thread, else there soon
    // (VEKItemReaper); use removeChild to keep it.
    void detachChild(const QString &name);
    void detachChild_imp(const QString &name);
    void detachChild_imp(VEKItem *child);
    // Frees the children without touching any file. Waits for the write lock with the
    // descendant check no longer than an item lock (code 13 after it).
    void unloadChildren();
    void unloadChildren_imp();
    // Deletes every child with its data and index files (in the background).
    void deleteAll();
    void deleteAll_imp();
    void setChanged();
    void setChanged_imp();
    bool isSaveNeeded();
    bool isLoaded() const { return loaded; }
    void markSizeStale();
    QDateTime getIndexFileTime() const
    {
        return indexFileTime ? QDateTime::fromMSecsSinceEpoch(indexFileTime / 1000000) : QDateTime();
    }
    qint64 getTotalSize();
    // Column 0 name, 1 type, 2 modification time, 3 creation time, 4 stored size, 5 plain
    // size; order 0 or 1.
    void sortChildren(int column, int order);
    void sortChildren_imp(int column, int order);
    // Calls the function on every container of the subtree, children before their parent,
    // loading those that are not. Returns false when *cancel stopped the walk.
    bool forEachContainer(const ContainerFunction &function, bool *cancel);
    QList<VEKItem *> collectItems(const QList<VEKItem *> &items, const QString &base, QStringList &paths);
    bool collectExtractItems(const QList<VEKItem *> &items, QList<ExtractRecord> &out, const QString &base,
                             qint64 &total);
    // The index file: the vault folder, then "idx" (format 3) or the first two digits of the
    // id, then the id. Writers pass useLayout = true.
    virtual QString getIndexFilePhysicalName(bool useLayout);
    VEKItem *findEqualChild(VEKItem *item);

    // The folders from this container up to its vault, this one included: 0 for a vault.
    int folderDepth() const;
    // The levels of folders below the item in memory, the item included (0 for a file); what
    // was never read is not counted.
    static int folderHeight(VEKItem *item);

    // Folders first, then names upper-cased and compared by code unit.
    static int compareItems(VEKItem *a, VEKItem *b);

    // Reads the index of every folder below that was not read yet, several at a time on a
    // small pool of its own, so that a walk of the whole tree then finds them in memory. A folder whose index
    // cannot be read, or that is busy, stays unread: the walk meets that itself.
    void preloadFolders();

    // Loads the children when they have not been read; throws VEKException (12 wrong key,
    // 15 an unreadable or damaged index) when they cannot be. Two threads never load one
    // container at once.
    void ensureLoaded();

    // Keeps the name lookup in step when a child is renamed.
    void childRenamed(VEKItem *child, const QString &oldName);

protected:
    VEKItemContainer(const QString &name, VEKItemContainer *parent, FromRecord);

    // The name a new vault gets when a child already has the wanted one.
    virtual QString uniqueVaultName_imp(const QString &name);

    void appendChild_imp(VEKItem *item);
    VEKItem *takeChildAt_imp(int index);
    // Replaces the child list by items; the old children that are not in it are retired.
    void replaceChildren_imp(const QList<VEKItem *> &items);
    // Takes the children out of the list and hands them to VEKItemReaper. Holders are told
    // first (VEKVault::containerReloading) when announce is set or a container leaves; the
    // vault forgets the index files of every container that goes. Expects the write lock.
    void retireChildren_imp(const QList<VEKItem *> &items, bool announce);
    // Frees the children at once: the container itself is going.
    void destroyChildren_imp();
    // The steps of retireChildren_imp before and after the list changes.
    void prepareRetire_imp(const QList<VEKItem *> &items, bool announce);
    static void finishRetire(const QList<VEKItem *> &items);
    VEKItem *childByName_imp(const QString &name) const;
    // Parses index records (format 2 and above) into items, reusing identical children.
    // listed gets every id the records name; an item listed twice, here or by another
    // loaded index of the vault, is left out and duplicates set. False for a damaged
    // payload, or a folder that holds itself or an ancestor; nothing is then changed.
    bool parseRecords_imp(QDataStream &stream, quint32 version, QList<VEKItem *> &items, QSet<QUuid> &listed,
                          bool &duplicates);
    // The whole save of this container's own index; expects the vault's save lock.
    int writeIndexFile_imp(VEKVault *vault);

    static QString nameKey(const QString &name) { return name.toCaseFolded(); }

    QList<VEKItem *> children;
    QMultiHash<QString, VEKItem *> nameIndex;
    mutable QMutex nameGuard;
    std::atomic<bool> loaded{false};
    std::atomic<bool> changed{true};
    qint64 indexFileTime = 0; // FileUtils::modificationStamp of the index as last read or written
    std::recursive_mutex loadMutex; // holds no heap block: a vault can hold 100,000 folders
    // The ids the index on disk lists, as last read or written (a save tells gains and losses
    // by them).
    QSet<QUuid> diskIds;
    // The paths this container was entered under in the vault's index map, each once; one
    // taken out of the map meanwhile stays listed (guarded by the vault's indexMapGuard).
    QStringList indexPaths;

    friend class VEKVault;
};

// Reads one index record and makes its item with the container as parent (the container's
// list is not touched); null for a record type other than file and folder, a damaged record
// or a name that could leave its folder.
VEKItem *loadItem(QDataStream &stream, quint32 version, VEKItemContainer *container);

// One step of the upgrade to format 3: writes the container's index at its new place and
// removes the old file.
void moveIndexFileCallback(VEKItemContainer *container);

#endif // VEKITEMCONTAINER_H
