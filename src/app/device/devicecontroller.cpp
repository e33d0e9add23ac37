#include "devicecontroller.h"
#include "navigationcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "guiwait.h"
#include "processvalues.h"
#include "propertiescontroller.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "utils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekinputdialog.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veltarologindialog.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

namespace {

// These boxes' buttons carry a space either side, as the window's own do.
QString padded(const QString &text)
{
    return QStringLiteral(" %1 ").arg(text);
}

QString notInTime()
{
    return DeviceController::tr("The drive did not answer in time, so the vault was not opened. Check the drive and try "
                                "again.");
}

void wipe(QString &text)
{
    if (text.isDetached())
        text.fill(QChar(0));
    text = QString();
}

} // namespace

DeviceController::DeviceController(MainWindow *window) : QObject(window), window(window) {}

void DeviceController::startUp(const VeltaroLoginManager::Addresses &addresses, const QStringList &arguments)
{
    VeltaroLoginManager::instance()->configure(addresses, arguments);
    // The drive's derivation, for the backups' keys; no password is asked on the device.
    QString failure;
    if (!window->readPasswordVekKeyMetaData(window->settingsPath, QString(), &failure))
        VEKLOG(VEKLogger::Warning) << "the device's key metadata could not be read";
}

void DeviceController::showVaultPage()
{
    Ui::MainWindowClass *ui = window->ui;
    ui->centralStackedWidget->setCurrentIndex(1);
    ui->actionLock->setEnabled(false);
    ui->actionNew_Folder->setVisible(false);
    ui->actionAdd_Files->setVisible(false);
    // Dragging out (a decrypted copy) stays; nothing may be dropped in.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(ui->treeView),
                                    static_cast<QAbstractItemView *>(ui->listView),
                                    static_cast<QAbstractItemView *>(ui->dirView)}) {
        view->setAcceptDrops(false);
        view->viewport()->setAcceptDrops(false);
    }
}

bool DeviceController::isVaultFolder(const QString &folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    return files.contains(QStringLiteral("keychain.dat")) && files.contains(QStringLiteral("version.dat"));
}

void DeviceController::findLocalVaults()
{
    const QString drive = mountPoint;
    VEKLOG(VEKLogger::Info) << "checking" << drive << "for vaults";
    if (drive.isEmpty())
        return;
    const QDir::Filters folders = QDir::AllDirs | QDir::NoDotAndDotDot;
    const QDir root(drive);
    for (const QString &name : root.entryList(folders, QDir::Unsorted)) {
        const QString folder = root.filePath(name);
        // Two levels deep and no further; links lead off the drive.
        if (QFileInfo(folder).isSymLink())
            continue;
        if (isVaultFolder(folder)) {
            addVaultFromFolder(folder);
            continue;
        }
        const QDir parent(folder);
        for (const QString &inner : parent.entryList(folders, QDir::Unsorted)) {
            const QString innerFolder = parent.filePath(inner);
            if (!QFileInfo(innerFolder).isSymLink() && isVaultFolder(innerFolder))
                addVaultFromFolder(innerFolder);
        }
    }
}

void DeviceController::addVaultFromFolder(const QString &folder)
{
    if (!QFileInfo::exists(folder + QStringLiteral("/keychain.dat"))
        || !QFileInfo::exists(folder + QStringLiteral("/version.dat")))
        return;
    QUuid id;
    QString storedName;
    int cipherId = 0;
    if (VEKFileSystem::getVaultInfo(folder + QStringLiteral("/version.dat"), id, storedName, cipherId) != 0) {
        VEKLOG(VEKLogger::Error) << "cannot read the vault's version file in" << folder;
        return;
    }
    const QString existsText =
        storedName + tr(" - A Vault with the name you specified already exists. Specify a different vault name and try "
                        "again.");
    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (const VEKFileSystemEntry &entry : root->getVaultList()) {
        if (entry.id != id)
            continue;
        if (QDir(folder) != QDir(window->vaultPath))
            window->showMessage(QMessageBox::Information, window->windowTitle(), existsText, {MainWindow::okText()});
        return;
    }

    QString name = storedName;
    if (root->childByName(name)) {
        VEKInputDialog ask(window, window->windowTitle(),
                           name + tr(" - A vault with the same name already exists.\nPlease enter a new name"));
        ask.setObjectName(QStringLiteral("vaultNameDialog"));
        window->prepareDialog(&ask);
        if (ask.exec() != QDialog::Accepted)
            return;
        name = ask.textValue();
        if (name.isEmpty() || root->childByName(name)) {
            window->showMessage(QMessageBox::Information, window->windowTitle(), existsText, {MainWindow::okText()});
            return;
        }
    }

    try {
        // Locked under a placeholder key until the cloud secret opens it.
        VEKVault *vault = root->addVault(name, QFileInfo(folder).absoluteFilePath(), cipherId, VEKKey());
        if (!QFileInfo::exists(folder + QStringLiteral("/vault.ico")))
            Utils::setVaultFolderIcon(folder);
        vault->readVaultVersion();
        vault->setName(name);
        root->addVaultItem(vault);
    } catch (const VEKException &e) {
        window->showMessage(QMessageBox::Warning, window->windowTitle(),
                            tr("Unable to add this Vault. The error is: %1").arg(e.message()), {MainWindow::okText()});
    }
    window->commitContainerChange(root);
    window->showContainer(root);
    window->selectCurrentDirViewItem();
}

