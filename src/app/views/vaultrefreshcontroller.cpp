#include "vaultrefreshcontroller.h"

#include "mainwindow.h"
#include "propertiescontroller.h"
#include "ui_mainwindow.h"

#include "guiwait.h"
#include "mounttable.h"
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
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

const char dialogFolderProperty[] = "lockoraDialogFolder";

bool onMountPoint(const QString &path, const QString &mountPoint)
{
    if (path.isEmpty() || mountPoint.isEmpty())
        return false;
    if (mountPoint == QLatin1String("/"))
        return false; // the system's root is never removed
    return path == mountPoint || path.startsWith(mountPoint + QLatin1Char('/'));
}

} // namespace

VaultRefreshController::VaultRefreshController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

void VaultRefreshController::holdDriveEvents(bool hold)
{
    if (hold) {
        ++m_driveEventHolds;
        return;
    }
    if (--m_driveEventHolds > 0 || (m_heldArrivals.isEmpty() && m_heldRemovals.isEmpty()))
        return;
    // Handled after the wait has returned to its caller, not inside its last step.
    QTimer::singleShot(0, this, [this] {
        if (m_driveEventHolds > 0 || (m_heldArrivals.isEmpty() && m_heldRemovals.isEmpty()))
            return;
        const QStringList arrived = std::exchange(m_heldArrivals, {});
        const QStringList removed = std::exchange(m_heldRemovals, {});
        drivesChanged(arrived, removed);
    });
}

void VaultRefreshController::drivesChanged(const QStringList &arrived, const QStringList &removed)
{
    // A window that is closing has saved and unloaded its vaults, or is about to: a drive
    // event, also one held during the work the close waited for, must neither open a vault
    // again nor show the window.
    if (m_window->windowClosing || m_window->terminationRequested) {
        if (!arrived.isEmpty() || !removed.isEmpty() || !m_heldArrivals.isEmpty() || !m_heldRemovals.isEmpty())
            VEKLOG(VEKLogger::Debug) << "drive events left alone: the window closes";
        m_heldArrivals.clear();
        m_heldRemovals.clear();
        return;
    }
    if (m_driveEventHolds > 0) {
        VEKLOG(VEKLogger::Debug) << "drive events held until the running work has ended";
        m_heldArrivals += arrived;
        m_heldRemovals += removed;
        return;
    }
    if (!arrived.isEmpty())
        VEKLOG(VEKLogger::Debug) << "device arrival event" << arrived;
    if (!removed.isEmpty())
        VEKLOG(VEKLogger::Debug) << "device removed event" << removed;
    VEKStickManager::update();
    if (refreshVaults() != 0 || m_ownDriveGone)
        return;

    if (!removed.isEmpty())
        closeDialogsOnDrives(removed);
    restoreMinimized();
}

void VaultRefreshController::setDialogFolder(QDialog *dialog, const QString &folder)
{
    // Resolved while it is there: once its drive has gone, links no longer lead to it.
    dialog->setProperty(dialogFolderProperty, folder.isEmpty() ? QString() : MountTable::physicalPath(folder));
}

void VaultRefreshController::closeDialogsOnDrives(const QStringList &removed)
{
    QList<QPointer<QDialog>> gone;
    for (QDialog *dialog : m_window->findChildren<QDialog *>()) {
        QStringList folders{dialog->property(dialogFolderProperty).toString()};
        if (auto *files = qobject_cast<QFileDialog *>(dialog))
            folders << files->directory().absolutePath();
        for (const QString &mountPoint : removed) {
            if (std::any_of(folders.cbegin(), folders.cend(),
                            [&mountPoint](const QString &folder) { return onMountPoint(folder, mountPoint); })) {
                gone << dialog;
                break;
            }
        }
    }
    // A dialog's own dialogs come after it in the list: they close first.
    for (auto it = gone.crbegin(); it != gone.crend(); ++it) {
        if (*it && (*it)->isVisible()) {
            VEKLOG(VEKLogger::Debug) << "closing a dialog whose drive went:" << (*it)->objectName();
            (*it)->reject();
        }
    }
}

void VaultRefreshController::restoreMinimized()
{
    if (m_window->isMinimized())
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
}

