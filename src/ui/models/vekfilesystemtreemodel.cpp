#include "vekfilesystemtreemodel.h"

#include "guilockgate.h"
#include "vekexception.h"
#include "uiresources.h"
#include "vekfilesystem.h"
#include "vekitemtrylocker.h"
#include "vekvault.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QIcon>

#include <algorithm>

VEKFileSystemTreeModel::VEKFileSystemTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_root(VEKFileSystem::getInstance())
    , m_gate(new GuiLockGate(this))
{
    setObjectName(QStringLiteral("VEKFileSystemTreeModel"));
    ensureUiResources();
    connect(m_gate, &GuiLockGate::retry, this, &VEKFileSystemTreeModel::relayout);
}

VEKFileSystemTreeModel *VEKFileSystemTreeModel::getInstance(QObject *parent)
{
    static QPointer<VEKFileSystemTreeModel> instance;
    if (!instance) {
        instance = new VEKFileSystemTreeModel(parent);
        instance->refresh();
    }
    return instance;
}

void VEKFileSystemTreeModel::refresh()
{
    beginResetModel();
    m_root = VEKFileSystem::getInstance();
    m_folders.clear();
    m_places.clear();
    m_gate->open();
    endResetModel();
}

void VEKFileSystemTreeModel::forgetItems(VEKItemContainer *)
{
    refresh();
}

void VEKFileSystemTreeModel::setView(QAbstractItemView *view)
{
    m_view = view;
}

void VEKFileSystemTreeModel::relayout()
{
    // Folders that could not be read while a worker held them are asked for again.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

const QVector<VEKFileSystemTreeModel::Folder> *VEKFileSystemTreeModel::folders(VEKItemContainer *container) const
{
    if (!container)
        return nullptr;
    auto cached = m_folders.constFind(container);
    if (cached != m_folders.constEnd())
        return &cached.value();
    if (!m_gate->isOpen())
        return nullptr;

    QVector<Folder> list;
    try {
        VEKItemTryLocker locker(container, false, m_gate->timeout());
        // Folders are read on demand; a vault that is not open stays closed here.
        if (container->className() == VEKItem::FolderClass)
            container->ensureLoaded();
        const QList<VEKItem *> children = container->getChildren();
        for (VEKItem *child : children) {
            if (child->className() == VEKItem::FileClass)
                continue;
            Folder folder;
            folder.item = child;
            folder.name = child->getName();
            folder.key = folder.name.toLower();
            folder.className = child->className();
            if (folder.className == VEKItem::VaultClass) {
                auto *vault = static_cast<VEKVault *>(child);
                folder.vaultFolder = vault->getPhysicalPath_imp();
                folder.indexFile = vault->indexFilePath();
            }
            list.append(folder);
        }
    } catch (const VEKException &e) {
        m_gate->failed(e);
        return nullptr;
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const Folder &a, const Folder &b) { return a.key < b.key; });
    for (int row = 0; row < list.size(); ++row)
        m_places.insert(list.at(row).item, Place{ container, row });
    return &m_folders.insert(container, list).value();
}

VEKItem *VEKFileSystemTreeModel::childFolderAt(VEKItemContainer *container, int row) const
{
    const QVector<Folder> *list = folders(container);
    if (!list || row < 0 || row >= list->size())
        return nullptr;
    return list->at(row).item;
}

int VEKFileSystemTreeModel::rowOfFolder(VEKItemContainer *container) const
{
    if (!container)
        return 0;
    auto place = m_places.constFind(container);
    if (place == m_places.constEnd()) {
        // Not listed yet: list its parent (the field is set when the item is made or moved).
        if (!folders(container->getParent()))
            return 0;
        place = m_places.constFind(container);
        if (place == m_places.constEnd())
            return 0;
    }
    return place->row;
}

VEKItemContainer *VEKFileSystemTreeModel::containerFromIndex(const QModelIndex &index)
{
    return index.isValid() ? static_cast<VEKItemContainer *>(index.internalPointer()) : nullptr;
}

VEKItemContainer *VEKFileSystemTreeModel::containerOf(const QModelIndex &parent) const
{
    return parent.isValid() ? containerFromIndex(parent) : m_root;
}

const VEKFileSystemTreeModel::Folder *VEKFileSystemTreeModel::folderOf(const QModelIndex &index) const
{
    VEKItemContainer *item = containerFromIndex(index);
    auto place = m_places.constFind(item);
    if (place == m_places.constEnd())
        return nullptr;
    auto list = m_folders.constFind(place->parent);
    if (list == m_folders.constEnd() || place->row >= list->size())
        return nullptr;
    return &list->at(place->row);
}

int VEKFileSystemTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!m_root || parent.column() > 0)
        return 0;
    const QVector<Folder> *list = folders(containerOf(parent));
    return list ? list->size() : 0;
}

int VEKFileSystemTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool VEKFileSystemTreeModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QModelIndex VEKFileSystemTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0 || !m_root || parent.column() > 0)
        return QModelIndex();
    VEKItem *item = childFolderAt(containerOf(parent), row);
    return item ? createIndex(row, 0, item) : QModelIndex();
}

QModelIndex VEKFileSystemTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return QModelIndex();
    auto place = m_places.constFind(containerFromIndex(child));
    if (place == m_places.constEnd() || place->parent == m_root)
        return QModelIndex();
    return createIndex(rowOfFolder(place->parent), 0, place->parent);
}

Qt::ItemFlags VEKFileSystemTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant VEKFileSystemTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_root || index.column() != 0)
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::DecorationRole && role != Qt::ToolTipRole)
        return QVariant();
    const Folder *folder = folderOf(index);
    if (!folder)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return folder->name;
    case Qt::ToolTipRole:
        return folder->name == QLatin1String("FileSystem") ? QVariant() : QVariant(folder->name);
    default:
        break;
    }
    switch (folder->className) {
    case VEKItem::VaultClass: {
        // A vault whose folder or index went missing shows so, instead of vanishing.
        const bool present = QFileInfo::exists(folder->vaultFolder) && QFileInfo::exists(folder->indexFile);
        return QIcon(present ? QStringLiteral(":/res/vltr_vault.png") : QStringLiteral(":/res/vault_error.png"));
    }
    case VEKItem::FolderClass: {
        const bool current = m_view && m_view->model() == this
            && m_view->currentIndex().internalPointer() == folder->item;
        return QIcon(current ? QStringLiteral(":/res/openfolder.png") : QStringLiteral(":/res/closedfolder.png"));
    }
    default:
        return QVariant();
    }
}

QVariant VEKFileSystemTreeModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}

void VEKFileSystemTreeModel::sort(int, Qt::SortOrder)
{
}
