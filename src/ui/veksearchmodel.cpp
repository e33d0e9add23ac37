#include "veksearchmodel.h"

#include "guilockgate.h"
#include "iconprovider.h"
#include "uiresources.h"
#include "vekexception.h"
#include "vekitem.h"
#include "vekitemtrylocker.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

VEKSearchModel::VEKSearchModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_gate(new GuiLockGate(this))
{
    setObjectName(QStringLiteral("VEKSearchModel"));
    ensureUiResources();
    connect(m_gate, &GuiLockGate::retry, this, &VEKSearchModel::readMissingHits);
}

VEKSearchModel *VEKSearchModel::getInstance(QObject *parent)
{
    static QPointer<VEKSearchModel> instance;
    if (!instance)
        instance = new VEKSearchModel(parent);
    return instance;
}

void VEKSearchModel::setItems(const QList<VEKItem *> &items)
{
    beginResetModel();
    m_gate->open();
    m_hits.clear();
    m_hits.reserve(items.size());
    for (VEKItem *item : items) {
        Hit hit;
        hit.item = item;
        readHit(hit);
        m_hits.append(hit);
    }
    endResetModel();
}

void VEKSearchModel::readMissingHits()
{
    for (int row = 0; row < m_hits.size(); ++row) {
        if (readHit(m_hits[row]))
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

int VEKSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_hits.size();
}

int VEKSearchModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

bool VEKSearchModel::readHit(Hit &hit)
{
    VEKItem *item = hit.item.data();
    // A closed gate: a worker holds some item; this one is read on the retry, like the rest.
    if (hit.read || !item || item->isRetired() || !m_gate->isOpen())
        return false;
    try {
        VEKItemTryLocker locker(item, false, m_gate->timeout());
        hit.name = item->getName();
        hit.className = item->className();
        hit.modified = item->getModified();
        hit.created = item->getCreated();
        hit.size = sizeText(item->getSize_imp(), item->getFileSize_imp());
        hit.read = true;
    } catch (const VEKException &error) {
        m_gate->failed(error);
    }
    return hit.read;
}

VEKItem *VEKSearchModel::itemAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_hits.size())
        return nullptr;
    VEKItem *item = m_hits.at(index.row()).item.data();
    return item && item == index.internalPointer() && !item->isRetired() ? item : nullptr;
}

QModelIndex VEKSearchModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || row >= m_hits.size() || column < 0 || column >= ColumnCount)
        return QModelIndex();
    return createIndex(row, column, m_hits.at(row).item.data());
}

QString VEKSearchModel::sizeText(qint64 plainSize, qint64 storedSize)
{
    if (storedSize == 0)
        return QStringLiteral("0 KB");
    return QString::number(plainSize / 1024 + 1) + QStringLiteral(" KB");
}

QVariant VEKSearchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_hits.size())
        return QVariant();
    // The pointer of the index was taken when the view asked for it; the hit list tells
    // whether the item still lives.
    const Hit &hit = m_hits.at(index.row());
    VEKItem *item = hit.item.data();
    if (!item || item != index.internalPointer() || item->isRetired() || !hit.read)
        return QVariant();
    return hitData(hit, index.column(), role);
}

QVariant VEKSearchModel::hitData(const Hit &hit, int column, int role) const
{
    switch (column) {
    case 0:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return hit.name;
        if (role == Qt::DecorationRole) {
            switch (hit.className) {
            case VEKItem::VaultClass:
                return QIcon(QStringLiteral(":/res/vltr_vault.png"));
            case VEKItem::FolderClass:
                return QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
            case VEKItem::FileClass:
                return IconProvider::getFileIcon(hit.name);
            default:
                return QVariant();
            }
        }
        return QVariant();
    case 1:
        return role == Qt::DisplayRole ? QVariant(hit.className) : QVariant();
    case 2:
        return role == Qt::DisplayRole ? QVariant(hit.modified) : QVariant();
    case 3:
        return role == Qt::DisplayRole ? QVariant(hit.created) : QVariant();
    case 4:
        if (role == Qt::DisplayRole)
            return hit.size;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case 5:
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    default:
        return QVariant();
    }
}

QVariant VEKSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return columnHeader(section, orientation, role);
}

QVariant VEKSearchModel::columnHeader(int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return QCoreApplication::translate("MainWindowClass", "Name");
    case 1:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case 2:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case 3:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case 4:
        return QCoreApplication::translate("MainWindowClass", "Size");
    case 5:
        return QString();
    default:
        return QVariant();
    }
}
