#include "clipboardcontroller.h"

#include "mainwindow.h"
#include "filescontroller.h"
#include "ui_mainwindow.h"

#include "coledata.h"
#include "dropsupport.h"
#include "guiitemlocker.h"
#include "guiwait.h"
#include "processvalues.h"
#include "runningcommand.h"
#include "vekbrowsefolderdialog.h"
#include "vekcheck.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilewatcher.h"
#include "vekitemcontainer.h"
#include "veklogger.h"
#include "vekvault.h"
#include "viewdrops.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

namespace {

// The window-modal progress of paste, move and drops; the loop counts, the dialog never resets.
void setUpProgress(QProgressDialog &progress, const QString &objectName)
{
    progress.setObjectName(objectName);
    progress.setWindowModality(Qt::WindowModal);
    progress.resize(400, 100);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();
}

QUuid vaultIdOf(VEKItem *item)
{
    VEKItem *vault = nullptr;
    if (!item || getVault(item, vault) != 0 || !vault)
        return QUuid();
    return vault->getId();
}

VEKItemContainer *containerAt(const QString &path)
{
    return qobject_cast<VEKItemContainer *>(VEKFileSystem::getInstance()->findContainer(path));
}

// The item of the reference is still where it was taken, the same item (not one that took
// its name meanwhile).
bool stillThere(const VaultItemRef &ref)
{
    LockedItemRef locked(ref, false);
    return locked.item() != nullptr;
}

// While a batch changes containers the vault views do not paint rows they were not told of;
// the batch shows the container again at its end.
class HeldViews
{
public:
    explicit HeldViews(const QList<QWidget *> &views)
        : m_views(views)
    {
        for (QWidget *view : m_views)
            view->setUpdatesEnabled(false);
    }
    ~HeldViews()
    {
        for (QWidget *view : m_views)
            view->setUpdatesEnabled(true);
    }
    Q_DISABLE_COPY_MOVE(HeldViews)

private:
    QList<QWidget *> m_views;
};

} // namespace

ClipboardController::ClipboardController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

// ---- Enabling ----

bool ClipboardController::canCopyItems(const QList<VEKItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (VEKItem *item : items) {
        if (item->isVault() || item->isRoot())
            return false;
    }
    return true;
}

bool ClipboardController::allItemsOpen(const QList<VEKItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (VEKItem *item : items) {
        if (!item->isOpen())
            return false;
    }
    return true;
}

bool ClipboardController::canPaste()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    VEKItem *item = m_window->currentItem();
    if (!mime || !item)
        return false;
    const int itemClass = item->className();

    const COLEData *own = COLEData::ownData(mime);
    if (!own) {
        if (localPathsOf(mime).isEmpty())
            return false;
        if (itemClass == VEKItem::VaultClass)
            return QFileInfo::exists(static_cast<VEKVault *>(item)->getPhysicalPath());
        return itemClass != VEKItem::FileClass && itemClass != VEKItem::RootClass;
    }

    if (own->mode() != COLEData::CopyMode && own->mode() != COLEData::CutMode)
        return false;
    if (itemClass == VEKItem::FileClass || itemClass == VEKItem::RootClass)
        return false;
    // Items go back only into the vault they came from.
    const QUuid targetVault = vaultIdOf(item);
    if (targetVault.isNull() || targetVault != m_clipboardVaultId)
        return false;
    const VaultItemRefs refs = own->items();
    for (const VaultItemRef &ref : refs) {
        if (ref.vaultId != targetVault)
            return false;
    }
    // Not into itself, below itself, or the folder that holds it.
    return itemsMayDropOn(item->getPath(), own->itemPaths());
}

void ClipboardController::updateActions()
{
    bool copyable = false;
    bool pastable = false;
    if (!m_window->isLocked()) {
        try {
            copyable = canCopyItems(m_window->selectedItems());
            pastable = canPaste();
        } catch (const VEKException &e) {
            // Busy items: the next click asks again.
            VEKLOG(VEKLogger::Debug) << "clipboard commands not updated:" << e.what();
        }
    }
    Ui::MainWindowClass *ui = m_window->ui;
    ui->actionCopyItem->setEnabled(copyable);
    ui->actionCutItem->setEnabled(copyable);
    ui->actionMoveItem->setEnabled(copyable);
    ui->actionPasteItem->setEnabled(pastable);
}

