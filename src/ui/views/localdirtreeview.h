#ifndef LOCALDIRTREEVIEW_H
#define LOCALDIRTREEVIEW_H

#include "mainwindowlink.h"

#include <QTreeView>

// The folder tree of the computer ("fsDirView") over the main window's QFileSystemModel;
// a press on a folder shows it in the local file list.
class LocalDirTreeView : public QTreeView, public MainWindowLink
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // LOCALDIRTREEVIEW_H
