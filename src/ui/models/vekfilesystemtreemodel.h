#ifndef VEKFILESYSTEMTREEMODEL_H
#define VEKFILESYSTEMTREEMODEL_H

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QVector>

class GuiLockGate;
class QAbstractItemView;
class VEKFileSystem;
class VEKItem;
class VEKItemContainer;

// The folder tree of the vaults: the vaults under an invisible root, and under each its
// folders, without files. Each index carries its container. One column, read-only.
//
// The folders of a container are read once under its read lock, sorted by lower-cased name,
// and kept until the next reset (refresh, forgetItems): so index and parent requests cost a
// lookup and never race with a worker changing the container. Whoever changes the folders of
// a vault refreshes the model afterwards; whoever frees items refreshes it before.
class VEKFileSystemTreeModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VEKFileSystemTreeModel)

public:
    // The one model; the first call makes it with that parent.
    static VEKFileSystemTreeModel *getInstance(QObject *parent = nullptr);

    // Reads the tree anew from the root.
    void refresh();
    // The view whose current folder shows the open-folder image.
    void setView(QAbstractItemView *view);

    // The row-th folder of the container in tree order, or null.
    VEKItem *childFolderAt(VEKItemContainer *container, int row) const;
    // The row of the container among its parent's folders; 0 when it has no parent or is
    // not among them.
    int rowOfFolder(VEKItemContainer *container) const;
    // The container of a valid index, else null.
    static VEKItemContainer *containerFromIndex(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

public slots:
    // The children of the container are about to be freed: the whole tree is read anew.
    void forgetItems(VEKItemContainer *container);

protected:
    explicit VEKFileSystemTreeModel(QObject *parent);

private:
    struct Folder
    {
        VEKItem *item = nullptr;
        QString name;
        QString key;          // the name in lower case: the tree order
        int className = 0;
        QString vaultFolder; // vaults only: the folder and the index file on disk
        QString indexFile;
    };
    struct Place
    {
        VEKItemContainer *parent = nullptr;
        int row = 0;
    };

    // The sorted folders of a container, read on first use; null when they cannot be read now.
    const QVector<Folder> *folders(VEKItemContainer *container) const;
    const Folder *folderOf(const QModelIndex &index) const;
    VEKItemContainer *containerOf(const QModelIndex &parent) const;
    void relayout();

    VEKFileSystem *m_root;
    QPointer<QAbstractItemView> m_view;
    GuiLockGate *m_gate;
    mutable QHash<VEKItemContainer *, QVector<Folder>> m_folders;
    mutable QHash<VEKItem *, Place> m_places;
};

#endif // VEKFILESYSTEMTREEMODEL_H
