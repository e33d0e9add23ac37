#include "mainwindow.h"

#include "updatecontroller.h"

void MainWindow::on_actionCheckUpdate_triggered()
{
    IdleGuard idle(this);
    if (updateController)
        updateController->configure();
}