// A store of an opened file holds its vault's items: a vault that lost its drive goes once the
// store has ended (bounded, shown); the vault again by id, or null.
VEKVault *VaultRefreshController::afterStores(VEKVault *gone)
{
    if (!m_window->fileWatcher->storesPending())
        return gone;
    const QString name = gone->getName();
    const QUuid id = gone->getId();
    GuiWait wait(tr("Storing the opened files in their vaults..."), MainWindow::StopBound);
    if (wait.until([this] { return !m_window->fileWatcher->storesPending(); }) == GuiWait::Result::TimedOut) {
        VEKLOG(VEKLogger::Warning) << "a store did not end in time; the vault stays loaded";
        VEKMessageBox::show(m_window, QMessageBox::Warning, m_window->windowTitle(),
                            tr("The vault “%1” stays open: an opened file is still being stored in it.")
                                .arg(name));
        return nullptr;
    }
    VEKVault *again = m_window->vaultWithId(id);
    return again && again->isLoaded() ? again : nullptr;
}

// Loads the vault whose drive came and unloads the one whose drive went: true when the tree
// changed.
bool VaultRefreshController::followDrive(VEKVault *vault, const VEKFileSystemEntry &entry)
{
    bool changed = false;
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
            m_window->openVault(vault);
            changed = true;
        } else if (vault->isLoaded() && !attached) {
            VEKLOG(VEKLogger::Debug) << "unload the vault on this flash drive";
            if (VEKVault *gone = afterStores(vault)) {
                m_window->unloadVault(gone);
                changed = true;
            }
        }
        break;
    }
    case VEKFileSystemEntry::NetworkPath:
        if (!vault->isLoaded() && vault->exists()) {
            VEKLOG(VEKLogger::Debug) << "load the vault on this network drive";
            m_window->openVault(vault);
            changed = true;
        } else if (vault->isLoaded() && !vault->exists()) {
            VEKLOG(VEKLogger::Debug) << "unload the vault on this network drive";
            if (VEKVault *gone = afterStores(vault)) {
                m_window->unloadVault(gone);
                changed = true;
            }
        }
        break;
    default:
        break;
    }
    return changed;
}

int VaultRefreshController::refreshVaults()
{
    // The lock file keeps the settings folder for as long as the program runs from the drive.
    if (!QFileInfo(m_window->settingsPath).isDir()) {
        if (m_ownDriveGone)
            return 0;
        m_ownDriveGone = true;
        VEKLOG(VEKLogger::Debug) << "close the app";
        VEKMessageBox::show(m_window, QMessageBox::Information, MainWindow::appTitle(),
                            tr("%1 cannot continue because the USB drive used has been removed. Click OK to "
                               "exit %1")
                                .arg(MainWindow::appTitle()));
        m_window->close();
        if (m_window->exitHandler)
            m_window->exitHandler(0);
        else
            QCoreApplication::exit(0);
        return 0;
    }
    if (!m_window->vaultsOpen)
        return 0;

    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        const VEKFileSystemEntryList entries = root->getVaultList();
        // The views come back to what they showed, by path, when it is still there.
        const QString shownPath = m_window->vaultModel->container() ? m_window->vaultModel->container()->getFullPath() : QString();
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
            if (followDrive(vault, entry))
                changedTree = true;
            // A vault handled above may have gone while its load was awaited.
            if (!m_window->vaultsOpen)
                return 0;
        }
        if (changedTree)
            showAfterDriveChange(shownPath);
    } catch (const VEKException &e) {
        VEKMessageBox::show(m_window, QMessageBox::Warning, m_window->windowTitle(), e.message());
    }
    return 0;
}

void VaultRefreshController::vaultRefresh(QString folderPath)
{
    try {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        VEKItemContainer *changed = MainWindow::containerOf(root->findContainer(folderPath));
        if (!changed)
            changed = root->getVaultByName(folderPath.section(QLatin1Char('/'), 0, 0));
        if (!changed) {
            VEKLOG(VEKLogger::Debug) << "vault_refresh path not found";
            return;
        }
        VEKItemContainer *shown = m_window->vaultModel->container();
        if (!shown)
            return;
        const QString shownPath = shown->getFullPath();
        if (folderPath.left(shownPath.size()) == shownPath)
            m_window->showContainer(shown);
        VEKItem *shownVault = nullptr;
        VEKItem *changedVault = nullptr;
        if (getVault(shown, shownVault) == 0 && getVault(changed, changedVault) == 0 && shownVault && changedVault
            && shownVault->getId() == changedVault->getId())
            m_window->updateVaultStats(shown);
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Error) << e.message();
    }
}

void VaultRefreshController::showAfterDriveChange(const QString &shownPath)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    m_window->resetVaultModels();
    VEKItemContainer *shown = MainWindow::containerOf(root->findContainer(shownPath));
    VEKItem *vault = nullptr;
    if (shown && shown != root && (getVault(shown, vault) != 0 || !vault || !static_cast<VEKVault *>(vault)->isLoaded()))
        shown = nullptr;
    m_window->showContainer(shown ? shown : root);
}
