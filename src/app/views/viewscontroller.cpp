#include "viewscontroller.h"

#include "mainwindow.h"
#include "navigationcontroller.h"
#include "ui_mainwindow.h"

#include "localfilesystemmodel.h"
#include "vekexception.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>

ViewsController::ViewsController(MainWindow *window)
    : QObject(window)
    , m_window(window)
    , ui(window->ui)
{
}

// ---- View modes ----

void ViewsController::setModeChecks(bool details, bool list, bool icons)
{
    ui->actionDetails->setChecked(details);
    ui->actionList->setChecked(list);
    ui->actionThumbnail->setChecked(icons);
}

bool ViewsController::rootShown() const
{
    const VEKItemContainer *shown = m_window->vaultModel->container();
    return !shown || shown->className() == VEKItem::RootClass;
}

void ViewsController::showViewPage(int page)
{
    if (ui->vekViewStackedWidget->currentIndex() == page)
        return;
    QAbstractItemView *from = m_window->navigation()->activeVaultView();
    QAbstractItemView *to = page == 1 ? static_cast<QAbstractItemView *>(ui->listView)
                                      : static_cast<QAbstractItemView *>(ui->treeView);
    ui->vekViewStackedWidget->setCurrentIndex(page);
    // The item the user was on stays current, unless it is the shown container itself.
    const QModelIndex current = from->currentIndex();
    VEKItem *item = VEKFileSystemModel::itemFromIndex(current);
    if (item && item != m_window->vaultModel->container() && current.model() == to->model())
        to->setCurrentIndex(current.sibling(current.row(), 0));
}

void ViewsController::setListMode(bool icons)
{
    QListView *list = ui->listView;
    list->setSpacing(icons ? 10 : 0);
    list->setResizeMode(icons ? QListView::Adjust : QListView::Fixed);
    list->setMovement(icons ? QListView::Free : QListView::Snap);
    list->setIconSize(icons ? QSize(48, 48) : QSize(16, 16));
    list->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    // Wrapped names change the items' sizes.
    list->doItemsLayout();
}

void ViewsController::applyTextMode(bool details)
{
    setModeChecks(details, !details, false);
    m_window->vaultModel->setWrapNames(false);
    if (rootShown()) {
        // The root is shown as icons while the user's choice stays checked.
        applyThumbnailMode();
        setModeChecks(details, !details, false);
        return;
    }
    showViewPage(details ? 0 : 1);
    if (!details)
        setListMode(false);
}

void ViewsController::applyThumbnailMode()
{
    setModeChecks(false, false, true);
    m_window->vaultModel->setWrapNames(true);
    showViewPage(1);
    setListMode(true);
}

void ViewsController::reapplyViewMode()
{
    if (ui->actionDetails->isChecked() || ui->actionList->isChecked())
        applyTextMode(ui->actionDetails->isChecked());
}

void ViewsController::updateViewModeActions()
{
    const bool details = ui->actionDetails->isChecked();
    const bool list = ui->actionList->isChecked();
    applyThumbnailMode();
    if (details)
        setModeChecks(true, false, false);
    else if (list)
        setModeChecks(false, true, false);
    m_window->vaultStatisticsLabel->clear();
    m_window->vaultIconLabel->hide();
}

void ViewsController::showDetails()
{
    MainWindow::IdleGuard idle(m_window);
    applyTextMode(true);
}

void ViewsController::showList()
{
    MainWindow::IdleGuard idle(m_window);
    applyTextMode(false);
}

void ViewsController::showIcons()
{
    MainWindow::IdleGuard idle(m_window);
    applyThumbnailMode();
}

// ---- Columns of the details view ----

void ViewsController::showContainerColumn(QAction *action, int column)
{
    ui->treeView->setColumnHidden(column, !action->isChecked());
    if (action->isChecked())
        ui->treeView->resizeColumnToContents(column);
}

