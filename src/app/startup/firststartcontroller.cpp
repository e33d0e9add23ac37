#include "firststartcontroller.h"

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "brlitecreatepassworddialog.h"
#include "fileutils.h"
#include "guiwait.h"
#include "processvalues.h"
#include "uniqueusbvaultname.h"
#include "utils.h"
#include "vekclock.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekinputdialog.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksettings.h"
#include "vekvault.h"
#include "veltaro_eula.h"
#include "veltaro_howto.h"
#include "veltaroregisterdialog.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPushButton>

using Hollin::FileUtils;

namespace {

QString listFile(const QString &settingsFolder)
{
    return settingsFolder + QStringLiteral("/filesystem.dat");
}

// The vault's key checked on one of its folder indexes, for a vault that lost index.dat:
// 0 right, 4 wrong, -1 no folder index to check against. Only the idx folder holds nothing but
// indexes; in older layouts they lie among the data files, which no key opens as an index.
int checkKeyOnFolderIndexes(const QString &vaultFolder, const VEKKey &key)
{
    // The header of a folder index is checked against the vault's cipher.
    QUuid id;
    QString name;
    int vaultCipher = 0;
    if (VEKFileSystem::getVaultInfo(vaultFolder + QStringLiteral("/version.dat"), id, name, vaultCipher) != 0)
        return -1;
    QDirIterator idx(vaultFolder + QStringLiteral("/idx"), QDir::Files | QDir::NoSymLinks);
    while (idx.hasNext()) {
        VEKCryptoFile file(idx.next(), vaultFolder);
        int cipherId = vaultCipher;
        int version = 0;
        const int result = file.open(QIODevice::ReadOnly, cipherId, key, version, QStringLiteral("Load header"));
        file.close();
        // A file cut short decides nothing; the next one may.
        if (result == VEKCryptoFile::Ok || result == VEKCryptoFile::BadHeaderOrKey)
            return result;
    }
    return -1;
}

} // namespace

FirstStartController::FirstStartController(MainWindow *window)
    : QObject(window)
    , m_window(window)
{
}

bool FirstStartController::run(bool settingsFolderExisted)
{
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList settingsBefore = QDir(m_window->settingsPath).entryList(all);
    m_madeVaultFolder = false;
    if (runSteps())
        return true;

    // Only what this run made goes: files the settings folder did not hold, the folder itself
    // when it was made now, and a vault folder made now.
    delete m_window->lockFile;
    m_window->lockFile = nullptr;
    for (const QString &name : QDir(m_window->settingsPath).entryList(all)) {
        const QString path = m_window->settingsPath + QLatin1Char('/') + name;
        if (!settingsBefore.contains(name) && !QFileInfo(path).isDir())
            QFile::remove(path);
    }
    if (!settingsFolderExisted)
        QDir().rmdir(m_window->settingsPath);
    if (m_madeVaultFolder)
        FileUtils::removeDir(m_window->vaultPath, false);
    return false;
}

bool FirstStartController::runSteps()
{
    // The device comes set up; only its licence is to be accepted.
    if (m_window->pellmorDevice)
        return showLicenceAgreement();
    if (!showWelcomeDialog())
        return false;

    QString failure;
    if (!m_window->readPasswordVekKeyMetaData(m_window->settingsPath, QString(), &failure)) {
        VEKMessageBox::show(m_window, QMessageBox::Critical, MainWindow::appTitle(), failure);
        return false;
    }

    if (QFileInfo::exists(m_window->vaultPath + QStringLiteral("/System Files"))) {
        VEKLOG(VEKLogger::Info) << "old style V2 vault detected on" << m_window->vaultPath;
        VEKMessageBox::show(m_window, QMessageBox::Critical, MainWindow::appTitle(),
                            tr("A vault from a previous version was detected.\nPlease check the "
                               "Lockora website for upgrade instructions."));
        return false;
    }

    if (!showLicenceAgreement())
        return false;

    if (QFileInfo::exists(m_window->vaultPath))
        return connectVault();
    const QString earlierVault = programDriveRoot + QStringLiteral("VeltaroKeepwell Vault");
    if (QFileInfo::exists(earlierVault)) {
        if (QDir().rename(earlierVault, m_window->vaultPath))
            return connectVault();
        // Nothing is set up without the vault: the start ends and is undone.
        VEKLOG(VEKLogger::Error) << "cannot rename" << earlierVault << "to" << m_window->vaultPath;
        VEKMessageBox::show(m_window, QMessageBox::Critical, MainWindow::appTitle(),
                            tr("The folder %1 cannot be renamed to %2. Please make sure that your flash drive is "
                               "not write-protected.")
                                .arg(QDir::toNativeSeparators(earlierVault), QDir::toNativeSeparators(m_window->vaultPath)));
        return false;
    }

    if (!createPassword())
        return false;
    const bool registered = registerStick(m_window->createdPassword);
    m_window->createdPassword.fill(QChar());
    m_window->createdPassword.clear();
    if (!registered)
        return false;
    m_window->vaultsOpen = true;
    if (!saveVaultListAndKeyFile())
        return false;
    m_window->ui->centralStackedWidget->setCurrentIndex(1);
    m_window->loadVault();
    return true;
}

