#ifndef VEKLISTVIEW_H
#define VEKLISTVIEW_H

#include "mainwindowlink.h"

#include <QList>
#include <QListView>

class VEKItem;

// The icon page of the current vault container ("listView"), beside the detail page.
class VEKListView : public QListView, public MainWindowLink
{
    Q_OBJECT

public:
    explicit VEKListView(QWidget *parent = nullptr);

    // The selected vault items, in the view's order.
    QList<VEKItem *> selectedItems() const;

    // The vault and local models get a white background, the search results their own.
    void setModel(QAbstractItemModel *model) override;

signals:
    // A left press, before the view handles it.
    void mbLeftClicked(QPoint point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif // VEKLISTVIEW_H
