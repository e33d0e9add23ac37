#include "unlockcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "devicecontroller.h"
#include "fileutils.h"
#include "guiwait.h"
#include "processvalues.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "uniqueusbvaultname.h"
#include "utils.h"
#include "vaultrestore.h"
#include "vekclocktimer.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekkeychain.h"
#include "vekkeyfilechange.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "vekpasswordchange.h"
#include "veksettings.h"
#include "vekstickmanager.h"
#include "vekstoredfile.h"
#include "vekvault.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QtConcurrent>

using Hollin::FileUtils;

namespace {

QString filePath(const QString &folder, const char *name)
{
    return folder + QLatin1Char('/') + QLatin1String(name);
}

// The login block cannot be closed or escaped: it ends when its minute is over.
class KeepOpen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    }
};

bool sameContent(const QString &a, const QString &b)
{
    VEKStoredFile first(a);
    VEKStoredFile second(b);
    return first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly) && first.readAll() == second.readAll();
}

} // namespace

UnlockController::UnlockController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

void UnlockController::submit()
{
    MainWindow &w = *m_window;
    // The field keeps its keys while the vault page shows; only the login page unlocks.
    if (m_running || !w.isLocked())
        return;
    // A lock asked for meanwhile follows the unlock, never lands in its middle.
    const RunningCommand running(*w.runningCommands, tr("Unlocking"), [] {});
    QLineEdit *field = w.ui->ledPassword;
    const QString password = field->text();
    w.setCursor(Qt::WaitCursor);
    const int result = unlock(password);
    if (result == 0) {
        showUnlocked();
    } else if (result == 1) {
        VEKLOG(VEKLogger::Info) << "Incorrect password entered";
        w.showMessage(QMessageBox::Warning, w.windowTitle(), tr("Your password is not correct. Please try again."),
                      {MainWindow::okText()});
        if (++w.loginAttempts >= 10)
            runLoginBlock();
        field->setFocus();
    }
    field->clear();
    w.setCursor(Qt::ArrowCursor);
}

void UnlockController::showUnlocked()
{
    MainWindow &w = *m_window;
    Ui::MainWindowClass *ui = w.ui;
    if (!w.doNotShowHowTo)
        w.showHowTo();
    ui->actionDetails->setEnabled(true);
    ui->actionList->setEnabled(true);
    ui->actionThumbnail->setEnabled(true);
    ui->qSearchLed->setEnabled(true);
    rebuildToolsMenu();
    ui->centralStackedWidget->setCurrentIndex(1);
    w.idleTimer->setInterval(w.MinuteOfTimeOut * 60000);
    w.on_actionThumbnail_triggered();
    ui->actionDetails->setChecked(true);
    ui->actionThumbnail->setChecked(false);
    w.setWindowTitle(MainWindow::appTitle());
    VEKLOG(VEKLogger::Info) << "Logon succesful.";
    w.setLockVisible(true);
    w.resetVaultModels();
    w.showContainer(VEKFileSystem::getInstance());
    w.searchIndexBuilt = false;
    // The first vault's page in a turn of its own: the window paints in between, and a vault
    // of many folders does not hold it up for a frame and more.
    QTimer::singleShot(0, this, &UnlockController::showFirstVault);
}

void UnlockController::showFirstVault()
{
    MainWindow &w = *m_window;
    if (w.isLocked())
        return;
    w.checkPasswordAge();
    if (w.isLocked())
        return;
    w.showAddFileScreen();
    w.ui->qSearchLed->setFocus();
    w.startTimeOut();
}

void UnlockController::rebuildToolsMenu()
{
    Ui::MainWindowClass *ui = m_window->ui;
    QMenu *menu = ui->menuTool;
    for (QAction *action : {ui->actionChange_Password, ui->actionBackupAllVault, ui->actionRestore_Vault,
                            ui->actionOptions})
        menu->removeAction(action);
    qDeleteAll(m_toolMenuSeparators);
    m_toolMenuSeparators.clear();
    m_toolMenuSeparators << menu->addSeparator();
    if (!m_window->pellmorDevice)
        menu->addAction(ui->actionChange_Password);
    menu->addAction(ui->actionBackupAllVault);
    menu->addAction(ui->actionRestore_Vault);
    m_toolMenuSeparators << menu->addSeparator();
    menu->addAction(ui->actionOptions);
}

