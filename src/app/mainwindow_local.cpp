#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "confirmfiledeletedialog.h"
#include "localcontroller.h"

// The computer side's commands live in LocalController; the window's slots reach it here.

LocalController *MainWindow::local()
{
    if (!localController)
        localController = new LocalController(this);
    return localController;
}

bool MainWindow::confirmFileDelete()
{
    return ConfirmFileDeleteDialog::confirm(
        this, [this](ConfirmFileDeleteDialog *dialog) { prepareDialog(static_cast<QDialog *>(dialog)); });
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
    IdleGuard idle(this);
    local()->deleteSelection();
}

void MainWindow::on_actionLocalRenameItem_triggered()
{
    IdleGuard idle(this);
    local()->renameSelection();
}

void MainWindow::newLocalFolder()
{
    local()->newFolder();
}
