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

bool MainWindow::firstStart(bool settingsFolderExisted)
{
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList settingsBefore = QDir(settingsPath).entryList(all);
    madeVaultFolder = false;
    if (runFirstStart())
        return true;

    // Only what this run made goes: files the settings folder did not hold, the folder itself
    // when it was made now, and a vault folder made now.
    delete lockFile;
    lockFile = nullptr;
    for (const QString &name : QDir(settingsPath).entryList(all)) {
        const QString path = settingsPath + QLatin1Char('/') + name;
        if (!settingsBefore.contains(name) && !QFileInfo(path).isDir())
            QFile::remove(path);
    }
    if (!settingsFolderExisted)
        QDir().rmdir(settingsPath);
    if (madeVaultFolder)
        FileUtils::removeDir(vaultPath, false);
    return false;
}

bool MainWindow::runFirstStart()
{
    // The device comes set up; only its licence is to be accepted.
    if (pellmorDevice)
        return showLicenceAgreement();
    if (!showWelcomeDialog())
        return false;

    QString failure;
    if (!readPasswordVekKeyMetaData(settingsPath, QString(), &failure)) {
        VEKMessageBox::show(this, QMessageBox::Critical, appTitle(), failure);
        return false;
    }

    if (QFileInfo::exists(vaultPath + QStringLiteral("/System Files"))) {
        VEKLOG(VEKLogger::Info) << "old style V2 vault detected on" << vaultPath;
        VEKMessageBox::show(this, QMessageBox::Critical, appTitle(),
                            tr("A vault from a previous version was detected.\nPlease check the "
                               "Lockora website for upgrade instructions."));
        return false;
    }

    if (!showLicenceAgreement())
        return false;

    if (QFileInfo::exists(vaultPath))
        return connectVault();
    const QString earlierVault = mountPoint + QStringLiteral("VeltaroKeepwell Vault");
    if (QFileInfo::exists(earlierVault)) {
        if (QDir().rename(earlierVault, vaultPath))
            return connectVault();
        // Nothing is set up without the vault: the start ends and is undone.
        VEKLOG(VEKLogger::Error) << "cannot rename" << earlierVault << "to" << vaultPath;
        VEKMessageBox::show(this, QMessageBox::Critical, appTitle(),
                            tr("The folder %1 cannot be renamed to %2. Please make sure that your flash drive is "
                               "not write-protected.")
                                .arg(QDir::toNativeSeparators(earlierVault), QDir::toNativeSeparators(vaultPath)));
        return false;
    }

    if (!createPassword())
        return false;
    const bool registered = registerStick(createdPassword);
    createdPassword.fill(QChar());
    createdPassword.clear();
    if (!registered)
        return false;
    vaultsOpen = true;
    if (!saveVaultListAndKeyFile())
        return false;
    ui->centralStackedWidget->setCurrentIndex(1);
    loadVault();
    return true;
}

// Both files make the drive a set-up drive; without them every later login would fail.
bool MainWindow::saveVaultListAndKeyFile()
{
    const QString list = listFile(settingsPath);
    const QString settingsMeta = settingsPath + QStringLiteral("/vekkey.dat");
    const QString vaultMeta = vaultPath + QStringLiteral("/vekkey.dat");
    QString failed;
    if (!FileUtils::copyFile(settingsMeta, vaultMeta))
        failed = vaultMeta;
    else if (VEKFileSystem::getInstance()->saveToFile(list, sessionKey()) != 0)
        failed = list;
    if (failed.isEmpty())
        return true;
    VEKMessageBox::show(this, QMessageBox::Critical, appTitle(),
                        tr("%1 cannot be written. Please make sure that your flash drive is not write-protected.")
                            .arg(QDir::toNativeSeparators(failed)));
    return false;
}

bool MainWindow::showWelcomeDialog()
{
    if (!FileUtils::mkpath(settingsPath))
        VEKLOG(VEKLogger::Error) << "cannot create the settings folder" << settingsPath;
    VeltaroRegisterDialog welcome(QString(), nullptr);
    welcome.setWindowTitle(appTitle());
    prepareDialog(&welcome);
    return welcome.exec() == QDialog::Accepted;
}

