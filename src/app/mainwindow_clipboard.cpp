#include "mainwindow.h"

#include "clipboardcontroller.h"
#include "vekexception.h"

// The clipboard's commands and the drops live in ClipboardController; the window's slots and
// the views reach it here.

ClipboardController *MainWindow::clipboard()
{
    if (!clipboardController)
        clipboardController = new ClipboardController(this);
    return clipboardController;
}

bool MainWindow::canPaste()
{
    return clipboard()->canPaste();
}

bool MainWindow::canCopySelection()
{
    return ClipboardController::canCopyItems(selectedItems());
}

bool MainWindow::canCopyItems(const QList<VEKItem *> &items)
{
    return ClipboardController::canCopyItems(items);
}

bool MainWindow::allItemsOpen(const QList<VEKItem *> &items)
{
    return ClipboardController::allItemsOpen(items);
}

void MainWindow::updateClipboardActions()
{
    clipboard()->updateActions();
}

void MainWindow::connectClipboard()
{
    clipboard()->connectClipboard();
}

void MainWindow::on_actionCopyItem_triggered()
{
    IdleGuard idle(this);
    try {
        clipboard()->copySelection(false);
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
        clipboard()->copySelection(true);
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
}

void MainWindow::on_actionPasteItem_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    try {
        clipboard()->paste();
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
}

void MainWindow::on_actionMoveItem_triggered()
{
    IdleGuard idle(this);
    if (refuseOnReadOnlyDevice())
        return;
    try {
        clipboard()->moveSelection();
    } catch (const VEKException &e) {
        showStandardMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()), QMessageBox::Ok);
    }
}

void MainWindow::dropVaultItems(const QStringList &itemPaths, const QString &targetPath, bool move)
{
    IdleGuard idle(this);
    if (readOnlyDrive && refuseOnReadOnlyDevice())
        return;
    clipboard()->dropVaultItems(itemPaths, targetPath, move);
}

void MainWindow::dropLocalFiles(const QStringList &localPaths, const QString &targetPath, bool move)
{
    IdleGuard idle(this);
    if (readOnlyDrive && refuseOnReadOnlyDevice())
        return;
    clipboard()->dropLocalFiles(localPaths, targetPath, move);
}

int MainWindow::removeVaultItems(const VaultItemRefs &refs)
{
    // A move out of a drive that takes no writes leaves its items where they are, and says so.
    if (readOnlyDrive && refuseOnReadOnlyDevice())
        return 0;
    return clipboard()->removeVaultItems(refs);
}

QVector<ItemExtractor::Entry> MainWindow::extractForTransfer(const VaultItemRefs &refs, const QString &folder,
                                                             const std::shared_ptr<std::atomic<bool>> &cancel)
{
    return clipboard()->extractForTransfer(refs, folder, cancel);
}
