#ifndef LOCALDIRTREEVIEW_H
#define LOCALDIRTREEVIEW_H

#include <QPoint>
#include <QTreeView>

class MainWindowBase;

// The folder tree of the computer ("fsDirView") over the main window's QFileSystemModel;
// a press on a folder shows it in the local file list.
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);

    // Set by the main window right after its form is built.
    void setMainWindow(MainWindowBase *window) { m_mainWindow = window; }
    MainWindowBase *mainWindow() const { return m_mainWindow; }

    void setModel(QAbstractItemModel *model) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    MainWindowBase *m_mainWindow = nullptr;
    QPoint m_pressPos;
};

#endif // LOCALDIRTREEVIEW_H