void DeviceController::lock()
{
    Ui::MainWindowClass *ui = window->ui;
    window->vaultsOpen = false;
    window->vaultOpenedFromTree = false;
    ui->qSearchLed->setText(QString());
    VeltaroLoginManager::instance()->signOut();
    // The read-only device keeps nothing open: every vault is unloaded through the one stop
    // path, and each key taken from the secret goes with it.
    if (!window->stopWork(false))
        return;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    for (VEKItem *child : root->getChildren()) {
        if (child->isVault() && !static_cast<VEKVault *>(child)->isLoaded())
            static_cast<VEKVault *>(child)->setKey(VEKKey());
    }
    window->navigation()->forgetVaultKey();
    sessionKey() = VEKKey();
    window->resetVaultModels();
    window->showContainer(root);
    ui->actionLock->setEnabled(false);
    ui->actionMoveForward->setEnabled(false);
    ui->actionMoveBack->setEnabled(false);
    window->clearHistory();
}

bool DeviceController::hasOpenVault()
{
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren()) {
        if (child->isVault() && static_cast<VEKVault *>(child)->isLoaded())
            return true;
    }
    return false;
}

std::optional<QString> DeviceController::signInForSecret(QWidget *parent)
{
    VeltaroLoginDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("VeltaroLoginDialog"));
    dialog.setWindowTitle(MainWindow::appTitle() + tr(" - User Login"));
    connect(window, &MainWindow::appLocked, &dialog, &QDialog::reject);
    bool answered = false;
    bool connected = false;
    connect(&dialog, &VeltaroLoginDialog::connectionStatus, &dialog, [&](bool up) {
        answered = true;
        connected = up;
    });
    // A lock or quit meanwhile ends the log-in.
    bool cancelled = false;
    RunningCommand command(window->commands(), tr("Signing in to the cloud account"), [&] {
        cancelled = true;
        dialog.reject();
        // Ends the wait for the connection test too.
        emit dialog.connectionStatus(false);
    });
    dialog.startConnectionTest();
    // The request ends within the network limit; the wait's bound is only a last guard.
    GuiWait wait(tr("Reaching the cloud account"));
    if (wait.forSignal(&dialog, &VeltaroLoginDialog::connectionStatus, [&] { return answered || cancelled; })
            == GuiWait::Result::TimedOut
        || !connected || cancelled) {
        VeltaroLoginManager::instance()->clearCredentials();
        return std::nullopt;
    }
    if (dialog.exec() != QDialog::Accepted || cancelled)
        return std::nullopt;
    return VeltaroLoginManager::instance()->secret();
}

bool DeviceController::askTryAgain()
{
    VEKMessageBox box(QMessageBox::Warning, MainWindow::appTitle(),
                      tr("That is not the correct password for this vault. Do you want to try again?"),
                      QMessageBox::Yes | QMessageBox::No, window);
    box.button(QMessageBox::Yes)->setText(padded(tr("Yes")));
    box.button(QMessageBox::No)->setText(padded(tr("No")));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    window->prepareDialog(&box);
    return box.exec() == QMessageBox::Yes;
}

bool DeviceController::unlockForOpening(VEKVault *vault)
{
    return unlockWithCloud(vault, Purpose::Opening);
}