void ClipboardController::connectClipboard()
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (m_window->activeModelPointer == m_window->vaultModel)
            updateActions();
    });
}

// ---- Copy and cut ----

void ClipboardController::copySelection(bool cut)
{
    const QList<VEKItem *> items = m_window->selectedItems();
    if (!canCopyItems(items))
        return;
    auto data = std::make_unique<COLEData>(cut);
    QString refused;
    if (!data->setItems(items, &refused)) {
        m_window->okMessage(QMessageBox::Warning, COLEData::refusedNameText(refused));
        return;
    }
    data->setMode(cut ? COLEData::CutMode : COLEData::CopyMode);
    data->setMainWindow(m_window);
    // Items of several vaults (search hits) have no vault to go back into.
    QUuid vaultId = data->items().first().vaultId;
    for (const VaultItemRef &ref : data->items()) {
        if (ref.vaultId != vaultId)
            vaultId = QUuid();
    }
    m_clipboardVaultId = vaultId;
    QGuiApplication::clipboard()->setMimeData(data.release());
    updateActions();
}

// ---- Paste ----

bool ClipboardController::mayReplace(const QString &targetPath, const QString &name, bool &replaceAll)
{
    if (replaceAll || !VEKFileSystem::getInstance()->containerExists(targetPath + QLatin1Char('/') + name))
        return true;
    if (m_window->showStandardMessage(
            QMessageBox::Question, m_window->windowTitle(),
            QCoreApplication::translate("MainWindow", "There is already a file with the same name in this location. "
                                                      "Do you want to replace it?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    replaceAll = true;
    return true;
}

void ClipboardController::paste()
{
    VEKItem *target = m_window->currentItem();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!canPaste() || !target || !mime)
        return;
    m_window->setCursor(Qt::WaitCursor);
    const auto arrow = qScopeGuard([this] { m_window->unsetCursor(); });
    // What the clipboard holds is read now: another program may replace it while we work.
    if (const COLEData *own = COLEData::ownData(mime))
        pasteVaultItems(own->items(), own->mode() == COLEData::CutMode, target->getPath());
    else
        pasteLocalFiles(localPathsOf(mime), isFileManagerCut(mime));
}

bool ClipboardController::runTransfer(const QString &itemPath, const QString &targetPath, bool move,
                                      QProgressDialog &progress)
{
    struct Outcome
    {
        bool done = false;
        int error = 0;
    };
    VEKFileSystem *root = VEKFileSystem::getInstance();
    // A copy is made from the vault's file: what the user saved in an opened copy is stored
    // first, as for a move out of the vault.
    if (!move) {
        bool stored = true;
        m_window->files()->storeOpenedChangesOf({root->findContainer(itemPath)}, &stored);
        if (!stored) {
            // The store still holds the file; a copy made now would miss the edit.
            m_window->okMessage(QMessageBox::Warning, MainWindow::vaultTaskError(MainWindow::VaultTaskTimedOut));
            return false;
        }
    }
    // Inside a vault a move or copy touches only the index: done at once.
    if (itemPath.section(QLatin1Char('/'), 0, 0) == targetPath.section(QLatin1Char('/'), 0, 0))
        return move ? root->moveItem(itemPath, targetPath) : root->copyItem(itemPath, targetPath);
    // Between vaults the engine encrypts again: on the pool, while the window waits with the
    // dialog. An engine failure comes back as its code. A moved item leaves its vault: an
    // opened copy's change goes with it.
    if (move && !VEKFileWatcher::beforeItemsLeave({root->findContainer(itemPath)}))
        return false;
    const QFuture<Outcome> task = QtConcurrent::run([itemPath, targetPath, move] {
        Outcome outcome;
        try {
            VEKFileSystem *root = VEKFileSystem::getInstance();
            outcome.done = move ? root->moveItem(itemPath, targetPath) : root->copyItem(itemPath, targetPath);
        } catch (const VEKException &e) {
            outcome.error = e.result();
        }
        return outcome;
    });
    // The lock waits for the item in work before it unloads the vaults.
    const RunningCommand running(m_window->commands(), progress.labelText(), [] {});
    // The engine holds the items until it is done: past the bound the wait goes on.
    GuiWait wait(progress.labelText());
    wait.setDialog(&progress);
    while (wait.forFuture(task) == GuiWait::Result::TimedOut) {
    }
    if (task.result().error != 0)
        throw VEKException(task.result().error);
    return task.result().done;
}

void ClipboardController::transferItem(const QString &itemPath, const QString &targetPath, bool move,
                                       QProgressDialog &progress)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString parentPath = itemPath.section(QLatin1Char('/'), 0, -2);
    // Only a replaced item is freed: the views let go of what they show before and after.
    const bool replaces = root->containerExists(targetPath + QLatin1Char('/') + itemPath.section(QLatin1Char('/'), -1));
    if (replaces) {
        forgetShownItems(parentPath);
        forgetShownItems(targetPath);
    }
    const bool done = runTransfer(itemPath, targetPath, move, progress);
    if (replaces) {
        forgetShownItems(parentPath);
        forgetShownItems(targetPath);
    }
    if (!done)
        m_window->okMessage(QMessageBox::Warning,
                            QCoreApplication::translate("MainWindow", "%1 '%2' to '%3'!")
                                .arg(move ? QCoreApplication::translate("MainWindow", "Failed to move")
                                          : QCoreApplication::translate("MainWindow", "Failed to copy"),
                                     itemPath, targetPath));
}

void ClipboardController::commitTransferBatch(const QStringList &sourceParents, const QString &targetPath)
{
    QList<QPointer<VEKItemContainer>> changed;
    for (const QString &path : sourceParents)
        changed << containerAt(path);
    const QPointer<VEKItemContainer> target = containerAt(targetPath);
    changed << target;
    m_window->commitContainerChanges(changed);
    VEKItemContainer *shown = m_window->vaultModel->container();
    if (shown || target) {
        m_window->showContainer(shown ? shown : target.data());
        m_window->selectCurrentDirViewItem();
    }
}

ClipboardController::TransferResult ClipboardController::transferItems(const VaultItemRefs &refs,
                                                                     const QString &targetPath, bool move,
                                                                     QProgressDialog &progress, const QString &label,
                                                                     const ItemCheck &check)
{
    TransferResult result;
    bool replaceAll = false;
    for (int i = 0; i < refs.size(); ++i) {
        const VaultItemRef &ref = refs.at(i);
        // Items moved before a failure are committed like the others: they stay done.
        try {
            progress.setValue(i);
            // A lock meanwhile unloaded the vaults: nothing more to do.
            if (progress.wasCanceled() || m_window->isLocked())
                break;
            progress.setLabelText(label + ref.path);
            VEKItemContainer *target = containerAt(targetPath);
            if (!target)
                break;
            const ItemStep step = check(ref, target, result);
            if (step == ItemStep::Stop)
                break;
            if (step == ItemStep::Skip)
                continue;
            const QString parentPath = ref.path.section(QLatin1Char('/'), 0, -2);
            if (move && !result.sourceParents.contains(parentPath))
                result.sourceParents << parentPath;
            if (!mayReplace(targetPath, ref.path.section(QLatin1Char('/'), -1), replaceAll))
                continue;
            if (m_window->isLocked())
                break;
            transferItem(ref.path, targetPath, move, progress);
        } catch (const VEKException &e) {
            result.failure = QString::fromUtf8(e.what());
            break;
        }
    }
    progress.setValue(refs.size());
    return result;
}

void ClipboardController::pasteVaultItems(const VaultItemRefs &refs, bool cut, const QString &targetPath)
{
    QProgressDialog progress(cut ? tr("Moving Items...") : tr("Copying file..."),
                             tr("Cancel"), 0, refs.size(), m_window);
    setUpProgress(progress, QStringLiteral("pasteProgress"));
    Ui::MainWindowClass *ui = m_window->ui;
    const HeldViews held({ui->treeView, ui->listView, ui->dirView});

    const auto check = [](const VaultItemRef &ref, VEKItemContainer *target, TransferResult &result) {
        if (vaultIdOf(target).isNull()) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            return ItemStep::Stop;
        }
        // Renamed or deleted since the copy: there is nothing left to render from.
        if (!stillThere(ref)) {
            result.vanished << ref.path;
            return ItemStep::Skip;
        }
        return ItemStep::Go;
    };
    const TransferResult done =
        transferItems(refs, targetPath, cut, progress,
                      cut ? QCoreApplication::translate("MainWindow", "Moving Item...")
                          : QCoreApplication::translate("MainWindow", "Copying Item..."),
                      check);
    progress.close();

    if (!done.vanished.isEmpty())
        m_window->okMessage(QMessageBox::Warning,
                            QCoreApplication::translate("MainWindow", "These items are no longer where they were "
                                                                      "copied or cut from and were skipped:\n%1")
                                .arg(done.vanished.join(QLatin1Char('\n'))));
    if (m_window->isLocked())
        return;
    // Cut items that were pasted are no longer where the clipboard says.
    if (cut && done.failure.isEmpty() && COLEData::fromClipboard())
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
    commitTransferBatch(done.sourceParents, targetPath);
    if (!done.failure.isEmpty())
        m_window->showStandardMessage(QMessageBox::Warning, m_window->windowTitle(), done.failure, QMessageBox::Ok);
}

