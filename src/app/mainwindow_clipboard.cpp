#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "coledata.h"
#include "dropsupport.h"
#include "guiitemlocker.h"
#include "processvalues.h"
#include "vaultitemref.h"
#include "vekbrowsefolderdialog.h"
#include "vekcheck.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "veklogger.h"
#include "vekvault.h"
#include "viewdrops.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProgressDialog>
#include <QScopeGuard>

#include <memory>

namespace {

// The window-modal progress of paste and move; the loop counts, the dialog never resets.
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

// ---- Enabling ----

bool MainWindow::canCopyItems(const QList<VEKItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (VEKItem *item : items) {
        if (item->isVault() || item->isRoot())
            return false;
    }
    return true;
}

bool MainWindow::canCopySelection()
{
    return canCopyItems(selectedItems());
}

bool MainWindow::allItemsOpen(const QList<VEKItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (VEKItem *item : items) {
        if (!item->isOpen())
            return false;
    }
    return true;
}

bool MainWindow::canPaste()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    VEKItem *item = currentItem();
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
    if (targetVault.isNull() || targetVault != clipboardVaultId)
        return false;
    const VaultItemRefs refs = own->items();
    for (const VaultItemRef &ref : refs) {
        if (ref.vaultId != targetVault)
            return false;
    }
    // Not into itself, below itself, or the folder that holds it.
    return itemsMayDropOn(item->getPath(), own->itemPaths());
}

void MainWindow::updateClipboardActions()
{
    bool copyable = false;
    bool pastable = false;
    if (!isLocked()) {
        try {
            copyable = canCopySelection();
            pastable = canPaste();
        } catch (const VEKException &e) {
            // Busy items: the next click asks again.
            VEKLOG(VEKLogger::Debug) << "clipboard commands not updated:" << e.what();
        }
    }
    ui->actionCopyItem->setEnabled(copyable);
    ui->actionCutItem->setEnabled(copyable);
    ui->actionMoveItem->setEnabled(copyable);
    ui->actionPasteItem->setEnabled(pastable);
}

void MainWindow::connectClipboard()
{
    // Another program's copy enables Paste without a click in the vault views.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (activeModelPointer == vaultModel)
            updateClipboardActions();
    });
}

// ---- Copy and cut ----

void MainWindow::copyItemsToClipboard(bool cut)
{
    const QList<VEKItem *> items = selectedItems();
    if (!canCopyItems(items))
        return;
    auto data = std::make_unique<COLEData>(cut);
    QString refused;
    if (!data->setItems(items, &refused)) {
        okMessage(QMessageBox::Warning, COLEData::refusedNameText(refused));
        return;
    }
    data->setMode(cut ? COLEData::CutMode : COLEData::CopyMode);
    if (cut)
        data->setMainWindow(this);
    // Items of several vaults (search hits) have no vault to go back into.
    QUuid vaultId = data->items().first().vaultId;
    for (const VaultItemRef &ref : data->items()) {
        if (ref.vaultId != vaultId)
            vaultId = QUuid();
    }
    clipboardVaultId = vaultId;
    QGuiApplication::clipboard()->setMimeData(data.release());
    updateClipboardActions();
}

