#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "vekclocktimer.h"
#include "vekdialog.h"
#include "vekfiledialog.h"
#include "vekinputdialog.h"
#include "vekmessagebox.h"

MainWindow::IdleGuard::IdleGuard(MainWindow *window)
    : m_window(window)
{
    m_window->stopIdleTimer();
}

MainWindow::IdleGuard::~IdleGuard()
{
    m_window->startTimeOut();
}

void MainWindow::startTimeOut()
{
    if (pellmorDevice || !idleTimer)
        return;
    idleTimer->stop();
    if (!isLocked())
        idleTimer->start();
}

void MainWindow::stopIdleTimer()
{
    if (idleTimer)
        idleTimer->stop();
}

void MainWindow::setLockVisible(bool visible)
{
    ui->actionLock->setVisible(visible);
}

void MainWindow::prepareDialog(QDialog *dialog)
{
    connect(this, &MainWindow::appLocked, dialog, &QDialog::reject);
}

void MainWindow::prepareDialog(VEKDialog *dialog)
{
    prepareDialog(static_cast<QDialog *>(dialog));
    connect(dialog, &VEKDialog::userAction, this, &MainWindow::startTimeOut);
}

void MainWindow::prepareDialog(VEKFileDialog *dialog)
{
    prepareDialog(static_cast<QDialog *>(dialog));
    connect(dialog, &VEKFileDialog::userAction, this, &MainWindow::startTimeOut);
    // Browsing in the dialog is activity too.
    connect(dialog, &QFileDialog::currentChanged, this, &MainWindow::startTimeOut);
    connect(dialog, &QFileDialog::directoryEntered, this, &MainWindow::startTimeOut);
    connect(dialog, &QFileDialog::filterSelected, this, &MainWindow::startTimeOut);
    connect(dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
}

void MainWindow::prepareDialog(VEKInputDialog *dialog)
{
    prepareDialog(static_cast<QDialog *>(dialog));
    connect(dialog, &VEKInputDialog::userAction, this, &MainWindow::startTimeOut);
    connect(dialog, &QWidget::customContextMenuRequested, this, &MainWindow::startTimeOut);
    connect(dialog, &QInputDialog::textValueChanged, this, &MainWindow::startTimeOut);
    connect(dialog, &QInputDialog::textValueSelected, this, &MainWindow::startTimeOut);
}

void MainWindow::prepareDialog(VEKMessageBox *box)
{
    prepareDialog(static_cast<QDialog *>(box));
    connect(box, &VEKMessageBox::userAction, this, &MainWindow::startTimeOut);
}
