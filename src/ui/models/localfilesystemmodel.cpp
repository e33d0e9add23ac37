#include "localfilesystemmodel.h"

#include "localdrives.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileIconProvider>
#include <QFileSystemWatcher>

LocalFileSystemModel::LocalFileSystemModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_iconProvider(new QFileIconProvider)
    , m_watcher(new QFileSystemWatcher(this))
    , m_drives(new LocalDrives(this))
{
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &LocalFileSystemModel::on_directoryChanged);
    connect(m_drives, &LocalDrives::changed, this, [this] {
        if (m_rootPath.isEmpty())
            list();
    });
    setRootPath(QString());
}

LocalFileSystemModel::~LocalFileSystemModel()
{
    delete m_iconProvider;
}

void LocalFileSystemModel::setRootPath(const QString &path)
{
    if (path != m_rootPath) {
        if (!m_rootPath.isEmpty())
            m_watcher->removePath(m_rootPath);
        QString folder = path;
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        // A folder that cannot be watched is still listed; it is then only listed anew
        // when set again.
        if (!folder.isEmpty())
            m_watcher->addPath(folder);
        m_rootPath = folder;
    }
    list();
}

void LocalFileSystemModel::on_directoryChanged(const QString &)
{
    list();
}

void LocalFileSystemModel::list()
{
    beginResetModel();
    m_entries.clear();
    if (m_rootPath.isEmpty()) {
        const QStringList roots = LocalDrives::roots();
        for (const QString &root : roots)
            m_entries << QFileInfo(root);
    } else {
        m_entries = QFileInfo(m_rootPath).dir().entryInfoList(
            QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, sortFlags(m_sortColumn, m_sortOrder));
    }
    endResetModel();
}

QDir::SortFlags LocalFileSystemModel::sortFlags(int column, Qt::SortOrder order)
{
    QDir::SortFlags flags = QDir::IgnoreCase;
    flags |= order == Qt::AscendingOrder ? QDir::DirsFirst : (QDir::DirsLast | QDir::Reversed);
    switch (column) {
    case 1:
        flags |= QDir::Type;
        break;
    case 2: // both dates sort by modification time
    case 3:
        flags |= QDir::Time;
        break;
    case 4:
        flags |= QDir::Size;
        break;
    default:
        flags |= QDir::Name;
        break;
    }
    return flags;
}

void LocalFileSystemModel::sort(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    list();
}

QFileInfo LocalFileSystemModel::getFileInfo(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_entries.size())
        return QFileInfo();
    return m_entries.at(index.row());
}

QModelIndex LocalFileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent) || parent.isValid() || row >= m_entries.size())
        return QModelIndex();
    return createIndex(row, column, quintptr(row));
}

QModelIndex LocalFileSystemModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LocalFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_entries.size();
}

int LocalFileSystemModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QString LocalFileSystemModel::sizeText(qint64 size)
{
    if (size <= 0)
        return QStringLiteral("0 KB");
    return QString::number(size / 1024 + 1) + QStringLiteral(" KB");
}

QVariant LocalFileSystemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_entries.size())
        return QVariant();
    const QFileInfo &info = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayData(info, index.column());
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(m_iconProvider->icon(info)) : QVariant();
    case Qt::ToolTipRole:
        return m_rootPath.isEmpty() ? info.absoluteFilePath() : info.fileName();
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::displayData(const QFileInfo &info, int column) const
{
    switch (column) {
    case 0:
        // A drive is shown by its path: "/" has no name of its own.
        return m_rootPath.isEmpty() ? info.absoluteFilePath() : info.fileName();
    case 1:
        if (info.isDir())
            return QCoreApplication::translate("MainWindowClass", "Folder");
        if (info.isFile())
            return QCoreApplication::translate("MainWindowClass", "File");
        return QString();
    case 2: {
        // Empty where the file system keeps no creation time.
        const QDateTime born = info.birthTime();
        return born.isValid() ? QVariant(born) : QVariant();
    }
    case 3:
        return info.lastModified();
    case 4:
        return info.isFile() ? sizeText(info.size()) : QString();
    default:
        return QVariant();
    }
}

QVariant LocalFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return QCoreApplication::translate("MainWindowClass", "Name");
    case 1:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case 2:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case 3:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case 4:
        return QCoreApplication::translate("MainWindowClass", "Size");
    default:
        return QVariant();
    }
}
