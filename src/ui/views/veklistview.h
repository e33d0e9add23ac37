#ifndef VEKLISTVIEW_H
#define VEKLISTVIEW_H

#include "mainwindowlink.h"

#include <QList>
#include <QListView>

class VEKItem;

// The icon page of the current vault container ("listView"), beside the detail page. Takes
// drops of local files and vault items onto its containers, like the detail page; only Shift
// moves here.
class VEKListView : public QListView, public MainWindowLink
{
    Q_OBJECT

public:
    explicit VEKListView(QWidget *parent = nullptr);

    // The selected vault items, in the view's order.
    QList<VEKItem *> selectedItems() const;

    // The vault and local models get a white background, the search results their own.
    void setModel(QAbstractItemModel *model) override;

    // Drags the vault items of the selection out.
    void winDrag();

signals:
    // A left press, before the view handles it.
    void mbLeftClicked(QPoint point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Drags the selection's vault items; the item view's own drag start never runs.
    using QListView::startDrag;
    virtual void startDrag();
};

#endif // VEKLISTVIEW_H
