#ifndef MAINWINDOWBASE_H
#define MAINWINDOWBASE_H

#include <QList>
#include <QMainWindow>
#include <QStringList>

class VEKItem;
class VEKItemContainer;

// What the views and dialogs of this library call on the program's main window. The main
// window lives in the program above this library, so they reach it through this base; each
// operation joins here with the feature that provides it.
class MainWindowBase : public QMainWindow
{
    Q_OBJECT

public:
    using QMainWindow::QMainWindow;

    // Icons of showMessage (QMessageBox::Icon values).
    enum MessageIcon { WarningIcon = 2, QuestionIcon = 4 };

    // Adds the local files and folders into the container at the vault path, with progress,
    // name and space checks and the replace question. True when every path was added and
    // nothing was cancelled. addedTopLevel gets the given paths that were added completely.
    virtual bool encryptItems(const QString &vaultPath, const QStringList &localPaths,
                              QStringList *addedTopLevel = nullptr) = 0;
    // Extracts the items (folders with their contents) into the local folder, with progress;
    // shows its own messages. extractedVaultPaths gets the vault paths of the items that were
    // extracted completely.
    virtual bool decryptItems(const QList<VEKItem *> &items, const QString &localFolder,
                              QStringList *extractedVaultPaths = nullptr) = 0;
    // Copies, or with move moves, local files and folders into the folder, with progress. False
    // when an entry failed (the user was told) or the copy was cancelled; a failed copy keeps
    // its source.
    virtual bool copyLocalItems(const QStringList &localPaths, const QString &targetFolder, bool move) = 0;
    // The user's yes to deleting (or the stored "do not ask again").
    virtual bool confirmFileDelete() = 0;
    // When the window locked during a long operation: unloads every vault.
    virtual void unloadVaultsIfLocked() = 0;
    // A modal box with the buttons in order; the index of the pressed one, or -1.
    virtual int showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons) = 0;
    // The login page is showing: the window locked, the vaults are unloaded or about to be.
    virtual bool isLocked() const = 0;
    // The special device, which runs read-only.
    virtual bool isPellmorDevice() const = 0;

    // Saves the vault of the container at the path and shows the change (nothing happens
    // when the path leads nowhere).
    virtual void refreshFolder(const QString &vaultPath) = 0;
    // Shows the container in the vault views.
    virtual void showContainer(VEKItemContainer *container) = 0;
    // Saves the container's vault after a change and rebuilds what depends on it.
    virtual void commitContainerChange(VEKItemContainer *container) = 0;
    // Lists the local folder anew (the path is not used).
    virtual void refreshLocalFileList(const QString &path) = 0;
    // Selects the shown container in the vault folder tree.
    virtual void selectCurrentDirViewItem() = 0;
};

#endif // MAINWINDOWBASE_H
