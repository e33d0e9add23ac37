#ifndef VEKLISTVIEW_H
#define VEKLISTVIEW_H

#include <QList>
#include <QListView>
#include <QPoint>

class MainWindowBase;
class VEKItem;

// The icon page of the current vault container ("listView"), beside the detail page.
class VEKListView : public QListView
{
    Q_OBJECT

public:
    explicit VEKListView(QWidget *parent = nullptr);

    // Set by the main window right after its form is built.
    void setMainWindow(MainWindowBase *window) { m_mainWindow = window; }
    MainWindowBase *mainWindow() const { return m_mainWindow; }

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

private:
    MainWindowBase *m_mainWindow = nullptr;
    QPoint m_pressPos;
};

#endif // VEKLISTVIEW_H