bool MainWindow::showLicenceAgreement()
{
    veltaro_eula eula(this);
    eula.setWindowTitle(appTitle() + tr(" - End User License Agreement"));
    prepareDialog(&eula);
    return eula.exec() == QDialog::Accepted;
}

bool MainWindow::createPassword()
{
    BrLiteCreatePasswordDialog dialog(this);
    dialog.setWindowTitle(appTitle() + tr(" - Create Password"));
    prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    createdPassword = dialog.getPassword();
    storedPasswordHint = dialog.getPasswordHint();
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("passwordhint"), storedPasswordHint);
    if (settings->isChanged() && settings->write() != 0)
        VEKLOG(VEKLogger::Error) << "cannot write settings" << settingFilePath;
    return true;
}

int MainWindow::askYesNo(int icon, const QString &text)
{
    VEKMessageBox box(QMessageBox::Icon(icon), appTitle(), text, QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", " Yes "));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", " No "));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    prepareDialog(&box);
    return box.exec();
}

void MainWindow::refuseExistingVault()
{
    VEKMessageBox::show(this, QMessageBox::Information, appTitle(),
                        tr("%1 cannot continue as there is already a vault on the flash drive. Please remove it "
                           "and try again.")
                            .arg(QStringLiteral("Lockora")));
}

bool MainWindow::connectVault()
{
    if (askYesNo(QMessageBox::Warning, tr("A vault already exists on the flash drive. Do you want to use that vault?"))
        != QMessageBox::Ok) {
        refuseExistingVault();
        return false;
    }

    const auto retry = [this] {
        if (askYesNo(QMessageBox::Warning, tr("That is not the correct password for this vault. Do you want to try "
                                              "again?"))
            == QMessageBox::Ok)
            return true;
        refuseExistingVault();
        return false;
    };

    const QString index = vaultPath + QStringLiteral("/index.dat");
    const bool hasIndex = QFileInfo::exists(index);
    QString password;
    VEKKey vaultKey = VEKKey::fromMaterial(QByteArray());
    VEKKey passwordKey = VEKKey::fromMaterial(QByteArray());
    for (;;) {
        VEKInputDialog ask(this, windowTitle(), tr("Enter your password to unlock the vault:"));
        ask.setObjectName(QStringLiteral("vaultPasswordDialog"));
        ask.setTextEchoMode(QLineEdit::Password);
        prepareDialog(&ask);
        if (ask.exec() == QDialog::Accepted)
            password = ask.textValue().trimmed();

        if (!backUpKeyFiles(vaultPath, false))
            return false;
        // Copies only: an upgrade that outlives its wait reaches nothing of this frame.
        const std::optional<std::pair<bool, bool>> done =
            GuiWait::onPool(tr("Upgrading the vault's key..."), [folder = vaultPath, password] {
                bool upgraded = false;
                const bool ok = VEKKey::updateVEKKeyEncryption(folder, password, &upgraded, false);
                return std::make_pair(ok, upgraded);
            });
        if (!done) {
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), notInTime());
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
            showVaultUpgradedMessage();

        QByteArray salt;
        int iterations = VEKKey::DefaultIterations;
        if (VEKKey::getVEKKeyMetaData(vaultPath, salt, iterations)) {
            keySalt = salt;
            keyIterations = iterations;
        } else {
            VEKLOG(VEKLogger::Error) << "unable to get key meta data";
        }
        if (VEKKeyChain(vaultPath + QStringLiteral("/keychain.dat")).getKey(QString(), &vaultKey) != 0)
            VEKLOG(VEKLogger::Error) << "unable to get key";
        std::optional<VEKKey> derived = deriveKey(password);
        if (!derived) {
            VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), notInTime());
            return false;
        }
        passwordKey = std::move(*derived);
        vaultKey.decryptKey(passwordKey);

        const int check = hasIndex ? VEKCrypto::checkFileKey(index, vaultKey)
                                   : checkKeyOnFolderIndexes(vaultPath, vaultKey);
        if (check > 0) {
            if (retry())
                continue;
            return false;
        }
        if (!hasIndex)
            VEKMessageBox::show(this, QMessageBox::Information, appTitle(),
                                tr("No index file was found for this vault. Please run repair!"));
        break;
    }

    // Checked: from here the drive uses the vault's derivation.
    const QString vaultMeta = vaultPath + QStringLiteral("/vekkey.dat");
    const QString settingsMeta = settingsPath + QStringLiteral("/vekkey.dat");
    if (!FileUtils::copyFile(vaultMeta, settingsMeta))
        VEKLOG(VEKLogger::Error) << "cannot copy the key file" << vaultMeta << "to" << settingsMeta;
    sessionKey() = passwordKey;
    markSessionKeySet();

    VEKFileSystem *root = VEKFileSystem::getInstance();
    VEKVault *vault = nullptr;
    try {
        vault = root->addVault(uniqueUsbVaultName(), QFileInfo(vaultPath).absoluteFilePath(), 1, vaultKey);
    } catch (const VEKException &e) {
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), e.message());
        return false;
    }
    if (hasIndex) {
        openVault(vault);
    } else {
        // Nothing to load until a repair has rebuilt the index.
        vault->readVaultVersion();
        connectVaultSignals(vault);
    }
    root->addVaultItem(vault);
    MinuteOfTimeOut = 0;
    writeFirstSettings();
    vaultsOpen = true;
    if (!saveVaultListAndKeyFile())
        return false;
    ui->centralStackedWidget->setCurrentIndex(1);
    return true;
}

