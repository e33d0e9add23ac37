#include "mainwindow.h"

#include "optionscontroller.h"

OptionsController *MainWindow::options()
{
    if (!optionsController)
        optionsController = new OptionsController(this);
    return optionsController;
}

void MainWindow::SaveResetConfirmDelete()
{
    options()->resetConfirmDelete();
}

void MainWindow::on_actionOptions_triggered()
{
    options()->showOptions();
}

void MainWindow::on_actionAbout_triggered()
{
    options()->showAbout();
}

void MainWindow::on_actionSupport_Center_triggered()
{
    options()->openSupportPage();
}
