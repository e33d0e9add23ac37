#include "mainwindow.h"

#include "passwordcontroller.h"

PasswordController *MainWindow::passwords()
{
    if (!passwordController)
        passwordController = new PasswordController(this);
    return passwordController;
}

void MainWindow::on_actionChange_Password_triggered()
{
    passwords()->changePassword();
}

void MainWindow::showPasswordHint()
{
    passwords()->showHint();
}

void MainWindow::checkPasswordAge()
{
    passwords()->checkAge();
}

void MainWindow::actionPasswordExpired_triggered()
{
    passwords()->passwordExpired();
}
