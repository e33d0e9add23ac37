#ifndef VEKSEARCHMODEL_H
#define VEKSEARCHMODEL_H

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QPointer>

class GuiLockGate;
class VEKItem;

// The hits of the last search, shown by the vault views in place of a container.
// What a row shows is read once, when the hits are set: a paint never waits for an item lock.
// Setting the hits waits for a busy item only briefly (GuiLockGate): that row and the rest
// still unread are read on the gate's retry and then shown.
// Hits are held through QPointer, which is sound on the GUI thread because items are freed
// only there (VEKItemReaper): a hit that left the tree shows as an empty row until the next
// search replaces the hits.
class VEKSearchModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VEKSearchModel)

public:
    enum { ColumnCount = 7 };

    static VEKSearchModel *getInstance(QObject *parent);

    void setItems(const QList<VEKItem *> &items);
    // The item of a hit while it lives, else null: an index kept by a view (a selection) may
    // name a hit whose item a delete or a reload has freed since.
    VEKItem *itemAt(const QModelIndex &index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The size column's text: "0 KB" for nothing stored, else whole KiB rounded up past the
    // plain size.
    static QString sizeText(qint64 plainSize, qint64 storedSize);
    // The headers of the vault item columns, which the container model shares.
    static QVariant columnHeader(int section, Qt::Orientation orientation, int role);

protected:
    explicit VEKSearchModel(QObject *parent);

private:
    struct Hit
    {
        QPointer<VEKItem> item;
        QString name;
        int className = 0;
        QDateTime modified;
        QDateTime created;
        QString size;
        bool read = false;
    };

    // Reads the row's texts unless read already; true when it read them now.
    bool readHit(Hit &hit);
    void readMissingHits();
    QVariant hitData(const Hit &hit, int column, int role) const;

    QList<Hit> m_hits;
    GuiLockGate *m_gate;
};

#endif // VEKSEARCHMODEL_H