// Both files make the drive a set-up drive; without them every later login would fail.
bool FirstStartController::saveVaultListAndKeyFile()
{
    const QString list = listFile(m_window->settingsPath);
    const QString settingsMeta = m_window->settingsPath + QStringLiteral("/vekkey.dat");
    const QString vaultMeta = m_window->vaultPath + QStringLiteral("/vekkey.dat");
    QString failed;
    if (!FileUtils::copyFile(settingsMeta, vaultMeta))
        failed = vaultMeta;
    else if (VEKFileSystem::getInstance()->saveToFile(list, sessionKey()) != 0)
        failed = list;
    if (failed.isEmpty())
        return true;
    VEKMessageBox::show(m_window, QMessageBox::Critical, MainWindow::appTitle(),
                        tr("%1 cannot be written. Please make sure that your flash drive is not write-protected.")
                            .arg(QDir::toNativeSeparators(failed)));
    return false;
}

bool FirstStartController::showWelcomeDialog()
{
    if (!FileUtils::mkpath(m_window->settingsPath))
        VEKLOG(VEKLogger::Error) << "cannot create the settings folder" << m_window->settingsPath;
    VeltaroRegisterDialog welcome(QString(), nullptr);
    welcome.setWindowTitle(MainWindow::appTitle());
    m_window->prepareDialog(&welcome);
    return welcome.exec() == QDialog::Accepted;
}

bool FirstStartController::showLicenceAgreement()
{
    veltaro_eula eula(m_window);
    eula.setWindowTitle(MainWindow::appTitle() + tr(" - End User License Agreement"));
    m_window->prepareDialog(&eula);
    return eula.exec() == QDialog::Accepted;
}

bool FirstStartController::createPassword()
{
    BrLiteCreatePasswordDialog dialog(m_window);
    dialog.setWindowTitle(MainWindow::appTitle() + tr(" - Create Password"));
    m_window->prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_window->createdPassword = dialog.getPassword();
    m_window->storedPasswordHint = dialog.getPasswordHint();
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("passwordhint"), m_window->storedPasswordHint);
    if (settings->isChanged() && settings->write() != 0)
        VEKLOG(VEKLogger::Error) << "cannot write settings" << m_window->settingFilePath;
    return true;
}

int FirstStartController::askYesNo(int icon, const QString &text)
{
    VEKMessageBox box(QMessageBox::Icon(icon), MainWindow::appTitle(), text, QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", " Yes "));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", " No "));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    m_window->prepareDialog(&box);
    return box.exec();
}

void FirstStartController::refuseExistingVault()
{
    VEKMessageBox::show(m_window, QMessageBox::Information, MainWindow::appTitle(),
                        tr("%1 cannot continue as there is already a vault on the flash drive. Please remove it "
                           "and try again.")
                            .arg(QStringLiteral("Lockora")));
}