bool MainWindow::registerStick(const QString &password)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    try {
        madeVaultFolder = !QFileInfo::exists(vaultPath);
        if (!QDir().mkpath(vaultPath))
            throw std::runtime_error("cannot create the vault folder");
        Utils::setVaultFolderIcon(vaultPath);

        const VEKKey key;
        VEKVault *vault = root->addVault(uniqueUsbVaultName(), QFileInfo(vaultPath).absoluteFilePath(), 1, key);
        connectVaultSignals(vault);
        vault->setLoaded(true);

        std::optional<VEKKey> derived = deriveKey(password);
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
            VEKMessageBox::show(this, QMessageBox::Information, windowTitle(),
                                tr("Unable to write vault structure. This program cannot continue."));
            return false;
        }
        vault->startHeartbeat();
        MinuteOfTimeOut = 0;
        writeFirstSettings();
        return true;
    } catch (const VEKException &e) {
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(), e.message());
    } catch (const std::exception &e) {
        VEKLOG(VEKLogger::Error) << "drive set-up failed:" << e.what();
        VEKMessageBox box(QMessageBox::Warning, windowTitle(),
                          tr("Please make sure that your flash drive is formatted and that it is not "
                             "write-protected."));
        box.addButton(QCoreApplication::translate("MainWindowClass", "Exit"), QMessageBox::AcceptRole);
        prepareDialog(&box);
        box.exec();
    }
    return false;
}

void MainWindow::writeFirstSettings()
{
    expiredDate.setLastChangedDate(VEKClock::now());
    expiredDate.setRemindDays(0);
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("LastChangedPasswordDate"), expiredDate.getLastChangedDate());
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"), expiredDate.getRemindDays());
    settings->setValue(QStringLiteral("MinuteOfTimeOut"), MinuteOfTimeOut);
    if (settings->isChanged() && settings->write() != 0) {
        VEKLOG(VEKLogger::Error) << "cannot write settings" << settingFilePath;
        VEKMessageBox::show(this, QMessageBox::Warning, appTitle(),
                            tr("The settings could not be written to %1.")
                                .arg(QDir::toNativeSeparators(settingFilePath)));
    }
}

void MainWindow::showHowTo()
{
    veltaro_howto howTo(this);
    howTo.setWindowTitle(appTitle() + tr(" - How to"));
    howTo.setDoNotShowChecked(doNotShowHowTo);
    if (doNotShowHowTo)
        return;
    prepareDialog(&howTo);
    if (howTo.exec() != QDialog::Accepted)
        return;
    const bool checked = howTo.isDoNotShowChecked();
    if (checked == doNotShowHowTo)
        return;
    doNotShowHowTo = checked;
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("doNotShowHowTo"), doNotShowHowTo);
    if (settings->isChanged() && settings->write() != 0)
        VEKLOG(VEKLogger::Error) << "cannot write settings" << settingFilePath;
}
