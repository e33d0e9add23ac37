#ifndef NAVIGATIONCONTROLLER_H
#define NAVIGATIONCONTROLLER_H

#include "vekkey.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QStringList>
#include <QUuid>

class MainWindow;
class QAbstractItemView;
class VEKItem;
class VEKItemContainer;
class VEKVault;

namespace Ui {
class MainWindowClass;
}

// The vault side's shown container with Back, Forward and Home and their history, the clicks
// in the vault and computer views and the rule that enables the commands after each of them,
// and the computer side's folder.
class NavigationController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NavigationController)

public:
    enum class Pane { Vault, Local };

    explicit NavigationController(MainWindow *window);

    // The context menus, the re-sort and the selection of the views reach the window.
    void connectNavigation();
    void connectVaultSelection();

    void showContainer(VEKItemContainer *container);
    void restoreVaultModel();
    QAbstractItemView *activeVaultView() const;
    QList<VEKItem *> selectedItems();
    VEKItemContainer *currentContainer();
    VEKVault *currentVault();
    // The special device's sign-out drops the copy of the current vault's key.
    void forgetVaultKey() { m_vaultKey = VEKKey(); }

    void pushHistory(VEKItemContainer *container);
    // A folder made by the user joins the history unless it is in it already.
    void addToHistory(const QString &path);
    void clearHistory();
    QStringList history() const { return m_history; }
    int historyPosition() const { return m_historyPosition; }
    void moveBack();
    void moveForward();
    void moveHome();

    QModelIndex findDirViewItem(const QModelIndex &index, const QString &path);
    void selectCurrentDirViewItem();

    void vaultEntryClicked();
    void openVaultEntry(const QModelIndex &index);
    // F2 and Delete act on one pane only: the other pane's pair is taken away.
    void setShortcutPane(Pane pane);

    void localFolderClicked(const QModelIndex &index);
    void localEntryClicked(const QModelIndex &index);
    void localEntryDoubleClicked(const QModelIndex &index);
    void selectLocalDirViewItem();
    void browseComputer();
    void browseDesktop();
    void browseDocuments();

private:
    void vaultSelectionChanged();
    // The vault selection rule, run on every click and selection change in a vault view.
    void updateVaultSelectionActions();
    void updateLocalSelectionActions();
    // Clears the vault views' selections for work on the computer side.
    void clearVaultSelection();
    // Enters a vault or folder of the vault views; false when the command ended early.
    bool enterContainer(VEKItemContainer *container);
    void openLocalEntry(const QModelIndex &index);
    void showLocalFolder(const QString &path);
    void setLocalRoot(const QString &path);

    MainWindow *m_window;
    Ui::MainWindowClass *ui;
    QStringList m_history;
    int m_historyPosition = 0;
    QUuid m_currentVaultId;
    VEKKey m_vaultKey;
    bool m_clearingVaultSelection = false;
};

#endif // NAVIGATIONCONTROLLER_H