bool ClipboardController::removeMovedIfAgreed(bool complete, const QVector<LocalTree::Entry> &added)
{
    // Only after a batch that added everything, and only what it added.
    if (!complete || added.isEmpty() || m_window->isLocked() || !m_window->confirmFileDelete())
        return false;
    LocalTree::removeMoved(added);
    return true;
}

void ClipboardController::pasteLocalFiles(const QStringList &localPaths, bool move)
{
    VEKItemContainer *container = MainWindow::containerOf(m_window->currentItem());
    if (!container || localPaths.isEmpty())
        return;
    QString targetPath;
    {
        GuiItemLocker lock(container, false);
        if (!m_window->followCipherOf(container))
            return;
        targetPath = container->getPath_imp();
    }
    QVector<LocalTree::Entry> added;
    const bool complete = m_window->encryptItems(targetPath, localPaths, nullptr, &added);
    if (!m_window->isLocked())
        m_window->refreshFolder(targetPath);
    m_window->unloadVaultsIfLocked();
    // The other program's list names files that are about to go.
    if (move && removeMovedIfAgreed(complete, added))
        QGuiApplication::clipboard()->clear();
}

// ---- Move ----

void ClipboardController::moveSelection()
{
    VEKBrowseFolderDialog dialog(m_window);
    dialog.setWindowTitle(m_window->windowTitle());
    m_window->prepareDialog(&dialog);
    VEKItemContainer *container = m_window->currentContainer();
    VEK_CHECK(container);
    VEKItem *vault = nullptr;
    if (getVault(container, vault) != 0 || !vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return;
    }
    dialog.setVault(static_cast<VEKItemContainer *>(vault));
    m_window->startTimeOut();
    if (dialog.exec() != QDialog::Accepted || m_window->isLocked())
        return;
    const QString targetPath = dialog.getSelectedPath();
    if (!containerAt(targetPath))
        return;

    // By path and id from here on: the loop lets the window work between items.
    VaultItemRefs refs;
    const QList<VEKItem *> selected = m_window->selectedItems();
    for (VEKItem *item : selected) {
        if (!item->isVault() && !item->isRoot())
            refs << VaultItemRef::of(item);
    }
    m_window->setCursor(Qt::WaitCursor);
    const auto arrow = qScopeGuard([this] { m_window->unsetCursor(); });
    moveItems(refs, targetPath);
}

