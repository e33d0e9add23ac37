#include "mainwindow.h"
#include "propertiescontroller.h"
#include "ui_mainwindow.h"

#include "guiwait.h"
#include "utils.h"
#include "vekexception.h"
#include "vekfilewatcher.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "vekstickmanager.h"
#include "vekvault.h"

#include <QDialog>
#include <QFileInfo>
#include <QTimer>

void MainWindow::holdDriveEvents(bool hold)
{
    if (hold) {
        ++driveEventHolds;
        return;
    }
    if (--driveEventHolds > 0 || (heldArrivals.isEmpty() && heldRemovals.isEmpty()))
        return;
    // Handled after the wait has returned to its caller, not inside its last step.
    QTimer::singleShot(0, this, [this] {
        if (driveEventHolds > 0 || (heldArrivals.isEmpty() && heldRemovals.isEmpty()))
            return;
        const QStringList arrived = std::exchange(heldArrivals, {});
        const QStringList removed = std::exchange(heldRemovals, {});
        drivesChanged(arrived, removed);
    });
}

void MainWindow::drivesChanged(const QStringList &arrived, const QStringList &removed)
{
    if (driveEventHolds > 0) {
        heldArrivals += arrived;
        heldRemovals += removed;
        return;
    }
    if (!arrived.isEmpty())
        VEKLOG(VEKLogger::Debug) << "device arrival event" << arrived;
    if (!removed.isEmpty())
        VEKLOG(VEKLogger::Debug) << "device removed event" << removed;
    VEKStickManager::update();
    if (refresh_vaults() != 0 || ownDriveGone)
        return;

    if (!removed.isEmpty()) {
        for (QDialog *dialog : findChildren<QDialog *>())
            dialog->reject();
    }
    showNormal();
}

int MainWindow::refresh_vaults()
{
    // The lock file keeps the settings folder for as long as the program runs from the drive.
    if (!QFileInfo(settingsPath).isDir()) {
        if (ownDriveGone)
            return 0;
        ownDriveGone = true;
        VEKLOG(VEKLogger::Debug) << "close the app";
        VEKMessageBox::show(this, QMessageBox::Information, appTitle(),
                            tr("%1 cannot continue because the USB drive used has been removed. Click OK to "
                               "exit %1")
                                .arg(appTitle()));
        close();
        if (exitHandler)
            exitHandler(0);
        else
            QCoreApplication::exit(0);
        return 0;
    }
    if (!vaultsOpen)
        return 0;

    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        const VEKFileSystemEntryList entries = root->getVaultList();
        // The views come back to what they showed, by path, when it is still there.
        const QString shownPath = vaultModel->container() ? vaultModel->container()->getFullPath() : QString();
        // A store of an opened file holds its vault's items: a vault that lost its drive goes
        // once the store has ended (bounded, shown); the vault again by id, or null.
        const auto afterStores = [this](VEKVault *gone) -> VEKVault * {
            if (!fileWatcher->storesPending())
                return gone;
            const QString name = gone->getName();
            const QUuid id = gone->getId();
            GuiWait wait(tr("Storing the opened files in their vaults..."), StopBound);
            if (wait.until([this] { return !fileWatcher->storesPending(); }) == GuiWait::Result::TimedOut) {
                VEKLOG(VEKLogger::Warning) << "a store did not end in time; the vault stays loaded";
                VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                                    tr("The vault “%1” stays open: an opened file is still being stored in it.")
                                        .arg(name));
                return nullptr;
            }
            VEKVault *again = vaultWithId(id);
            return again && again->isLoaded() ? again : nullptr;
        };
        bool changedTree = false;
        for (int i = 0; i < entries.size(); ++i) {
            const VEKFileSystemEntry &entry = entries.at(i);
            VEKLOG(VEKLogger::Debug) << "checking vault" << entry.id;
            auto *vault = qobject_cast<VEKVault *>(root->childByName(entry.name));
            if (!vault && entry.missing) {
                // Its drive was not there at the unlock: the vault joins the tree when it comes.
                if (i < root->getVaultList().size())
                    vault = root->placeVault(root->getVaultList()[i]);
                if (!vault)
                    continue;
            }
            if (!vault) {
                VEKLOG(VEKLogger::Error) << "vault not found in filesystem";
                return 1;
            }
            switch (entry.locationType) {
            case VEKFileSystemEntry::Undefined:
                VEKLOG(VEKLogger::Error) << "undefined type encountered" << entry.locationType;
                break;
            case VEKFileSystemEntry::FlashDrive:
            case VEKFileSystemEntry::FlashDriveOld: {
                const bool attached = VEKStickManager::hasDrive(entry.location);
                if (!vault->isLoaded() && attached) {
                    VEKLOG(VEKLogger::Debug) << "load the vault on this flash drive";
                    vault->setPhysicalPath(VEKStickManager::getPathBySerialNo(entry.location) + entry.path);
                    openVault(vault);
                    changedTree = true;
                } else if (vault->isLoaded() && !attached) {
                    VEKLOG(VEKLogger::Debug) << "unload the vault on this flash drive";
                    if (VEKVault *gone = afterStores(vault)) {
                        unloadVault(gone);
                        changedTree = true;
                    }
                }
                break;
            }
            case VEKFileSystemEntry::NetworkPath:
                if (!vault->isLoaded() && vault->exists()) {
                    VEKLOG(VEKLogger::Debug) << "load the vault on this network drive";
                    openVault(vault);
                    changedTree = true;
                } else if (vault->isLoaded() && !vault->exists()) {
                    VEKLOG(VEKLogger::Debug) << "unload the vault on this network drive";
                    if (VEKVault *gone = afterStores(vault)) {
                        unloadVault(gone);
                        changedTree = true;
                    }
                }
                break;
            default:
                break;
            }
            // A vault handled above may have gone while its load was awaited.
            if (!vaultsOpen)
                return 0;
        }
        if (changedTree)
            showAfterDriveChange(shownPath);
    } catch (const VEKException &e) {
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), e.message());
    }
    return 0;
}

void MainWindow::vault_refresh(QString folderPath)
{
    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        VEKItemContainer *changed = containerOf(root->findContainer(folderPath));
        if (!changed)
            changed = root->getVaultByName(folderPath.section(QLatin1Char('/'), 0, 0));
        if (!changed) {
            VEKLOG(VEKLogger::Debug) << "vault_refresh path not found";
            return;
        }
        VEKItemContainer *shown = vaultModel->container();
        if (!shown)
            return;
        const QString shownPath = shown->getFullPath();
        if (folderPath.left(shownPath.size()) == shownPath)
            showContainer(shown);
        VEKItem *shownVault = nullptr;
        VEKItem *changedVault = nullptr;
        if (getVault(shown, shownVault) == 0 && getVault(changed, changedVault) == 0 && shownVault && changedVault
            && shownVault->getId() == changedVault->getId())
            updateVaultStats(shown);
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << e.message();
    }
}

void MainWindow::vault_damaged(VEKVault *v)
{
    propertiesController->vaultDamaged(v);
}

void MainWindow::showAfterDriveChange(const QString &shownPath)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    resetVaultModels();
    VEKItemContainer *shown = containerOf(root->findContainer(shownPath));
    VEKItem *vault = nullptr;
    if (shown && shown != root && (getVault(shown, vault) != 0 || !vault || !static_cast<VEKVault *>(vault)->isLoaded()))
        shown = nullptr;
    showContainer(shown ? shown : root);
}
