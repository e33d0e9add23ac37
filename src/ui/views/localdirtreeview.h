#ifndef LOCALDIRTREEVIEW_H
#define LOCALDIRTREEVIEW_H

#include "dropsupport.h"
#include "mainwindowlink.h"

#include <QTreeView>

// The folder tree of the computer ("fsDirView") over the main window's QFileSystemModel;
// a press on a folder shows it in the local file list. One folder can be dragged out; vault
// items dropped on a folder are extracted into it (with Shift and the user's yes, removed
// from the vault afterwards), local files are copied or moved there.
class LocalDirTreeView : public QTreeView, public MainWindowLink
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Drags the current folder as one file URL; a drive root is not dragged.
    using QTreeView::startDrag;
    virtual void startDrag();

private:
    // The folder under the pointer when it exists and takes new entries, else a null string.
    QString writableTarget(const QModelIndex &index);
    void dropItems(const QStringList &itemPaths, const QString &target);

    // The probe creates and removes a folder; one per hovered folder and drag is enough.
    WritableProbeCache m_writable;
};

#endif // LOCALDIRTREEVIEW_H
