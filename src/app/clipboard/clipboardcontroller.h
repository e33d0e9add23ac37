#ifndef CLIPBOARDCONTROLLER_H
#define CLIPBOARDCONTROLLER_H

#include "itemextractor.h"
#include "localtree.h"
#include "vaultitemref.h"

#include <QObject>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>

class MainWindow;
class QProgressDialog;
class VEKItem;
class VEKItemContainer;

// Copy, cut, paste and move of vault items, drops on the vault views and what leaves a vault
// or the computer after a move or a delivery. The views and the clipboard's data object ask it
// through the window; it alone takes item write locks and commits vaults for them, and never
// holds an item lock across a save.
class ClipboardController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipboardController)

public:
    explicit ClipboardController(MainWindow *window);

    // ---- Enabling ----
    // The clipboard can be pasted into the current item: our own copy or cut of items of the
    // target's vault that may land there, or another program's local files for a container that
    // takes them.
    bool canPaste();
    // Not empty and no vault or root among them.
    static bool canCopyItems(const QList<VEKItem *> &items);
    // Not empty and every item open (a vault when it is loaded).
    static bool allItemsOpen(const QList<VEKItem *> &items);
    // Copy, Cut, Move by the selection and Paste by the clipboard.
    void updateActions();
    // Another program's copy enables Paste without a click in the vault views.
    void connectClipboard();

    // ---- Commands ----
    void copySelection(bool cut);
    void paste();
    void moveSelection();

    // ---- Drops and deliveries ----
    // Vault items dropped on a vault container: copied, or with move moved; each vault saved
    // once at the end and the target shown.
    void dropVaultItems(const QStringList &itemPaths, const QString &targetPath, bool move);
    // Local files dropped on a vault container: added; with move, what the batch added is
    // deleted after the user's yes. The target is shown afterwards.
    void dropLocalFiles(const QStringList &localPaths, const QString &targetPath, bool move);
    // Removes delivered or extracted items from their containers (never a vault), each under its
    // parent's write lock, released before anything is saved; then each vault is saved once.
    // Items that are gone or were replaced meanwhile are skipped. Returns how many were removed.
    int removeVaultItems(const VaultItemRefs &refs);
    // Another program asked for the items' files: decrypted on the pool into the folder while
    // the window waits with progress; the lock cancels it and waits for it before it unloads.
    QVector<ItemExtractor::Entry> extractForTransfer(const VaultItemRefs &refs, const QString &folder,
                                                     const std::shared_ptr<std::atomic<bool>> &cancel);

private:
    // What a paste or move loop left to tell and to commit.
    struct TransferResult
    {
        QStringList vanished;      // items no longer where they were taken
        QStringList sourceParents; // folders that items left
        QString failure;           // the engine failure that ended the loop
    };
    enum class ItemStep { Go, Skip, Stop };
    using ItemCheck = std::function<ItemStep(const VaultItemRef &, VEKItemContainer *target, TransferResult &)>;

    // After a move into a vault: deletes what the batch added once it added everything, the
    // window is still unlocked and the user agreed. True when the deletion was started.
    bool removeMovedIfAgreed(bool complete, const QVector<LocalTree::Entry> &added);
    void pasteVaultItems(const VaultItemRefs &refs, bool cut, const QString &targetPath);
    void pasteLocalFiles(const QStringList &localPaths, bool move);
    void moveItems(const VaultItemRefs &refs, const QString &targetPath);
    // Paste's and move's loop: item after item into the target, with the progress, the
    // replace question and the command's check, until the end, a cancel, a lock or a failure.
    TransferResult transferItems(const VaultItemRefs &refs, const QString &targetPath, bool move,
                                 QProgressDialog &progress, const QString &label, const ItemCheck &check);
    // The replace question of paste and move: true to go on with this item. Yes answers every
    // later clash of the command too.
    bool mayReplace(const QString &targetPath, const QString &name, bool &replaceAll);
    // Moves or copies one item into the target container; a failure is told.
    void transferItem(const QString &itemPath, const QString &targetPath, bool move, QProgressDialog &progress);
    // The engine's move or copy of one item on the pool while the window waits; true when it
    // was done. Throws VEKException for an engine failure.
    bool runTransfer(const QString &itemPath, const QString &targetPath, bool move, QProgressDialog &progress);
    // After a paste, move or drop: each vault of the source folders and the target saved once,
    // and shown.
    void commitTransferBatch(const QStringList &sourceParents, const QString &targetPath);
    // Removes items of one folder under the folder's write lock: the folder, or null when
    // nothing went; removed gets how many went.
    VEKItemContainer *removeFromFolder(const VaultItemRefs &refs, int &removed);
    // The items the references still name.
    static QList<VEKItem *> itemsOf(const VaultItemRefs &refs);
    // The shown container again, and the unload when the window locked meanwhile.
    void showAfterDrop();

    MainWindow *m_window;
    // The vault the clipboard's items came from: they go back only into it.
    QUuid m_clipboardVaultId;
};

#endif // CLIPBOARDCONTROLLER_H