void ClipboardController::moveItems(const VaultItemRefs &refs, const QString &targetPath)
{
    QProgressDialog progress(tr("Moving Item..."), tr("Cancel"), 0, refs.size(), m_window);
    setUpProgress(progress, QStringLiteral("moveProgress"));
    Ui::MainWindowClass *ui = m_window->ui;
    const HeldViews held({ui->treeView, ui->listView, ui->dirView});
    const auto check = [this, &targetPath](const VaultItemRef &ref, VEKItemContainer *target, TransferResult &result) {
        // Already there, or into itself.
        if (!itemsMayDropOn(targetPath, {ref.path}))
            return ItemStep::Skip;
        int itemClass = 0;
        {
            LockedItemRef locked(ref, false);
            itemClass = locked.item() ? locked.item()->className() : 0;
        }
        if (itemClass == 0) {
            result.vanished << ref.path;
            return ItemStep::Skip;
        }
        if ((itemClass == VEKItem::FolderClass && !target->canAddFolder())
            || (itemClass == VEKItem::FileClass && !target->canAddFile())) {
            m_window->okMessage(QMessageBox::Warning,
                                QCoreApplication::translate("MainWindow", "%1 '%2' to '%3'!")
                                    .arg(QCoreApplication::translate("MainWindow", "can not move"), ref.path,
                                         targetPath));
            return ItemStep::Skip;
        }
        return ItemStep::Go;
    };
    const TransferResult done = transferItems(refs, targetPath, true, progress, tr("Moving Item..."), check);
    progress.close();

    if (!done.vanished.isEmpty())
        m_window->okMessage(QMessageBox::Warning,
                            QCoreApplication::translate("MainWindow",
                                                        "These items are no longer where they were and were not "
                                                        "moved:\n%1")
                                .arg(done.vanished.join(QLatin1Char('\n'))));
    if (!m_window->isLocked())
        commitTransferBatch(done.sourceParents, targetPath);
    if (!done.failure.isEmpty())
        m_window->showStandardMessage(QMessageBox::Warning, m_window->windowTitle(), done.failure, QMessageBox::Ok);
}

