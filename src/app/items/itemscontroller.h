#ifndef ITEMSCONTROLLER_H
#define ITEMSCONTROLLER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class MainWindow;
class VEKItem;
class VEKItemContainer;
class VEKVault;

// The commands on vault items themselves: new folder, rename and delete (a vault with its
// files too). Saves run on the pool through the window's commit; no item lock is held across
// a wait or a save.
class ItemsController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemsController)

public:
    explicit ItemsController(MainWindow *window);
    ~ItemsController() override;

    // A new folder in the current container, named by the user.
    void newFolder();
    // Renames the current item (a vault too) as the user asks.
    void renameCurrent();
    // Deletes the selected items after the user's yes; each vault among them with its files.
    void deleteSelection();

private:
    // A name not every platform takes: the user is told, and true.
    bool refuseUnsafeName(const QString &title, const QString &name, bool isFile);
    using ContainerList = QList<QPointer<VEKItemContainer>>;

    // Makes the folder under the container's write lock; false when the user was told why not.
    bool addNamedFolder(VEKItemContainer *container, const QString &name);
    // The rename's change of the tree, under the parent's write lock; false when the user was
    // told why not.
    bool renameInParent(VEKItemContainer *parent, VEKItem *item, const QString &oldName, const QString &name);
    // A vault deleted: unlisted first, then unloaded and its files removed. True when it went.
    bool deleteVault(VEKVault *vault);
    // Writes the vault list before a vault's files are removed; false, told to the user, when it
    // could not be written (the vault then stays).
    bool writeVaultListFirst();
    // The noted items removed, each folder's in one go; the folders that changed are added.
    void removeNoted(const QList<QPair<QPointer<VEKItemContainer>, QString>> &removals, ContainerList &changed);
    // After a delete: the search hits looked up again, every changed vault saved, a container shown.
    void finishDelete(const ContainerList &changed);

    MainWindow *m_window;
};

#endif // ITEMSCONTROLLER_H