bool DeviceController::unlockForProperties(VEKVault *vault)
{
    return unlockWithCloud(vault, Purpose::Properties);
}

// The vault key's upgrade and unwrapping with the signed-in secret, on the pool. The tasks own
// copies of what they read: one that outlives its wait reaches nothing of this frame. Empty
// when it failed (told where there is something to tell).
std::optional<DeviceController::Unwrapped> DeviceController::unwrapWithSecret(const QString &folder,
                                                                             const QString &index,
                                                                             const QString &secret)
{
    const std::optional<std::pair<bool, bool>> updated =
        GuiWait::onPool(tr("Checking the vault key..."), [folder, secret] {
            bool upgraded = false;
            const bool done = VEKKey::updateVEKKeyEncryption(folder, secret, &upgraded, false);
            return std::make_pair(done, upgraded);
        });
    if (!updated) {
        window->showMessage(QMessageBox::Warning, window->windowTitle(), notInTime(), {MainWindow::okText()});
        return std::nullopt;
    }
    if (!updated->first) {
        VEKLOG(VEKLogger::Error) << "unable to update vault key";
        return std::nullopt;
    }
    if (updated->second)
        window->showVaultUpgradedMessage();
    QByteArray salt;
    int iterations = VEKKey::DefaultIterations;
    if (!VEKKey::getVEKKeyMetaData(folder, salt, iterations)) {
        VEKLOG(VEKLogger::Error) << "unable to get key meta data";
        return std::nullopt;
    }
    VEKKey wrapped = VEKKey::fromMaterial(QByteArray());
    if (VEKKeyChain(folder + QStringLiteral("/keychain.dat")).getKey(QString(), &wrapped) != 0) {
        VEKLOG(VEKLogger::Error) << "unable to get key";
        return std::nullopt;
    }
    const bool hasIndex = QFileInfo::exists(index);
    const std::optional<Unwrapped> unwrapped =
        GuiWait::onPool(tr("Checking the vault key..."), [secret, iterations, salt, wrapped, index, hasIndex] {
            const VEKKey passwordKey(secret, iterations, salt, true);
            VEKKey vaultKey = wrapped;
            vaultKey.decryptKey(passwordKey);
            // Without an index nothing can tell a right key from a wrong one.
            const int check = hasIndex ? VEKCrypto::checkFileKey(index, vaultKey) : -1;
            return Unwrapped{passwordKey, vaultKey, check, hasIndex};
        });
    if (!unwrapped)
        window->showMessage(QMessageBox::Warning, window->windowTitle(), notInTime(), {MainWindow::okText()});
    return unwrapped;
}

bool DeviceController::unlockWithCloud(VEKVault *vault, Purpose purpose)
{
    const QUuid id = vault->getId();
    const QString folder = vault->getPhysicalPath();
    const QString index = vault->indexFilePath();
    for (;;) {
        std::optional<QString> signedIn = signInForSecret(window);
        if (!signedIn)
            return false;
        QString secret = *signedIn;
        if (secret.isEmpty()) {
            window->showMessage(QMessageBox::Warning, window->windowTitle(), tr("Please try again"),
                                {MainWindow::okText()});
            return false;
        }
        window->createdPassword = secret;
        const std::optional<Unwrapped> unwrapped = unwrapWithSecret(folder, index, secret);
        wipe(secret);
        wipe(window->createdPassword);
        if (!unwrapped)
            return false;
        const Unwrapped &result = *unwrapped;

        vault = window->vaultWithId(id);
        if (!vault)
            return false;
        if (result.check == 4) {
            if (askTryAgain())
                continue;
            return false;
        }
        if (purpose == Purpose::Properties) {
            if (!result.hasIndex || result.check == 0)
                vault->setKey(result.vaultKey);
            return true;
        }
        if (!result.hasIndex) {
            vault->setKey(result.vaultKey);
            if (!window->propertiesController->offerRepair(vault))
                return false;
            vault = window->vaultWithId(id);
            if (!vault)
                return false;
        } else if (result.check != 0) {
            return false;
        }
        vault->setKey(result.vaultKey);
        window->ui->actionLock->setEnabled(true);
        // The device's session key is the secret's, for the backups of this vault.
        sessionKey() = result.passwordKey;
        return true;
    }
}