void UnlockController::runLoginBlock()
{
    MainWindow &w = *m_window;
    w.holdDriveEvents(true);
    const auto release = qScopeGuard([&w] { w.holdDriveEvents(false); });
    const RunningCommand running(*w.runningCommands, tr("Blocking the login"), [] {});
    QProgressDialog block(&w, Qt::FramelessWindowHint);
    block.setObjectName(QStringLiteral("loginBlockDialog"));
    block.setWindowModality(Qt::WindowModal);
    block.setCancelButton(nullptr);
    block.setRange(0, 100);
    block.setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:0.5, x2:1, y2:0.5, stop:0 rgba(239, 239, 239, "
        "255), stop:1 rgba(254, 254, 254, 255)); color:black; font: bold"));
    const QString text = tr("You have exceeded the maximum (10) login attempts. You must wait 1 minute before "
                            "trying to login again.");
    auto *label = new QLabel(text, &block);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 60);
    block.setLabel(label);
    block.adjustSize();
    KeepOpen keepOpen;
    block.installEventFilter(&keepOpen);
    block.setValue(0);
    block.show();

    // 100 steps of 600 ms on the program's clock.
    QEventLoop loop;
    VEKClockTimer step;
    step.setInterval(600);
    int done = 0;
    connect(&step, &VEKClockTimer::timeout, &loop, [&] {
        if (++done < 100)
            block.setValue(done);
        else
            loop.quit();
    });
    step.start();
    loop.exec();
    step.stop();
    block.setValue(100);
    w.loginAttempts = 0;
}

void UnlockController::showVaultUpgradedMessage()
{
    VEKMessageBox::show(m_window, QMessageBox::Information, MainWindow::appTitle(),
                        tr("Your Vault has been upgraded to a new format with improved security. It can only be "
                           "opened with this or future versions of %1. If you use this Vault on other devices, "
                           "they must run the latest version of %1 or the companion mobile apps.")
                            .arg(QStringLiteral("Lockora")));
}

bool UnlockController::backUpKeyFiles(const QString &vaultFolder, bool withSettings)
{
    QUuid id;
    if (VEKKey::hasVEKKeyMetaData(vaultFolder) || VEKVault::readVaultID(vaultFolder, id) != 0)
        return true;
    const QString base = backupPath + QStringLiteral("/upgrade_pbkdf2/") + id.toString();
    // A file that is not there has nothing to lose; one that is there must be copied.
    const auto copyAll = [&](const QString &from, const QString &to, const QStringList &names) {
        QString failed = FileUtils::mkpath(to) ? QString() : to;
        for (const QString &name : names) {
            const QString source = from + QLatin1Char('/') + name;
            if (failed.isEmpty() && QFileInfo::exists(source)
                && !FileUtils::copyFile(source, to + QLatin1Char('/') + name))
                failed = to + QLatin1Char('/') + name;
        }
        if (failed.isEmpty())
            return true;
        VEKMessageBox::show(m_window, QMessageBox::Warning, MainWindow::appTitle(),
                            tr("The key files could not be copied to %1 before their upgrade. Nothing was changed.")
                                .arg(QDir::toNativeSeparators(failed)));
        return false;
    };
    VEKLOG(VEKLogger::Info) << "create backup of key files in vault folder" << vaultFolder;
    if (!copyAll(vaultFolder, base + QStringLiteral("/Vault"), {QStringLiteral("keychain.dat"), QStringLiteral("index.dat")}))
        return false;
    if (!withSettings)
        return true;
    VEKLOG(VEKLogger::Info) << "create backup of key files in settings folder" << m_window->settingsPath;
    return copyAll(m_window->settingsPath, base + QStringLiteral("/Settings"),
                   {QStringLiteral("filesystem.dat"), QStringLiteral("keychain.dat")});
}

std::optional<VEKKey> UnlockController::deriveKey(const QString &password)
{
    // Copies only: a derivation that outlives its wait reaches nothing of the caller, and the
    // key it makes is wiped with its future.
    return GuiWait::onPool(tr("Checking the password..."),
                           [password, iterations = keyIterations, salt = keySalt] {
                               return VEKKey(password, iterations, salt, true);
                           });
}

QString UnlockController::notInTime()
{
    return tr("The drive did not answer in time, so the vaults were not opened. Check the drive and try again.");
}

bool UnlockController::waitForKeyFilesChange()
{
    if (m_keyFilesChange.isFinished())
        return true;
    VEKLOG(VEKLogger::Info) << "waiting for the earlier change of the key files";
    GuiWait wait(m_keyFilesChangeWhat);
    return wait.forFuture(m_keyFilesChange) == GuiWait::Result::Finished;
}