void MainWindow::on_actionCopyItem_triggered()
{
    IdleGuard idle(this);
    try {
        copyItemsToClipboard(false);
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
}

void MainWindow::on_actionCutItem_triggered()
{
    IdleGuard idle(this);
    if (pellmorDevice) {
        okMessage(QMessageBox::Warning, tr("This app is running on an Qarro Charger and is in read-only mode."));
        return;
    }
    try {
        copyItemsToClipboard(true);
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
}

// ---- Paste ----

bool MainWindow::mayReplace(const QString &targetPath, const QString &name, bool &replaceAll)
{
    if (replaceAll || !VEKFileSystem::getInstance()->containerExists(targetPath + QLatin1Char('/') + name))
        return true;
    if (showStandardMessage(QMessageBox::Question, windowTitle(),
                            tr("There is already a file with the same name in this location. Do you want to "
                               "replace it?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    replaceAll = true;
    return true;
}

void MainWindow::on_actionPasteItem_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    try {
        if (!canPaste())
            return;
        VEKItem *target = currentItem();
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        if (!target || !mime)
            return;
        setCursor(Qt::WaitCursor);
        const auto arrow = qScopeGuard([this] { unsetCursor(); });
        // What the clipboard holds is read now: another program may replace it while we work.
        if (const COLEData *own = COLEData::ownData(mime))
            pasteVaultItems(own->items(), own->mode() == COLEData::CutMode, target->getPath());
        else
            pasteLocalFiles(localPathsOf(mime), isFileManagerCut(mime));
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
}

void MainWindow::transferItem(const QString &itemPath, const QString &targetPath, bool move)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString parentPath = itemPath.section(QLatin1Char('/'), 0, -2);
    // Only a replaced item is freed: the views let go of what they show before and after.
    const bool replaces = root->containerExists(targetPath + QLatin1Char('/') + itemPath.section(QLatin1Char('/'), -1));
    if (replaces) {
        forgetShownItems(parentPath);
        forgetShownItems(targetPath);
    }
    const bool done = move ? root->moveItem(itemPath, targetPath) : root->copyItem(itemPath, targetPath);
    if (replaces) {
        forgetShownItems(parentPath);
        forgetShownItems(targetPath);
    }
    if (!done)
        okMessage(QMessageBox::Warning, tr("%1 '%2' to '%3'!")
                                            .arg(move ? tr("Failed to move") : tr("Failed to copy"), itemPath, targetPath));
}

void MainWindow::commitTransferBatch(const QStringList &sourceParents, const QString &targetPath)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QList<QPointer<VEKItemContainer>> changed;
    for (const QString &path : sourceParents)
        changed << containerOf(root->findContainer(path));
    const QPointer<VEKItemContainer> target = containerOf(root->findContainer(targetPath));
    changed << target;
    commitContainerChanges(changed);
    VEKItemContainer *shown = vaultModel->container();
    if (shown || target) {
        showContainer(shown ? shown : target.data());
        selectCurrentDirViewItem();
    }
}

MainWindow::TransferResult MainWindow::transferItems(const VaultItemRefs &refs, const QString &targetPath, bool move,
                                                    QProgressDialog &progress, const QString &label,
                                                    const ItemCheck &check)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    TransferResult result;
    bool replaceAll = false;
    for (int i = 0; i < refs.size(); ++i) {
        const VaultItemRef &ref = refs.at(i);
        // Items moved before a failure are committed like the others: they stay done.
        try {
            progress.setValue(i);
            QCoreApplication::processEvents();
            // A lock meanwhile unloaded the vaults: nothing more to do.
            if (progress.wasCanceled() || isLocked())
                break;
            progress.setLabelText(label + ref.path);
            VEKItemContainer *target = containerOf(root->findContainer(targetPath));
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
            if (isLocked())
                break;
            transferItem(ref.path, targetPath, move);
        } catch (const VEKException &e) {
            result.failure = QString::fromUtf8(e.what());
            break;
        }
    }
    progress.setValue(refs.size());
    QCoreApplication::processEvents();
    return result;
}

void MainWindow::pasteVaultItems(const VaultItemRefs &refs, bool cut, const QString &targetPath)
{
    QProgressDialog progress(cut ? QStringLiteral("Moving Items...") : tr("Copying file..."),
                             cut ? QStringLiteral("Cancel") : tr("Cancel"), 0, refs.size(), this);
    setUpProgress(progress, QStringLiteral("pasteProgress"));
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
    const TransferResult done = transferItems(refs, targetPath, cut, progress,
                                              cut ? tr("Moving Item...") : tr("Copying Item..."), check);
    progress.close();

    if (!done.vanished.isEmpty())
        okMessage(QMessageBox::Warning,
                  tr("These items are no longer where they were copied or cut from and were skipped:\n%1")
                      .arg(done.vanished.join(QLatin1Char('\n'))));
    if (isLocked())
        return;
    // Cut items that were pasted are no longer where the clipboard says.
    if (cut && done.failure.isEmpty() && COLEData::fromClipboard())
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
    commitTransferBatch(done.sourceParents, targetPath);
    if (!done.failure.isEmpty())
        showStandardMessage(QMessageBox::Warning, windowTitle(), done.failure, QMessageBox::Ok);
}

void MainWindow::pasteLocalFiles(const QStringList &localPaths, bool move)
{
    VEKItemContainer *container = containerOf(currentItem());
    if (!container || localPaths.isEmpty())
        return;
    QString targetPath;
    {
        GuiItemLocker lock(container, false);
        if (!followCipherOf(container))
            return;
        targetPath = container->getPath_imp();
    }
    QStringList added;
    const bool complete = encryptItems(targetPath, localPaths, &added);
    QCoreApplication::processEvents();
    if (!isLocked())
        refreshFolder(targetPath);
    unloadVaultsIfLocked();
    if (!complete || !move)
        return;
    // The other program's list names files that are about to go.
    if (removeMovedSourcesIfAgreed(this, complete, added))
        QGuiApplication::clipboard()->clear();
}

// ---- Move ----

void MainWindow::on_actionMoveItem_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    VEKBrowseFolderDialog dialog(this);
    dialog.setWindowTitle(windowTitle());
    prepareDialog(&dialog);
    VEKItemContainer *container = currentContainer();
    VEK_CHECK(container);

    VEKFileSystem *root = VEKFileSystem::getInstance();
    try {
        VEKItem *vault = nullptr;
        if (getVault(container, vault) != 0 || !vault) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            return;
        }
        dialog.setVault(static_cast<VEKItemContainer *>(vault));
        startTimeOut();
        if (dialog.exec() != QDialog::Accepted || isLocked())
            return;
        const QString targetPath = dialog.getSelectedPath();
        if (!containerOf(root->findContainer(targetPath)))
            return;

        // By path and id from here on: the loop lets the window work between items.
        VaultItemRefs refs;
        const QList<VEKItem *> selected = selectedItems();
        for (VEKItem *item : selected) {
            if (!item->isVault() && !item->isRoot())
                refs << VaultItemRef::of(item);
        }

        setCursor(Qt::WaitCursor);
        const auto arrow = qScopeGuard([this] { unsetCursor(); });
        QProgressDialog progress(tr("Moving Item..."), tr("Cancel"), 0, refs.size(), this);
        setUpProgress(progress, QStringLiteral("moveProgress"));

        const HeldViews held({ui->treeView, ui->listView, ui->dirView});
        const auto check = [this, &targetPath](const VaultItemRef &ref, VEKItemContainer *target,
                                               TransferResult &result) {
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
                okMessage(QMessageBox::Warning, tr("%1 '%2' to '%3'!").arg(tr("can not move"), ref.path, targetPath));
                return ItemStep::Skip;
            }
            return ItemStep::Go;
        };
        const TransferResult done = transferItems(refs, targetPath, true, progress, tr("Moving Item..."), check);
        progress.close();

        if (!done.vanished.isEmpty())
            okMessage(QMessageBox::Warning,
                      tr("These items are no longer where they were and were not moved:\n%1")
                          .arg(done.vanished.join(QLatin1Char('\n'))));
        if (!isLocked())
            commitTransferBatch(done.sourceParents, targetPath);
        if (!done.failure.isEmpty())
            showStandardMessage(QMessageBox::Warning, windowTitle(), done.failure, QMessageBox::Ok);
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
}
