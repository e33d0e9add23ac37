#ifndef MAINWINDOWBASE_H
#define MAINWINDOWBASE_H

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include "itemextractor.h"
#include "vaultitemref.h"

#include <atomic>
#include <memory>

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

    // Drops and deliveries: the window's clipboard controller takes the item locks and saves
    // the vaults, never this library.
    // Vault items dropped on a vault container: copied, or with move moved, with progress and
    // the replace question; each vault saved once; the shown container refreshed.
    virtual void dropVaultItems(const QStringList &itemPaths, const QString &targetPath, bool move) = 0;
    // Local files dropped on a vault container: added; with move, what the batch added is
    // deleted after the user's yes; the shown container refreshed.
    virtual void dropLocalFiles(const QStringList &localPaths, const QString &targetPath, bool move) = 0;
    // Delivered or extracted items leave their containers (never a vault); each vault saved
    // once. Items gone or replaced meanwhile are skipped; errors are shown. How many went.
    virtual int removeVaultItems(const VaultItemRefs &refs) = 0;
    // Decrypts the items into the folder for another program on a worker, while the window
    // waits with progress (shown after a second) and Cancel. cancel, shared with the caller,
    // stops it between files; the lock sets it too. One entry per item; none when the wait
    // could not end.
    virtual QVector<ItemExtractor::Entry> extractForTransfer(const VaultItemRefs &refs, const QString &folder,
                                                             const std::shared_ptr<std::atomic<bool>> &cancel) = 0;
    // Shows the container in the vault views.
    virtual void showContainer(VEKItemContainer *container) = 0;
    // Lists the local folder anew (the path is not used).
    virtual void refreshLocalFileList(const QString &path) = 0;
    // Selects the shown container in the vault folder tree.
    virtual void selectCurrentDirViewItem() = 0;
};

#endif // MAINWINDOWBASE_H