template<class Task>
std::optional<std::invoke_result_t<Task>> UnlockController::changeKeyFiles(const QString &what, Task task)
{
    if (!waitForKeyFilesChange())
        return std::nullopt;
    const QFuture<std::invoke_result_t<Task>> future = QtConcurrent::run(QThreadPool::globalInstance(), std::move(task));
    m_keyFilesChange = future;
    m_keyFilesChangeWhat = what;
    GuiWait wait(what);
    if (wait.forFuture(future) == GuiWait::Result::TimedOut) {
        // The task holds only copies and goes on; quitting waits for it as for other work.
        m_window->runningCommands->adopt(what, future);
        return std::nullopt;
    }
    return future.result();
}

bool UnlockController::readKeyMetaData(const QString &folder, const QString &password, QString *failure)
{
    const auto fail = [&](const QString &text) {
        if (failure)
            *failure = text;
        return false;
    };
    if (!keySalt.isEmpty())
        return true;

    // Reads vekkey.dat, or makes it for a drive that has no vault list yet.
    const auto loadMetaData = [&](const QString &failureText) {
        QByteArray salt;
        int iterations = 0;
        if (!VEKKey::getVEKKeyMetaData(folder, salt, iterations))
            return fail(failureText.arg(QDir::toNativeSeparators(filePath(folder, "vekkey.dat"))));
        keySalt = salt;
        keyIterations = iterations;
        return true;
    };
    if (VEKKey::hasVEKKeyMetaData(folder)) {
        VEKLOG(VEKLogger::Info) << "encryption type is already updated";
        return loadMetaData(tr("The key file %1 cannot be read."));
    }
    const QString listPath = filePath(folder, "filesystem.dat");
    if (!QFileInfo::exists(listPath)) {
        VEKLOG(VEKLogger::Info) << "new created vault, create vekkey file";
        return loadMetaData(tr("The key file %1 cannot be written."));
    }

    // A vault list of the older derivation: converted with the password that opens it, the
    // list and the new vekkey.dat together.
    struct Upgrade
    {
        VEKPasswordChange::Outcome outcome;
        QByteArray salt;
        int iterations = 0;
    };
    // The task owns copies of what it reads and returns what it makes: one that outlives its
    // wait reaches nothing of this frame.
    const std::optional<Upgrade> upgrade =
        changeKeyFiles(tr("Converting the vault list..."), [folder = QString(folder), password = QString(password)] {
            Upgrade made;
            made.outcome = VEKPasswordChange::upgradeDriveList(folder, password, made.salt, made.iterations);
            return made;
        });
    if (!upgrade)
        return fail(notInTime());
    const VEKPasswordChange::Outcome &outcome = upgrade->outcome;
    switch (outcome.result) {
    case VEKPasswordChange::Changed:
        keySalt = upgrade->salt;
        keyIterations = upgrade->iterations;
        return true;
    case VEKPasswordChange::WrongPassword:
        VEKLOG(VEKLogger::Warning) << "inserted password is wrong";
        return false;
    case VEKPasswordChange::Unreadable:
        return fail(tr("Failure reading the filesystems file (err=%1)").arg(outcome.code));
    default:
        VEKLOG(VEKLogger::Warning) << "Update filesystem.dat cannot open";
        return fail((outcome.file.endsWith(QLatin1String("vekkey.dat")) ? tr("The key file %1 cannot be written.")
                                                                         : tr("The vault list %1 cannot be written."))
                        .arg(QDir::toNativeSeparators(outcome.file)));
    }
}

