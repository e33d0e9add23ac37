#ifndef LOCALFILESYSTEMMODEL_H
#define LOCALFILESYSTEMMODEL_H

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfoList>

class LocalDrives;
class QFileIconProvider;
class QFileSystemWatcher;

// The entries (files and folders) of one folder of the computer as a flat list, for the local
// file list beside the vault views. It watches the folder and lists it anew when it changes;
// hidden entries are never listed. The empty path lists the computer's drives and follows
// drives coming and going. The program names it "LocalFileSystemModel", which tells the views
// that they show local files.
class LocalFileSystemModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalFileSystemModel)

public:
    enum { ColumnCount = 5 };

    explicit LocalFileSystemModel(QObject *parent = nullptr);
    ~LocalFileSystemModel() override;

    // Lists the folder (a "/" is appended) and resets the model; the same path again lists
    // it anew. The empty path lists the drives.
    void setRootPath(const QString &path);
    QString rootPath() const { return m_rootPath; }

    // The entry of an index, or an empty QFileInfo.
    QFileInfo getFileInfo(const QModelIndex &index) const;

    // The listing order for a sort column and order.
    static QDir::SortFlags sortFlags(int column, Qt::SortOrder order);
    // The size column's text: whole KiB, rounded up past the size.
    static QString sizeText(qint64 size);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

public slots:
    // The listed folder changed: lists it anew.
    void on_directoryChanged(const QString &path);

private:
    void list();
    QVariant displayData(const QFileInfo &info, int column) const;

    QString m_rootPath;
    QFileInfoList m_entries;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QFileIconProvider *m_iconProvider;
    QFileSystemWatcher *m_watcher;
    LocalDrives *m_drives;
};

#endif // LOCALFILESYSTEMMODEL_H