// ---- Drops on the vault views ----

void ClipboardController::dropVaultItems(const QStringList &itemPaths, const QString &targetPath, bool move)
{
    QProgressDialog progress(tr("Processing Items..."), tr("Cancel"), 0, itemPaths.size(), m_window,
                             Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress.setWindowModality(Qt::WindowModal);
    progress.setFixedSize(400, 100);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();

    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString title = m_window->windowTitle();
    QStringList sourceParents;
    bool askReplace = true;
    for (int step = 0; step < itemPaths.size(); ++step) {
        const QString &path = itemPaths.at(step);
        progress.setValue(step);
        progress.setLabelText((move ? tr("Moving Item...") : tr("Copying Item...")) + path);
        // A lock while the last item was in work unloaded the vaults: nothing more to move.
        if (progress.wasCanceled() || m_window->isLocked())
            break;
        try {
            if (targetPath == path || targetPath.startsWith(path + QLatin1Char('/'))) {
                m_window->okMessage(QMessageBox::Warning,
                                    tr("%1 '%2' to '%3'!").arg(tr("can not move"), path, targetPath), title);
                continue;
            }
            const QString parentPath = path.section(QLatin1Char('/'), 0, -2);
            // Already there: a copy would only merge the folder with itself.
            if (parentPath == targetPath || !root->containerExists(path))
                continue;
            const QString name = path.section(QLatin1Char('/'), -1);
            if (askReplace && root->containerExists(targetPath + QLatin1Char('/') + name)) {
                const int answer = m_window->showMessage(
                    QMessageBox::Question, title,
                    tr("There is already an item with the same name in this location. Do you want to replace it?"),
                    {tr(" Yes "), tr("Yes to All"), tr(" No ")});
                if (answer == 2)
                    continue;
                if (answer == 1)
                    askReplace = false;
            }
            if (move && !sourceParents.contains(parentPath))
                sourceParents << parentPath;
            forgetShownItems(parentPath);
            forgetShownItems(targetPath);
            const bool done = runTransfer(path, targetPath, move, progress);
            forgetShownItems(parentPath);
            forgetShownItems(targetPath);
            if (!done)
                m_window->okMessage(QMessageBox::Warning,
                                    tr("%1 '%2' to '%3'!")
                                        .arg(move ? tr("Failed to move") : tr("Failed to copy"), path, targetPath),
                                    title);
        } catch (const VEKException &error) {
            m_window->okMessage(QMessageBox::Warning, error.message(), title);
        }
    }
    progress.setValue(progress.maximum());
    progress.close();
    if (!m_window->isLocked())
        commitTransferBatch(sourceParents, targetPath);
    showAfterDrop();
}

void ClipboardController::dropLocalFiles(const QStringList &localPaths, const QString &targetPath, bool move)
{
    VEKLOG(VEKLogger::Debug) << "Encrypt draged items. moveAction =" << move;
    m_window->activateWindow();
    m_window->raise();
    QVector<LocalTree::Entry> added;
    const bool complete = m_window->encryptItems(targetPath, localPaths, nullptr, &added);
    if (move)
        removeMovedIfAgreed(complete, added);
    if (!m_window->isLocked())
        m_window->refreshFolder(targetPath);
    showAfterDrop();
}

void ClipboardController::showAfterDrop()
{
    if (!m_window->isLocked()) {
        if (VEKItemContainer *shown = m_window->vaultModel->container())
            m_window->showContainer(shown);
    }
    m_window->unloadVaultsIfLocked();
    m_window->selectCurrentDirViewItem();
}

// ---- Items that left the vault ----

QList<VEKItem *> ClipboardController::itemsOf(const VaultItemRefs &refs)
{
    QList<VEKItem *> items;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (const VaultItemRef &ref : refs) {
        VEKItem *item = root->findContainer(ref.path);
        if (item && item->getId() == ref.id)
            items << item;
    }
    return items;
}

VEKItemContainer *ClipboardController::removeFromFolder(const VaultItemRefs &refs, int &removed)
{
    removed = 0;
    // A worker reading the folder (the search index) holds it a while: the window waits for
    // it through GuiWait instead of in the engine's locker, and no error crosses the loop.
    std::unique_ptr<LockedItemRef> held;
    int error = 0;
    GuiWait wait(QCoreApplication::translate("MainWindow", "Waiting for a folder in use"), VEKItem::LockTimeout);
    wait.until([&] {
        try {
            held = std::make_unique<LockedItemRef>(refs.first(), true, 0);
        } catch (const VEKException &e) {
            if (e.code() == VEKException::ItemLocked)
                return false;
            error = e.result();
        }
        return true;
    });
    if (!held)
        throw VEKException(error != 0 ? error : int(VEKException::ItemLocked));
    VEKItemContainer *parent = held->parent();
    if (!parent) {
        VEKLOG(VEKLogger::Info) << "an item to remove is a vault; left alone";
        return nullptr;
    }
    QStringList names;
    for (const VaultItemRef &ref : refs) {
        const QString name = ref.path.section(QLatin1Char('/'), -1);
        VEKItem *item = parent->childByName(name);
        if (item && item->getId() == ref.id)
            names << name;
        else
            VEKLOG(VEKLogger::Info) << "an item to remove is gone; left alone";
    }
    if (names.isEmpty())
        return nullptr;
    // The views let go of the folder's items once for all of them, not once per item.
    forgetShownItems(parent);
    removed = parent->removeItems_imp(names);
    forgetShownItems(parent);
    if (removed == 0)
        return nullptr;
    VEKItem *vault = nullptr;
    if (getVault(parent, vault) == 0)
        static_cast<VEKVault *>(vault)->setSaveNeeded();
    return parent;
}

int ClipboardController::removeVaultItems(const VaultItemRefs &refs)
{
    if (!VEKFileWatcher::beforeItemsLeave(itemsOf(refs)))
        return 0;
    // The items of one folder go together, in the order their folders first come.
    QStringList folderOrder;
    QHash<QString, VaultItemRefs> byFolder;
    for (const VaultItemRef &ref : refs) {
        const QString folder = ref.path.section(QLatin1Char('/'), 0, -2);
        if (!byFolder.contains(folder))
            folderOrder << folder;
        byFolder[folder] << ref;
    }
    int removed = 0;
    QList<QPointer<VEKItemContainer>> changed;
    for (const QString &folder : qAsConst(folderOrder)) {
        if (m_window->isLocked())
            break;
        try {
            // The parent's lock ends with removeFromFolder: the saves below take it themselves.
            int count = 0;
            if (VEKItemContainer *parent = removeFromFolder(byFolder.value(folder), count)) {
                removed += count;
                changed << parent;
            }
        } catch (const VEKException &error) {
            m_window->okMessage(QMessageBox::Warning, error.message());
        }
    }
    if (removed == 0 || m_window->isLocked())
        return removed;
    m_window->commitContainerChanges(changed);
    VEKItemContainer *shown = m_window->vaultModel->container();
    QPointer<VEKItemContainer> last = changed.isEmpty() ? nullptr : changed.last();
    if (shown || last) {
        m_window->showContainer(shown ? shown : last.data());
        m_window->selectCurrentDirViewItem();
    }
    return removed;
}

// ---- Files for another program ----

QVector<ItemExtractor::Entry> ClipboardController::extractForTransfer(
    const VaultItemRefs &refs, const QString &folder, const std::shared_ptr<std::atomic<bool>> &cancel)
{
    struct Progress
    {
        std::atomic<qint64> done{0};
        std::atomic<qint64> total{0};
    };
    // Shared with the task: a wait that times out leaves it running after this frame is gone.
    const auto progressState = std::make_shared<Progress>();
    // What the user saved in an opened copy goes with the items.
    m_window->files()->storeOpenedChangesOf(itemsOf(refs));
    const QFuture<QVector<ItemExtractor::Entry>> future = QtConcurrent::run([refs, folder, cancel, progressState] {
        progressState->total = ItemExtractor::totalSize(refs);
        ItemExtractor extractor(cancel.get());
        extractor.setProgress([progressState](qint64 bytes) { progressState->done = bytes; });
        return extractor.extract(refs, folder);
    });
    const RunningCommand running(m_window->commands(), tr("Decrypting items for another program"),
                                 [cancel] { *cancel = true; });

    // Shown only when the decryption takes more than a second.
    QProgressDialog progress(QCoreApplication::translate("TransferFolder", "Decrypting items..."),
                             QCoreApplication::translate("MainWindowClass", "Cancel"), 0, 1000, m_window);
    progress.setObjectName(QStringLiteral("transferProgress"));
    progress.setWindowTitle(m_window->windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    connect(&progress, &QProgressDialog::canceled, this, [cancel] { *cancel = true; });
    QTimer tick;
    connect(&tick, &QTimer::timeout, &progress, [&progress, progressState] {
        const qint64 all = progressState->total;
        progress.setValue(all > 0 ? int(qMin<qint64>(1000, progressState->done * 1000 / all)) : 0);
    });
    tick.start(100);
    // Bounded per round while bytes come out; a decryption that stalls is cancelled.
    GuiWait::Result result = GuiWait::Result::TimedOut;
    for (qint64 before = -1; result == GuiWait::Result::TimedOut;) {
        if (progressState->done == before)
            *cancel = true;
        before = progressState->done;
        GuiWait wait(QCoreApplication::translate("TransferFolder", "Decrypting items..."));
        wait.setDialog(&progress);
        result = wait.forFuture(future);
    }
    tick.stop();
    // Closing the dialog reports a cancel of its own.
    progress.disconnect(this);
    progress.close();
    return future.result();
}