int UnlockController::upgradeDriveVault(const QString &password)
{
    MainWindow &w = *m_window;
    const QString vaultPath = w.vaultPath;
    if (!QFileInfo(vaultPath).isDir())
        return 0;
    const QString settingsMeta = filePath(w.settingsPath, "vekkey.dat");
    const QString vaultMeta = filePath(vaultPath, "vekkey.dat");
    if (VEKKey::hasVEKKeyMetaData(vaultPath)) {
        // The drive's vault carries the drive's derivation.
        if (!sameContent(settingsMeta, vaultMeta) && !FileUtils::copyFile(settingsMeta, vaultMeta))
            VEKLOG(VEKLogger::Error) << "cannot copy the key file" << settingsMeta << "to" << vaultMeta;
        return 0;
    }
    // A key derivation and synced writes: on the pool, while the window keeps drawing.
    const std::optional<std::pair<int, bool>> done = changeKeyFiles(
        tr("Upgrading the vault's key..."), [folder = vaultPath, password, salt = keySalt, iterations = keyIterations] {
            bool upgraded = false;
            const int result = VEKKey::upgradeKeyChain(folder, password, &upgraded, true, salt, iterations);
            return std::make_pair(result, upgraded);
        });
    if (!done) {
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), notInTime());
        return 2;
    }
    const auto [result, upgraded] = *done;
    if (result == VEKKey::UpgradeOk) {
        if (upgraded)
            showVaultUpgradedMessage();
        return 0;
    }
    VEKLOG(VEKLogger::Error) << "unable to update vault key";
    if (result == VEKKey::UpgradeWrongPassword)
        return 1;
    static const char *const reasons[] = {"", "", QT_TR_NOOP("unable to get key"), QT_TR_NOOP("the index file cannot be read"),
                                          QT_TR_NOOP("unable to get key meta data"), QT_TR_NOOP("unable to set key")};
    VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(),
                        tr("The key of the vault in %1 could not be upgraded (%2). Nothing was changed.")
                            .arg(QDir::toNativeSeparators(vaultPath), tr(reasons[result])));
    return 2;
}

void UnlockController::renameEarlierVaultFolder(const QString &password)
{
    MainWindow &w = *m_window;
    const QString oldName = QStringLiteral("VeltaroKeepwell Vault");
    const QString newName = QStringLiteral("Lockora Vault");
    QDir drive(programDriveRoot);
    if (drive.exists(newName) || !(w.settingsFolderRenamed || drive.exists(oldName)))
        return;
    if (!drive.rename(oldName, newName))
        return;
    VEKLOG(VEKLogger::Debug) << "Rename old vault folder.";
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString listPath = filePath(w.settingsPath, "filesystem.dat");
    if (root->readVaultFile(listPath, sessionKey()) == 0) {
        VEKFileSystemEntryList &list = root->getVaultList();
        VEKLOG(VEKLogger::Debug) << "Vault list size " << list.size();
        if (!list.isEmpty()) {
            list.first().path = newName;
            VEKLOG(VEKLogger::Debug) << "Rename old vault folder to: " << newName;
            if (root->saveToFile(listPath, sessionKey()) != 0)
                VEKLOG(VEKLogger::Error) << "error saving vault list";
        }
    }
    w.vaultPath = programDriveRoot + newName;
    w.settingsFolderRenamed = false;
    upgradeDriveVault(password);
}

bool UnlockController::recoverKeyFiles()
{
    MainWindow &w = *m_window;
    // An earlier upgrade still running in the background changes these files itself.
    if (!waitForKeyFilesChange()) {
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), notInTime());
        return false;
    }
    // A password change or key upgrade cut short is finished or undone before a key is read.
    for (const QString &folder : {w.settingsPath, w.vaultPath}) {
        QString pending;
        if (VEKKeyFileChange::recover(folder, &pending) == VEKKeyFileChange::Failed) {
            VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(),
                                tr("An interrupted change of the key files cannot be completed: %1 cannot be "
                                   "written or read. Nothing else was changed.")
                                    .arg(QDir::toNativeSeparators(pending)));
            return false;
        }
    }
    return true;
}

int UnlockController::checkPassword(const QString &password, std::optional<VEKKey> &key)
{
    MainWindow &w = *m_window;
    QString failure;
    if (!readKeyMetaData(w.settingsPath, password, &failure)) {
        if (failure.isEmpty())
            return 1;
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), failure);
        return 2;
    }
    // The password is checked on the vault list before anything on the drive changes.
    key = deriveKey(password);
    if (!key) {
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), notInTime());
        return 2;
    }
    const int check = VEKCrypto::checkFileKey(filePath(w.settingsPath, "filesystem.dat"), *key);
    if (check == 4)
        return 1;
    if (check != 0) {
        VEKLOG(VEKLogger::Error) << "Failure reading the filesystems file during password check. Error=" << check;
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(),
                            tr("Failure reading the filesystems file (err=%1)").arg(check));
        return 2;
    }
    return 0;
}

