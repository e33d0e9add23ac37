#include "mainwindow.h"
#include "synccontroller.h"
#include "ui_mainwindow.h"

#include "coledata.h"
#include "runningcommands.h"
#include "searchcontroller.h"
#include "runtempfolder.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekfilewatcher.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "vekstickmanager.h"
#include "vekvault.h"
#include "vekclocktimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLockFile>

void MainWindow::closeEvent(QCloseEvent *event)
{
    VEKLOG(VEKLogger::Debug) << "Copy in progress: " << (copyInProgress ? "true" : "false");
    // A SIGTERM meanwhile has put the quit off until the work has ended.
    if (copyInProgress || runningCommands->busy()) {
        event->ignore();
        return;
    }
    // Quit stops as the lock does; only a SIGTERM closes when that failed.
    if (!windowClosing && !stopWork(terminationRequested) && !terminationRequested) {
        event->ignore();
        return;
    }
    windowClosing = true;
    event->accept();
}

MainWindow::~MainWindow()
{
    VEKLOG(VEKLogger::Debug) << "Application shutdown";
    emit on_Cancel();
    // The scans hold vault items and registered commands: they end before either goes.
    syncController->stopScans();
    delete syncController;
    syncController = nullptr;
    // Before the vaults and the run's temporary folder go.
    COLEData::endTransfers();
    waitForNavigationTasks();
    if (searchController)
        searchController->waitForBuild();
    if (initAborted) {
        VEKLOG(VEKLogger::Debug) << "cleanup after abort";
    } else if (lockFile && !readOnlyDrive && QFileInfo::exists(settingFilePath)) {
        writeSettings();
    }

    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (VEKItem *child : root->getChildren()) {
        auto *vault = qobject_cast<VEKVault *>(child);
        if (!vault || !vault->isLoaded())
            continue;
        try {
            // A vault that cannot be saved stays loaded: its changes are reported, not dropped.
            if (vault->isSaveNeeded() && vault->save() != 0)
                throw VEKException(14);
            vault->unload();
        } catch (const VEKException &e) {
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()));
        }
    }

    // Another instance may take the drive only once every vault above is saved.
    delete lockFile;
    delete idleTimer;
    delete fileWatcher;
    delete ui;
    // The run's temporary folder is wiped by its destructor with the other members.
}

void MainWindow::requestTermination()
{
    VEKLOG(VEKLogger::Info) << "termination requested";
    terminationRequested = true;
    // Every nested event loop ends first, so the close below is the last word. A command
    // running is cancelled and the close follows once it has ended.
    rejectOpenDialogs();
    if (putOffWhileBusy(StopRequest::Quit))
        return;
    close();
}

void MainWindow::rejectOpenDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
    for (QDialog *dialog : findChildren<QDialog *>()) {
        if (dialog->isVisible())
            dialog->reject();
    }
}
