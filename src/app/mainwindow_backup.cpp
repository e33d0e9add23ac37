#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "backupcontroller.h"
#include "vekexception.h"

BackupController *MainWindow::backupCommands()
{
    if (!backupController)
        backupController = new BackupController(this);
    return backupController;
}

void MainWindow::on_actionBackupVault_triggered()
{
    backupCommands()->backupVault();
}

void MainWindow::on_actionBackupAllVault_triggered()
{
    backupCommands()->backupAllVaults();
}

void MainWindow::on_actionRestore_Vault_triggered()
{
    backupCommands()->restoreVault();
}

void MainWindow::on_actionRestoreItem_triggered()
{
    backupCommands()->restoreItem();
}

void MainWindow::updateRestore()
{
    backupCommands()->updateRestore();
}

void MainWindow::fileSystemChanged(VEKItemContainer *container)
{
    try {
        ui->treeView->reset();
        ui->listView->reset();
        rebuildSearchIndexNow();
        // The hits again while a search is shown, else the container.
        const QString text = ui->qSearchLed->text();
        if (text.isEmpty())
            showContainer(container);
        else
            showSearchHits(text);
        commitContainerChange(container);
    } catch (const VEKException &e) {
        showMessage(QMessageBox::Warning, windowTitle(), e.message(), { okText() });
    }
}
