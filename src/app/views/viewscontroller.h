#ifndef VIEWSCONTROLLER_H
#define VIEWSCONTROLLER_H

#include <QObject>

class MainWindow;
class QAction;
class QPoint;

namespace Ui {
class MainWindowClass;
}

// The vault side's view modes (Details, List, Icons; the root always as icons), the details
// view's columns, the context menus, Select All and the re-sort of the vault items.
class ViewsController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewsController)

public:
    explicit ViewsController(MainWindow *window);

    void showDetails();
    void showList();
    void showIcons();
    // Details (details set) or List: names not wrapped; the root stays in the icon view.
    void applyTextMode(bool details);
    // Details or List again after Back and Forward.
    void reapplyViewMode();
    // The root is always shown as icons; the user's choice of mode stays checked.
    void updateViewModeActions();
    // Switches the vault view stack; the current item carries over.
    void showViewPage(int page);

    void toggleDateModified();
    void toggleDateCreated();
    void toggleOriginalSize();
    void showHeaderContextMenu(const QPoint &position);
    void showContextMenu(const QPoint &position);
    void showLocalContextMenu(const QPoint &position);
    void selectAll();
    void modelSorted();

private:
    bool rootShown() const;
    void setModeChecks(bool details, bool list, bool icons);
    void applyThumbnailMode();
    void setListMode(bool icons);
    void showContainerColumn(QAction *action, int column);

    MainWindow *m_window;
    Ui::MainWindowClass *ui;
};

#endif // VIEWSCONTROLLER_H
