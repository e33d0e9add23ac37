#include "mainwindow.h"

#include "filescontroller.h"
#include "runningcommands.h"

// The file commands live in FilesController; the window's slots, the views and the other
// controllers reach it here.

FilesController *MainWindow::files()
{
    if (!filesController)
        filesController = new FilesController(this);
    return filesController;
}

void MainWindow::followCommandsOnStack()
{
    const auto follow = [this] {
        const bool onStack = runningCommands->hasCommandOnStack();
        if (onStack == commandsOnStack)
            return;
        commandsOnStack = onStack;
        if (onStack) {
            copyInProgress = true;
            holdDriveEvents(true);
            return;
        }
        copyInProgress = false;
        // A command that went on after a lock may have looked a vault up, and so loaded it, again.
        unloadVaultsIfLocked();
        holdDriveEvents(false);
    };
    connect(runningCommands, &RunningCommands::commandStarted, this, follow);
    connect(runningCommands, &RunningCommands::commandEnded, this, follow);
}

void MainWindow::okMessage(int icon, const QString &text, const QString &title)
{
    showMessage(icon, title.isEmpty() ? windowTitle() : title, text, {okText()});
}

void MainWindow::crypto_Message(const QString &message)
{
    okMessage(QMessageBox::Warning, message);
}

void MainWindow::crypto_AccessDeny_Message(const QString &message)
{
    okMessage(QMessageBox::Warning, message);
}

void MainWindow::fileWatcherError(const QString &message)
{
    okMessage(QMessageBox::Warning, message, tr("FileWatcher error"));
}

bool MainWindow::fileBatchRunning() const
{
    return filesController && filesController->batchRunning();
}

bool MainWindow::followCipherOf(VEKItemContainer *container)
{
    return files()->followCipherOf(container);
}

bool MainWindow::openInProgram(const QString &path, bool logPath)
{
    return files()->openInProgram(path, logPath);
}

bool MainWindow::encryptItems(const QString &vaultPath, const QStringList &localPaths, QStringList *addedTopLevel,
                              QVector<LocalTree::Entry> *addedEntries)
{
    return files()->encryptItems(vaultPath, localPaths, addedTopLevel, addedEntries);
}

bool MainWindow::decryptItems(const QList<VEKItem *> &items, const QString &localFolder,
                              QStringList *extractedVaultPaths)
{
    return files()->decryptItems(items, localFolder, extractedVaultPaths);
}

bool MainWindow::copyLocalItems(const QStringList &localPaths, const QString &targetFolder, bool move)
{
    return files()->copyLocalItems(localPaths, targetFolder, move);
}

void MainWindow::openFileInEditor(VEKFile *file)
{
    files()->openFileInEditor(file);
}

bool MainWindow::storeOpenedCopy(const QString &path, const QString &name)
{
    return files()->storeOpenedCopy(path, name);
}

QString MainWindow::tempPathForItem(const QString &base, VEKItem *item)
{
    return FilesController::tempPathForItem(base, item);
}

void MainWindow::on_actionAdd_Files_triggered()
{
    files()->addFiles();
}

void MainWindow::on_actionDecrypt_File_triggered()
{
    files()->extractSelection();
}