int UnlockController::unlock(const QString &password)
{
    MainWindow &w = *m_window;
    m_running = true;
    w.failedVaultLoads.clear();
    // Drive events and a lock wait for the whole unlock, not only for its waits.
    w.holdDriveEvents(true);
    const auto release = qScopeGuard([&w] { w.holdDriveEvents(false); });
    const RunningCommand running(*w.runningCommands, tr("Unlocking"), [] {});
    w.setEnabled(false);
    const auto done = qScopeGuard([this, &w] {
        w.setEnabled(true);
        m_running = false;
    });

    try {
        if (!recoverKeyFiles() || !backUpKeyFiles(w.vaultPath, true))
            return 2;
        std::optional<VEKKey> passwordKey;
        if (const int checked = checkPassword(password, passwordKey); checked != 0)
            return checked;
        if (const int upgrade = upgradeDriveVault(password); upgrade != 0)
            return upgrade;
        sessionKey() = *passwordKey;
        markSessionKeySet();

        renameEarlierVaultFolder(password);

        VEKFileSystem *root = VEKFileSystem::getInstance();
        if (root->getItemCount() == 0) {
            const int read = root->loadVaultList(filePath(w.settingsPath, "filesystem.dat"), sessionKey());
            if (read != 0) {
                VEKLOG(VEKLogger::Error) << "Failure reading the filesystems file during loading. Error=" << read;
                VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(),
                                    tr("Failure reading the filesystems file (err=%1)").arg(read));
                return 0;
            }
        }
        if (!settleRestores())
            return 2;
        w.vaultsOpen = true;

        VEKSettings *settings = VEKSettings::getInstance();
        if (settings->value(QStringLiteral("Language")).toString() != currentLanguage) {
            VEKLOG(VEKLogger::Debug) << "writing new language selection to settings file";
            settings->setValue(QStringLiteral("Language"), currentLanguage);
            if (settings->isChanged() && settings->write() != 0)
                VEKLOG(VEKLogger::Error) << "cannot write settings" << w.settingFilePath;
        }
        return openVaults();
    } catch (const VEKException &e) {
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), e.message());
        return 2;
    }
}

bool UnlockController::settleRestores()
{
    MainWindow &w = *m_window;
    QHash<QString, QString> names;
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren()) {
        auto *vault = qobject_cast<VEKVault *>(child);
        // A vault still loaded after a lock whose save failed keeps its folder as it is.
        if (vault && !vault->isLoaded())
            names.insert(QDir::cleanPath(QFileInfo(vault->getPhysicalPath()).absoluteFilePath()), vault->getName());
    }
    if (names.isEmpty())
        return true;
    const QFuture<QVector<VaultRestore::Outcome>> settling = VaultRestore::settleClosed(names.keys());
    GuiWait wait(tr("Settling an earlier restore"));
    if (wait.forFuture(settling) == GuiWait::Result::TimedOut) {
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), notInTime());
        return false;
    }
    QStringList told;
    for (const VaultRestore::Outcome &outcome : settling.result()) {
        const QString name = names.value(outcome.vaultFolder, QDir::toNativeSeparators(outcome.vaultFolder));
        if (outcome.settlement == VaultRestore::PutBack)
            told << tr("“%1”: a restore that was cut short was undone. The vault is as it was before that restore.")
                        .arg(name);
        else if (outcome.settlement == VaultRestore::Unresolved)
            told << tr("“%1”: an earlier restore did not finish and is left as it is. The vault's earlier content "
                       "lies in %2.")
                        .arg(name, QDir::toNativeSeparators(outcome.left));
    }
    if (!told.isEmpty())
        VEKMessageBox::show(&w, QMessageBox::Information, w.windowTitle(), told.join(QStringLiteral("\n\n")));
    return true;
}

int UnlockController::openVaults()
{
    MainWindow &w = *m_window;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    // Vaults are held by name across the waits: a vault handled earlier may go meanwhile.
    QStringList names;
    for (VEKItem *child : root->getChildren())
        names << child->getName();
    for (const QString &name : names) {
        auto *vault = root->getVaultByName(name);
        if (!vault)
            continue;
        try {
            if (!vault->exists()) {
                if (!isOwnDriveVault(vault))
                    continue;
                const int recreated = recreateDriveVault(vault);
                if (recreated == 2)
                    return 2;
                if (recreated < 0)
                    return 0;
                continue;
            }
            if (vault->className() == VEKItem::VaultClass) {
                Utils::setVaultFolderIcon(vault->getPhysicalPath());
                openVault(vault);
            }
        } catch (const VEKException &e) {
            VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), e.message());
        }
    }
    return 0;
}

