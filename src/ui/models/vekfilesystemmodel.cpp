#include "vekfilesystemmodel.h"

#include "guilockgate.h"
#include "iconprovider.h"
#include "vekexception.h"
#include "uiresources.h"
#include "vekfilesystem.h"
#include "vekitemtrylocker.h"
#include "veksearchmodel.h"
#include "vekstickmanager.h"
#include "vekvault.h"


VEKFileSystemModel::VEKFileSystemModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_gate(new GuiLockGate(this))
{
    setObjectName(QStringLiteral("VEKFileSystemModel"));
    ensureUiResources();
    connect(m_gate, &GuiLockGate::retry, this, &VEKFileSystemModel::relayout);
}

VEKFileSystemModel *VEKFileSystemModel::getInstance(QObject *parent)
{
    static QPointer<VEKFileSystemModel> instance;
    if (!instance) {
        instance = new VEKFileSystemModel(parent);
        instance->setContainer(VEKFileSystem::getInstance());
    }
    return instance;
}

void VEKFileSystemModel::setContainer(VEKItemContainer *container)
{
    beginResetModel();
    if (container && container->className() == VEKItem::RootClass)
        container = VEKFileSystem::getInstance();
    m_container = container;
    m_gate->open();
    sortContainer();
    endResetModel();
}

void VEKFileSystemModel::sortContainer()
{
    if (!m_container)
        return;
    try {
        VEKItemTryLocker locker(m_container, true, m_gate->timeout());
        m_container->sortChildren_imp(m_sortColumn, m_sortOrder == Qt::AscendingOrder ? 0 : 1);
    } catch (const VEKException &e) {
        // Shown in the order it has; the next show sorts it.
        m_gate->failed(e);
    }
}

void VEKFileSystemModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    if (!m_container)
        return;
    beginResetModel();
    m_gate->open();
    sortContainer();
    endResetModel();
    emit modelSorted();
}

void VEKFileSystemModel::forgetItems(VEKItemContainer *container)
{
    if (!container || !m_container)
        return;
    // A shown container that left the tree has no parents left to compare.
    if (m_container->isRetired()) {
        beginResetModel();
        m_container = container;
        endResetModel();
        return;
    }
    for (VEKItem *shown = m_container; shown; shown = shown->getParent()) {
        if (shown == container) {
            beginResetModel();
            m_container = container;
            endResetModel();
            return;
        }
    }
}

void VEKFileSystemModel::refreshItem(VEKItem *item)
{
    if (!item || !m_container || !m_gate->isOpen())
        return;
    int row = -1;
    try {
        VEKItemTryLocker locker(m_container, false, m_gate->timeout());
        const int count = m_container->getItemCount_imp();
        for (int i = 0; i < count && row < 0; ++i) {
            if (m_container->getItemAt_imp(i) == item)
                row = i;
        }
    } catch (const VEKException &e) {
        m_gate->failed(e);
        return;
    }
    // Told once the container's lock is let go: a view may read the row at once.
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void VEKFileSystemModel::relayout()
{
    // Rows could not be read while a worker held the container; ask again.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

VEKItem *VEKFileSystemModel::itemFromIndex(const QModelIndex &index)
{
    if (!index.isValid() || !index.model())
        return nullptr;
    if (const auto *search = qobject_cast<const VEKSearchModel *>(index.model()))
        return search->itemAt(index);
    return static_cast<VEKItem *>(index.internalPointer());
}

QString VEKFileSystemModel::wrapName(const QString &name)
{
    const int pieces = name.size() / 16;
    QString wrapped;
    wrapped.reserve(name.size() + pieces);
    for (int i = 0; i < pieces; ++i) {
        wrapped += name.midRef(16 * i, 16);
        wrapped += QLatin1Char('\n');
    }
    if (name.size() % 16)
        wrapped += name.midRef(16 * pieces);
    else
        wrapped.chop(1);
    return wrapped;
}

int VEKFileSystemModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_container || !m_gate->isOpen())
        return 0;
    try {
        VEKItemTryLocker locker(m_container, false, m_gate->timeout());
        return m_container->getItemCount_imp();
    } catch (const VEKException &e) {
        m_gate->failed(e);
        return 0;
    }
}

int VEKFileSystemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QModelIndex VEKFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || column >= ColumnCount || !m_container
        || !m_gate->isOpen())
        return QModelIndex();
    try {
        VEKItemTryLocker locker(m_container, false, m_gate->timeout());
        VEKItem *item = m_container->getItemAt_imp(row);
        return item ? createIndex(row, column, item) : QModelIndex();
    } catch (const VEKException &e) {
        m_gate->failed(e);
        return QModelIndex();
    }
}

QVariant VEKFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() >= ColumnCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        break;
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
        if (index.column() != 0)
            return QVariant();
        break;
    case Qt::TextAlignmentRole:
        return index.column() == 4 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    default:
        return QVariant();
    }
    if (index.column() == 5)
        return QString();
    if (!m_container || !m_gate->isOpen())
        return QVariant();
    auto *item = static_cast<VEKItem *>(index.internalPointer());
    try {
        // The row must still hold the item: an index that outlived a change of the children
        // never leads to an item that may be gone.
        VEKItemTryLocker containerLocker(m_container, false, m_gate->timeout());
        if (m_container->getItemAt_imp(index.row()) != item)
            return QVariant();
        VEKItemTryLocker itemLocker(item, false, m_gate->timeout());
        return itemData(item, index.column(), role);
    } catch (const VEKException &e) {
        m_gate->failed(e);
        return QVariant();
    }
}

QVariant VEKFileSystemModel::itemData(VEKItem *item, int column, int role) const
{
    if (role == Qt::ToolTipRole) {
        const QString name = item->getName();
        return name == QLatin1String("FileSystem") ? QVariant() : QVariant(name);
    }
    if (role == Qt::DecorationRole) {
        switch (item->className()) {
        case VEKItem::FileClass:
            return IconProvider::getFileIcon(item->getName());
        case VEKItem::FolderClass:
            return IconProvider::getFolderIcon();
        case VEKItem::VaultClass:
            return vaultIcon(item);
        default:
            return QVariant();
        }
    }
    switch (column) {
    case 0:
        return m_wrapNames ? wrapName(item->getName()) : item->getName();
    case 1:
        return item->className();
    case 2:
        return item->getModified();
    case 3:
        return item->getCreated();
    case 4:
        if (item->className() != VEKItem::FileClass)
            return QString();
        return VEKSearchModel::sizeText(item->getSize_imp(), item->getFileSize_imp());
    default:
        return QVariant();
    }
}

QVariant VEKFileSystemModel::vaultIcon(VEKItem *item) const
{
    auto *vault = static_cast<VEKVault *>(item);
    const QString base = QStringLiteral(":/res/vault.png");
    const QString brand = QStringLiteral(":/res/vltr_vault.png");
    if (!vault->isLoaded()) {
        // Locked vaults of the read-only device are expected; elsewhere it failed to open.
        const QString overlay = VEKStickManager::isPellmorMode() ? QStringLiteral(":/res/lock.png")
                                                                 : QStringLiteral(":/res/error_32.png");
        return IconProvider::getOverlayIcon(brand, overlay, 0);
    }
    switch (vault->getLocationType()) {
    case VEKVault::Undefined:
        return IconProvider::getOverlayIcon(base, QStringLiteral(":/res/help2.png"), 0);
    case VEKVault::FlashDrive:
    case 2:
        return QIcon(brand);
    case VEKVault::LocalDisk:
        return IconProvider::getOverlayIcon(base, QStringLiteral(":/res/harddrive_32.png"), 0);
    case VEKVault::NetworkPath:
        return IconProvider::getOverlayIcon(base, QStringLiteral(":/res/network_32.png"), 0);
    default:
        return QVariant();
    }
}

QVariant VEKFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return VEKSearchModel::columnHeader(section, orientation, role);
}