bool FirstStartController::checkVaultPassword(const QString &index, bool hasIndex, VEKKey &vaultKey,
                                              VEKKey &passwordKey)
{
    const auto retry = [this] {
        if (askYesNo(QMessageBox::Warning, tr("That is not the correct password for this vault. Do you want to try "
                                              "again?"))
            == QMessageBox::Ok)
            return true;
        refuseExistingVault();
        return false;
    };

    QString password;
    for (;;) {
        VEKInputDialog ask(m_window, m_window->windowTitle(), tr("Enter your password to unlock the vault:"));
        ask.setObjectName(QStringLiteral("vaultPasswordDialog"));
        ask.setTextEchoMode(QLineEdit::Password);
        m_window->prepareDialog(&ask);
        if (ask.exec() == QDialog::Accepted)
            password = ask.textValue().trimmed();

        if (!m_window->backUpKeyFiles(m_window->vaultPath, false))
            return false;
        // Copies only: an upgrade that outlives its wait reaches nothing of this frame.
        const std::optional<std::pair<bool, bool>> done =
            GuiWait::onPool(tr("Upgrading the vault's key..."), [folder = m_window->vaultPath, password] {
                bool upgraded = false;
                const bool ok = VEKKey::updateVEKKeyEncryption(folder, password, &upgraded, false);
                return std::make_pair(ok, upgraded);
            });
        if (!done) {
            VEKMessageBox::show(m_window, QMessageBox::Warning, m_window->windowTitle(), MainWindow::notInTime());
            return false;
        }
        const auto [updated, upgraded] = *done;
        if (!updated) {
            VEKLOG(VEKLogger::Error) << "unable to update vault key";
            if (retry())
                continue;
            return false;
        }
        if (upgraded)
            m_window->showVaultUpgradedMessage();

        QByteArray salt;
        int iterations = VEKKey::DefaultIterations;
        if (VEKKey::getVEKKeyMetaData(m_window->vaultPath, salt, iterations)) {
            keySalt = salt;
            keyIterations = iterations;
        } else {
            VEKLOG(VEKLogger::Error) << "unable to get key meta data";
        }
        if (VEKKeyChain(m_window->vaultPath + QStringLiteral("/keychain.dat")).getKey(QString(), &vaultKey) != 0)
            VEKLOG(VEKLogger::Error) << "unable to get key";
        std::optional<VEKKey> derived = MainWindow::deriveKey(password);
        if (!derived) {
            VEKMessageBox::show(m_window, QMessageBox::Warning, m_window->windowTitle(), MainWindow::notInTime());
            return false;
        }
        passwordKey = std::move(*derived);
        vaultKey.decryptKey(passwordKey);

        const int check = hasIndex ? VEKCrypto::checkFileKey(index, vaultKey)
                                   : checkKeyOnFolderIndexes(m_window->vaultPath, vaultKey);
        if (check > 0) {
            if (retry())
                continue;
            return false;
        }
        if (!hasIndex)
            VEKMessageBox::show(m_window, QMessageBox::Information, MainWindow::appTitle(),
                                tr("No index file was found for this vault. Please run repair!"));
        return true;
    }
}

bool FirstStartController::connectVault()
{
    if (askYesNo(QMessageBox::Warning, tr("A vault already exists on the flash drive. Do you want to use that vault?"))
        != QMessageBox::Ok) {
        refuseExistingVault();
        return false;
    }

    const QString index = m_window->vaultPath + QStringLiteral("/index.dat");
    const bool hasIndex = QFileInfo::exists(index);
    VEKKey vaultKey = VEKKey::fromMaterial(QByteArray());
    VEKKey passwordKey = VEKKey::fromMaterial(QByteArray());
    if (!checkVaultPassword(index, hasIndex, vaultKey, passwordKey))
        return false;

    // Checked: from here the drive uses the vault's derivation.
    const QString vaultMeta = m_window->vaultPath + QStringLiteral("/vekkey.dat");
    const QString settingsMeta = m_window->settingsPath + QStringLiteral("/vekkey.dat");
    if (!FileUtils::copyFile(vaultMeta, settingsMeta))
        VEKLOG(VEKLogger::Error) << "cannot copy the key file" << vaultMeta << "to" << settingsMeta;
    sessionKey() = passwordKey;
    markSessionKeySet();

    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *vault = nullptr;
    try {
        vault = root->addVault(uniqueUsbVaultName(), QFileInfo(m_window->vaultPath).absoluteFilePath(), 1, vaultKey);
    } catch (const VEKException &e) {
        VEKMessageBox::show(m_window, QMessageBox::Warning, m_window->windowTitle(), e.message());
        return false;
    }
    if (hasIndex) {
        m_window->openVault(vault);
    } else {
        // Nothing to load until a repair has rebuilt the index.
        vault->readVaultVersion();
        m_window->connectVaultSignals(vault);
    }
    root->addVaultItem(vault);
    m_window->MinuteOfTimeOut = 0;
    writeFirstSettings();
    m_window->vaultsOpen = true;
    if (!saveVaultListAndKeyFile())
        return false;
    m_window->ui->centralStackedWidget->setCurrentIndex(1);
    return true;
}

