#include "newdrivecontroller.h"

#include "mainwindow.h"
#include "newdevicewizard.h"
#include "newdrivedownload.h"
#include "processvalues.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "vekfilesystem.h"
#include "vekfilesystementrylist.h"
#include "veklogger.h"

#include <memory>

namespace {

QString settingsFolder()
{
    return programDriveRoot + QStringLiteral("Lockora Settings");
}

} // namespace

NewDriveController::NewDriveController(MainWindow *window, const Services &services)
    : QObject(window)
    , window(window)
    , services(services)
{
}

bool NewDriveController::run()
{
    // The new stick opens with this drive's password: without an unlock there is none.
    if (running || window->isLocked() || !sessionKeySet() || window->getTempPath().isEmpty()) {
        VEKLOG(VEKLogger::Info) << "new drive wizard not started: the drive is not unlocked";
        return false;
    }
    running = true;
    MainWindow::IdleGuard idle(window);

    NewDeviceWizard::Services wizardServices;
    wizardServices.ownDriveRoot = mountPoint;
    wizardServices.settingsFolder = settingsFolder();
    wizardServices.linuxProgram = services.programFile;
    wizardServices.saveRunningList = [this] { return saveRunningList(); };
    std::unique_ptr<NewDeviceWizard> wizard = std::make_unique<NewDeviceWizard>(wizardServices, window);
    wizard->setDownloadServer(services.downloadServer);
    auto *download = new NewDriveDownload(wizard.get(), window->getTempPath(), services.signingKey);
    if (timeout > 0)
        download->setTransferTimeout(timeout);
    connect(window, &MainWindow::appLocked, wizard.get(), &QDialog::reject);
    connect(wizard.get(), &NewDeviceWizard::finished, window, &MainWindow::startTimeOut);

    {
        // The wizard closes only once its copy or set-up stopped and was taken back.
        NewDeviceWizard *shown = wizard.get();
        RunningCommand command(window->commands(), tr("Setting up a new flash drive"), [shown] { shown->reject(); });
        wizard->exec();
    }
    // Closed on its done page by any means, the new vault is in the tree.
    const bool setUp = wizard->isSetUp();
    wizard.reset();
    running = false;
    if (!setUp)
        return false;
    window->showContainer(VEKFileSystem::getInstance());
    return true;
}

bool NewDriveController::saveRunningList()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    window->commitContainerChange(root);
    // The commit shows its own failure; the wizard needs to know it too.
    VEKFileSystemEntryList stored;
    const QString listPath = settingsFolder() + QStringLiteral("/filesystem.dat");
    if (stored.readFromFile(listPath, sessionKey()) != 0) {
        VEKLOG(VEKLogger::Error) << "the vault list cannot be read back from" << listPath;
        return false;
    }
    return stored == VEKFileSystemEntryList(root->getVaultList());
}
