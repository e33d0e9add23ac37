#include "mainwindow.h"

#include "propertiescontroller.h"
#include "synccontroller.h"
#include "ui_mainwindow.h"
#include "uiutils.h"

void MainWindow::syncVaults(QList<VEKVault *> &vaultList)
{
    syncController->syncVaults(vaultList);
}

void MainWindow::updateSyncIcon()
{
    if (syncController)
        syncController->updateSyncIcon();
}

bool MainWindow::stopVaultScans(const QUuid &vaultId)
{
    return !syncController || syncController->stopVaultScans(vaultId);
}

void MainWindow::scanVault(VEKVault *vault)
{
    if (syncController)
        syncController->scanVault(vault);
}

void MainWindow::on_actionVaultProperty_triggered()
{
    propertiesController->showProperties();
}

void MainWindow::showSyncCount(int pending)
{
    UiUtils::getSyncIcon(ui->actionSynchronize, pending);
    ui->actionSynchronize->setEnabled(false);
}