void ViewsController::toggleDateModified()
{
    showContainerColumn(ui->actionShowDateModified, 2);
}

void ViewsController::toggleDateCreated()
{
    showContainerColumn(ui->actionShowDateCreated, 3);
}

void ViewsController::toggleOriginalSize()
{
    showContainerColumn(ui->actionShowOriginalSize, 4);
}

// ---- Context menus ----

void ViewsController::showHeaderContextMenu(const QPoint &position)
{
    QMenu::exec({ui->actionShowDateModified, ui->actionShowDateCreated, ui->actionShowOriginalSize},
                ui->treeView->header()->mapToGlobal(position), nullptr, m_window);
}

void ViewsController::showContextMenu(const QPoint &position)
{
    MainWindow::IdleGuard idle(m_window);
    QMenu menu(m_window);
    menu.setObjectName(QStringLiteral("vaultContextMenu"));
    menu.addActions({ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem});
    menu.addSeparator();
    menu.addActions({ui->actionBackupVault, ui->actionRestoreItem, ui->actionAdd_Files, ui->actionDecrypt_File});
    menu.addSeparator();
    menu.addAction(ui->actionNew_Folder);
    menu.addSeparator();
    menu.addAction(ui->actionRenameItem);
    menu.addSeparator();
    menu.addActions({ui->actionDeleteItem, ui->actionVaultProperty});
    ui->actionSyncStatus->setEnabled(false);
    // Hidden actions do not show in the menu.
    ui->actionRestoreItem->setVisible(false);
    menu.exec(m_window->navigation()->activeVaultView()->viewport()->mapToGlobal(position));
}

void ViewsController::showLocalContextMenu(const QPoint &position)
{
    MainWindow::IdleGuard idle(m_window);
    QMenu menu(m_window);
    menu.setObjectName(QStringLiteral("localContextMenu"));
    menu.addActions({ui->actionLocalRenameItem, ui->actionLocalDeleteItem});
    menu.exec(ui->fsTreeView->viewport()->mapToGlobal(position));
}

// ---- Select all, re-sort, exit ----

void ViewsController::selectAll()
{
    QWidget *focus = QApplication::focusWidget();
    try {
        if (focus == ui->listView || focus == ui->treeView) {
            auto *view = static_cast<QAbstractItemView *>(focus);
            view->selectAll();
            m_window->navigation()->setShortcutPane(NavigationController::Pane::Vault);
            ui->actionDeleteItem->setEnabled(true);
            ui->actionLocalDeleteItem->setEnabled(false);
            const bool copyable = m_window->canCopySelection();
            ui->actionCopyItem->setEnabled(copyable);
            ui->actionCutItem->setEnabled(copyable);
            ui->actionPasteItem->setEnabled(false);
            if (view->selectionModel()->selectedRows(0).size() > 1) {
                ui->actionAdd_Files->setEnabled(false);
                ui->actionNew_Folder->setEnabled(false);
            }
        } else if (focus == ui->fsTreeView) {
            ui->fsTreeView->selectAll();
            ui->actionCopyItem->setEnabled(false);
            ui->actionCutItem->setEnabled(false);
            const int rows = ui->fsTreeView->selectionModel()->selectedRows(0).size();
            const bool folderShown = !m_window->localFileModel->rootPath().isEmpty();
            m_window->navigation()->setShortcutPane(NavigationController::Pane::Local);
            ui->actionLocalDeleteItem->setVisible(folderShown);
            ui->actionLocalRenameItem->setVisible(folderShown);
            ui->actionLocalDeleteItem->setEnabled(rows > 0);
            ui->actionLocalRenameItem->setEnabled(rows == 1);
            m_window->activeModelPointer = m_window->localFileModel;
        }
    } catch (const VEKException &e) {
        m_window->showEngineError(e);
    }
}

void ViewsController::modelSorted()
{
    VEKFileSystemTreeModel::getInstance()->refresh();
    m_window->selectCurrentDirViewItem();
}