bool FirstStartController::registerStick(const QString &password)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    try {
        m_madeVaultFolder = !QFileInfo::exists(m_window->vaultPath);
        if (!QDir().mkpath(m_window->vaultPath))
            throw std::runtime_error("cannot create the vault folder");
        Utils::setVaultFolderIcon(m_window->vaultPath);

        const VEKKey key;
        VEKVault *vault = root->addVault(uniqueUsbVaultName(), QFileInfo(m_window->vaultPath).absoluteFilePath(), 1, key);
        m_window->connectVaultSignals(vault);
        vault->setLoaded(true);

        std::optional<VEKKey> derived = MainWindow::deriveKey(password);
        if (!derived)
            throw std::runtime_error("the key derivation did not end in time");
        sessionKey() = std::move(*derived);
        markSessionKeySet();
        VEKKey wrapped = key;
        wrapped.encryptKey(sessionKey());
        // Without its key chain the vault could never be opened again.
        if (VEKKeyChain(vault->keychainFilePath()).setKey(QString(), wrapped) != 0) {
            VEKLOG(VEKLogger::Error) << "unable to write key file";
            throw std::runtime_error("unable to write key file");
        }
        if (root->addNewVault(vault) != 0)
            throw std::runtime_error("cannot register the vault");
        if (vault->save() > 0) {
            VEKMessageBox::show(m_window, QMessageBox::Information, m_window->windowTitle(),
                                tr("Unable to write vault structure. This program cannot continue."));
            return false;
        }
        vault->startHeartbeat();
        m_window->MinuteOfTimeOut = 0;
        writeFirstSettings();
        return true;
    } catch (const VEKException &e) {
        VEKMessageBox::show(m_window, QMessageBox::Warning, m_window->windowTitle(), e.message());
    } catch (const std::exception &e) {
        VEKLOG(VEKLogger::Error) << "drive set-up failed:" << e.what();
        VEKMessageBox box(QMessageBox::Warning, m_window->windowTitle(),
                          tr("Please make sure that your flash drive is formatted and that it is not "
                             "write-protected."));
        box.addButton(QCoreApplication::translate("MainWindowClass", "Exit"), QMessageBox::AcceptRole);
        m_window->prepareDialog(&box);
        box.exec();
    }
    return false;
}

void FirstStartController::writeFirstSettings()
{
    m_window->expiredDate.setLastChangedDate(VEKClock::now());
    m_window->expiredDate.setRemindDays(0);
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("LastChangedPasswordDate"), m_window->expiredDate.getLastChangedDate());
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"), m_window->expiredDate.getRemindDays());
    settings->setValue(QStringLiteral("MinuteOfTimeOut"), m_window->MinuteOfTimeOut);
    if (settings->isChanged() && settings->write() != 0) {
        VEKLOG(VEKLogger::Error) << "cannot write settings" << m_window->settingFilePath;
        VEKMessageBox::show(m_window, QMessageBox::Warning, MainWindow::appTitle(),
                            tr("The settings could not be written to %1.")
                                .arg(QDir::toNativeSeparators(m_window->settingFilePath)));
    }
}

void FirstStartController::showHowTo()
{
    veltaro_howto howTo(m_window);
    howTo.setWindowTitle(MainWindow::appTitle() + tr(" - How to"));
    howTo.setDoNotShowChecked(m_window->doNotShowHowTo);
    if (m_window->doNotShowHowTo)
        return;
    m_window->prepareDialog(&howTo);
    if (howTo.exec() != QDialog::Accepted)
        return;
    const bool checked = howTo.isDoNotShowChecked();
    if (checked == m_window->doNotShowHowTo)
        return;
    m_window->doNotShowHowTo = checked;
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("doNotShowHowTo"), m_window->doNotShowHowTo);
    if (settings->isChanged() && settings->write() != 0)
        VEKLOG(VEKLogger::Error) << "cannot write settings" << m_window->settingFilePath;
}
