#ifndef VEKFILESYSTEMMODEL_H
#define VEKFILESYSTEMMODEL_H

#include "vekitemcontainer.h"

#include <QAbstractTableModel>
#include <QPointer>

class GuiLockGate;

// The children of one container of the vault tree (the root, a vault or a folder) as the rows
// of the vault views: name, class, dates and size, with file-type and vault icons. Read-only.
//
// Rows are the container's children in its own order, read through the engine at each request.
// An index carries its item; the views keep indexes only until the next reset, so whoever frees
// items resets the model first (setContainer, or forgetItems for a reload). No engine error
// reaches Qt: a failed read gives no rows, an invalid index or an empty value.
class VEKFileSystemModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VEKFileSystemModel)

public:
    enum { ColumnCount = 6 };

    // The one model; the first call makes it with that parent and shows the root.
    static VEKFileSystemModel *getInstance(QObject *parent = nullptr);

    // Shows the container (any item of the root's class stands for the root), sorted by the
    // last sort choice.
    void setContainer(VEKItemContainer *container);
    VEKItemContainer *container() const { return m_container; }

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // The item of a valid index, else null.
    static VEKItem *itemFromIndex(const QModelIndex &index);

    // Icon view: names are shown wrapped. Only stores the flag; the caller repaints.
    void setWrapNames(bool wrap) { m_wrapNames = wrap; }
    bool wrapNames() const { return m_wrapNames; }
    // The name cut into lines of 16 characters, without a trailing line feed.
    static QString wrapName(const QString &name);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The item's row is shown again (its size or dates changed); nothing when it is not shown.
    void refreshItem(VEKItem *item);

public slots:
    // The children of the container are about to be freed (a reload of its index, a drop of
    // a damaged folder). When the shown container is that one or lies below it, the model
    // shows that container from scratch; it stays valid while its children are replaced.
    void forgetItems(VEKItemContainer *container);

signals:
    // The user sorted the model by a header click.
    void modelSorted();

protected:
    explicit VEKFileSystemModel(QObject *parent);

private:
    void sortContainer();
    QVariant itemData(VEKItem *item, int column, int role) const;
    QVariant vaultIcon(VEKItem *vault) const;
    void relayout();

    QPointer<VEKItemContainer> m_container;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_wrapNames = false;
    GuiLockGate *m_gate;
};

#endif // VEKFILESYSTEMMODEL_H