bool UnlockController::openVault(VEKVault *vault)
{
    MainWindow &w = *m_window;
    if (vault->isLoaded()) {
        // Still loaded after a lock whose save failed: its changes are only in memory.
        w.followLoadedVault(vault);
        return true;
    }
    const QString name = vault->getName();
    vault->readVaultVersion();
    const QUuid id = vault->getId();
    const int result = w.loadVaultOnPool(vault);
    vault = w.vaultWithId(id);
    if (!vault)
        return false;
    if (result != 0) {
        w.failedVaultLoads.append(id);
        VEKLOG(VEKLogger::Error) << "cannot load the index of the vault" << id << "result" << result;
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(),
                            QStringLiteral("%1: %2").arg(name, VEKException::messageFor(result)));
        return false;
    }
    vault->startHeartbeat();
    VEKLOG(VEKLogger::Info) << "Index file read succesful";
    w.followLoadedVault(vault);
    return true;
}

void UnlockController::connectVaultSignals(VEKVault *vault)
{
    connect(vault, &VEKVault::vaultRefresh, m_window, &MainWindow::vault_refresh, Qt::UniqueConnection);
    connect(vault, &VEKVault::vaultDamaged, m_window, &MainWindow::vault_damaged, Qt::UniqueConnection);
}

void UnlockController::loadVault()
{
    MainWindow &w = *m_window;
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren()) {
        auto *vault = qobject_cast<VEKVault *>(child);
        if (!vault)
            continue;
        try {
            VEKLOG(VEKLogger::Info) << "Index file read succesful";
            w.followLoadedVault(vault);
            w.updateVaultStats(vault);
        } catch (const VEKException &e) {
            VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(), e.message());
        }
    }
}

bool UnlockController::isOwnDriveVault(VEKVault *vault) const
{
    if (mountPoint.isEmpty() || vault->getLocationType() != VEKVault::FlashDrive)
        return false;
    const QString serial = VEKStickManager::getSerialByPath(mountPoint);
    for (const VEKFileSystemEntry &entry : VEKFileSystem::getInstance()->getVaultList()) {
        if (entry.name == vault->getName())
            return entry.isOnFlashDrive() && !serial.isEmpty() && entry.location == serial
                   && entry.path == QLatin1String("Lockora Vault") && VEKStickManager::hasDrive(serial);
    }
    return false;
}

int UnlockController::recreateDriveVault(VEKVault *vault)
{
    MainWindow &w = *m_window;
    const int answer = w.showStandardMessage(QMessageBox::Question, w.windowTitle(),
                                             tr("The vault on your Flash Drive is missing, do you want to create "
                                                "a new one?"),
                                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return 0;

    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString folder = vault->getPhysicalPath();
    if (!FileUtils::mkpath(folder)) {
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(),
                            tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)));
        return 0;
    }
    Utils::setVaultFolderIcon(folder);

    // The new vault is written in full before it takes the old one's place.
    const QString oldName = vault->getName();
    auto fresh = std::make_unique<VEKVault>(root, uniqueUsbVaultName(vault), folder, 1, VEKKey());
    fresh->setLoaded(true);
    VEKKey wrapped = fresh->getKey();
    wrapped.encryptKey(sessionKey());
    if (VEKKeyChain(fresh->keychainFilePath()).setKey(QString(), wrapped) != 0)
        VEKLOG(VEKLogger::Error) << "unable to write key file";
    if (fresh->saveVaultVersion() != 0 || fresh->save() > 0) {
        VEKMessageBox::show(&w, QMessageBox::Information, w.windowTitle(),
                            tr("Unable to write vault structure. This program cannot continue."));
        return -1;
    }
    const QString listPath = filePath(w.settingsPath, "filesystem.dat");
    const VEKFileSystemEntryList previous = root->getVaultList();
    root->removeVaultItem(oldName);
    root->addVaultItem(fresh.get());
    if (root->saveToFile(listPath, sessionKey()) != 0) {
        VEKLOG(VEKLogger::Error) << "error saving vault list";
        root->getVaultList() = previous;
        VEKMessageBox::show(&w, QMessageBox::Warning, w.windowTitle(),
                            tr("The vault list %1 cannot be written.").arg(QDir::toNativeSeparators(listPath)));
        return 2;
    }
    w.resetVaultModels();
    root->detachChild(oldName);
    VEKVault *added = fresh.release();
    root->addChild(added);
    w.followLoadedVault(added);
    return 0;
}
