#ifndef VEKFILESYSTEM_H
#define VEKFILESYSTEM_H

#include "vekfilesystementrylist.h"
#include "vekitemcontainer.h"

class VEKItemTryLocker;
class VEKKey;
class VEKVault;

// The root of the vault tree ("Vaults"): its children are the drive's vaults, it holds no
// files or folders of its own. It resolves "/"-separated paths from the root, copies and
// moves items (also between vaults) and keeps the drive's vault list (filesystem.dat).
//
// Vault names are unique without regard to case, as every lookup ignores case. The vault
// list is used on the GUI thread only.
class VEKFileSystem : public VEKItemContainer
{
    Q_OBJECT

public:
    static VEKFileSystem *getInstance();

    int className() const override;
    bool isRoot() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool isVault() const override;
    bool isOpen() override;
    QString getFullPath() override;
    QString getPath() override;
    QString getPath_imp() override;
    QString getVaultPath() override;
    QString getVaultPath_imp() override;

    // Throw: the root takes only vaults.
    VEKFolder *addFolder(const QString &name) override;
    VEKFolder *addFolder_imp(const QString &name) override;
    VEKFile *addFile() override;
    VEKFile *addFile(const QString &localPath) override;
    VEKFile *addFile_imp() override;
    VEKFile *addFile_imp(const QString &localPath) override;
    // Renames the vault (ignoring case in the lookup); throws "Invalid current item name."
    // when there is none and "Duplicate item name." when another vault has the new name.
    void renameItem(const QString &oldName, const QString &newName) override;
    void renameItem_imp(const QString &oldName, const QString &newName) override;
    // Removes the vault: its data and index files are deleted; version, key and sync files stay.
    bool removeItem(const QString &name) override;
    bool removeItem_imp(const QString &name) override;

    // The item at a path from the root: "Work/Docs", "Vaults/Work/Docs" and "work/docs" are
    // the same folder; "" is the root. Null when the path leads nowhere.
    VEKItem *findContainer(const QString &path);
    bool containerExists(const QString &path);
    // The same lookup with the item locked in one step, so that no reload can free it between
    // the two: a heap locker (free it with releaseItemLocker), or null when the path leads
    // nowhere. Only vaults and what lies in them can be locked this way.
    VEKItemTryLocker *lockItem(const QString &path, bool write, int timeout);

    // Exact name.
    VEKVault *getVaultByName(const QString &name);
    QStringList getVaultNames();
    // The name, or the name, "_" and the first number from 1 that no vault has (ignoring case).
    QString getUniqueVaultName(const QString &name);
    // 1 on an attached USB drive, 3 on a local disk, 4 on a network path, 0 otherwise.
    static int getVaultType(const QString &physicalPath);

    // The folder the program runs from (its drive's root, or the working folder on a disk).
    // A vault inside it is listed relative to it, as on a stick, so the folder can move.
    void setDriveFolder(const QString &folder);
    QString driveFolder() const { return m_driveFolder; }

    // The vault list.
    VEKFileSystemEntryList &getVaultList() { return m_vaultList; }
    int addVaultItem(VEKVault *vault);
    // addVaultItem, then the vault's version file. 0, or 1 when either fails.
    int addNewVault(VEKVault *vault);
    void removeVaultItem(const QString &name);
    // The entry gets the new name and moves to the end of the list.
    void renameVaultItem(const QString &oldName, const QString &newName);
    // Reads the list and creates an unloaded vault for each entry whose drive or computer is
    // here; the others are marked missing and stay in the list. The result of readVaultFile.
    int loadVaultList(const QString &path, const VEKKey &key);
    // Creates the unloaded vault of one entry of the list when its drive or computer is here
    // (an entry marked missing whose drive came later); null when it is not, or when the tree
    // has that vault already. The entry's missing mark follows.
    VEKVault *placeVault(VEKFileSystemEntry &entry);
    // Replaces the list with the file's content: 0, the container file's open result (4 wrong
    // key) or 15 for a damaged list; on failure the list stays as it was.
    int readVaultFile(const QString &path, const VEKKey &key);
    // Writes the list atomically. 0, or 1 with the old file untouched.
    int saveToFile(const QString &path, const VEKKey &key);
    // Reads a vault's version.dat: 0, or 1 when it cannot be read.
    static int getVaultInfo(const QString &versionFilePath, QUuid &id, QString &name, int &cipherId);

    // Copy and move run on the main thread (they keep the items they found while the window
    // breathes); a worker locks items by path instead.
    // Copies a file or folder into a container (folders merge with a folder of the same name,
    // a file replaces a file of the same name once its copy is complete). Refuses to copy an
    // item into itself or below itself and a file over a folder. Between vaults each file is
    // encrypted again under the target vault's key. False on any failure.
    bool copyItem(const QString &sourcePath, const QString &targetPath);
    // Moves a file or folder; inside a vault by moving the item, between vaults by a copy that
    // is complete before the source is removed. Same refusals as copyItem.
    bool moveItem(const QString &sourcePath, const QString &targetPath);

protected:
    QString uniqueVaultName_imp(const QString &name) override;

private:
    VEKFileSystem();

    bool copyItem_imp(VEKItem *item, VEKItemContainer *target);
    bool copyFile_imp(VEKFile *file, VEKItemContainer *target);
    VEKVault *vaultNamed_imp(const QString &name) const;
    // The path without a leading "Vaults/" (unless a vault has that name).
    QString pathBelowRoot_imp(const QString &path) const;
    // A vault of this id or this folder is in the tree already.
    bool hasVault_imp(const QUuid &id, const QString &physicalPath) const;
    // The path relative to the drive folder when it lies inside it, else empty.
    QString insideDriveFolder_imp(const QString &physicalPath) const;

    VEKFileSystemEntryList m_vaultList;
    QString m_driveFolder;
};

#endif // VEKFILESYSTEM_H
