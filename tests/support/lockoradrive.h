#ifndef LOCKORADRIVE_H
#define LOCKORADRIVE_H

#include "mainwindow.h"
#include "processvalues.h"
#include "rootvaults.h"
#include "sysfsfixture.h"
#include "testfiles.h"
#include "vekclock.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "veksettings.h"
#include "vekstickmanager.h"
#include "vekmessagebox.h"
#include "vekvault.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QtTest>

// A USB stick with the program on it, mounted in a folder of the test's own, with a sysfs tree
// and a mount table that say so. A second stick can come and go. Without ownStick the
// program's folder is a mount of its own on no USB device (a loop-mounted image).
class UsbDriveFixture
{
public:
    static QString ownSerial() { return QStringLiteral("LOCKORA1"); }
    static QString secondSerial() { return QStringLiteral("SECOND22"); }

    explicit UsbDriveFixture(bool ownStick = true)
    {
        m_sysfs.addSataPartition(QStringLiteral("sda1"), 1);
        m_sysfs.addMount(8, 1, QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
        m_sysfs.addStick(QStringLiteral("1-1"), QStringLiteral("1234"), QStringLiteral("abcd"), ownSerial(),
                         QStringLiteral("sdb"), 16, {1});
        m_sysfs.addStick(QStringLiteral("1-2"), QStringLiteral("1234"), QStringLiteral("abce"), secondSerial(),
                         QStringLiteral("sdc"), 32, {1});
        QDir().mkpath(root());
        if (ownStick)
            m_sysfs.addMount(8, 17, root(), QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"));
        else
            m_sysfs.addMount(7, 0, root(), QStringLiteral("ext4"), QStringLiteral("/dev/loop0"));
        QFile program(root() + QStringLiteral("/lockora"));
        program.open(QIODevice::WriteOnly);
        m_sysfs.install();
        VEKStickManager::update();
    }

    ~UsbDriveFixture()
    {
        SystemRoots::reset();
        VEKStickManager::update();
    }

    QString root() const { return m_sysfs.path(QStringLiteral("media/STICK")); }
    QString settingsFolder() const { return root() + QStringLiteral("/Lockora Settings"); }
    QString vaultFolder() const { return root() + QStringLiteral("/Lockora Vault"); }
    QString configPath() const { return settingsFolder() + QStringLiteral("/config.dat"); }
    QString listPath() const { return settingsFolder() + QStringLiteral("/filesystem.dat"); }
    QString secondRoot(const QString &mountName = QStringLiteral("SECOND")) const
    {
        return m_sysfs.path(QStringLiteral("media/") + mountName);
    }

    // The second stick appears at the mount point of that name, with what it held, or goes.
    void attachSecond(const QString &mountName = QStringLiteral("SECOND"))
    {
        if (!m_secondMount.isEmpty() && m_secondMount != secondRoot(mountName))
            QDir().rename(m_secondMount, secondRoot(mountName));
        QDir().mkpath(secondRoot(mountName));
        m_sysfs.addMount(8, 33, secondRoot(mountName), QStringLiteral("vfat"), QStringLiteral("/dev/sdc1"));
        m_secondMount = secondRoot(mountName);
        m_sysfs.writeMountTable();
        VEKStickManager::update();
    }
    void detachSecond()
    {
        m_sysfs.removeMount(m_secondMount);
        m_sysfs.writeMountTable();
        VEKStickManager::update();
    }
    // The program's own drive goes: its mount and what was seen of it.
    void detachOwn()
    {
        m_sysfs.removeMount(root());
        m_sysfs.writeMountTable();
        QDir(root()).rename(QStringLiteral("Lockora Settings"), QStringLiteral("gone"));
    }

    MainWindow::StartupEnvironment environment(const QStringList &switches = {}) const
    {
        MainWindow::StartupEnvironment env;
        env.programFilePath = root() + QStringLiteral("/lockora");
        env.arguments = QStringList{env.programFilePath} + switches;
        env.sysfsRoot = m_sysfs.sysRoot();
        env.mountInfoPath = m_sysfs.mountInfoPath();
        env.tempBase = m_sysfs.path(QStringLiteral("run/Lockora"));
        return env;
    }

private:
    SysfsFixture m_sysfs;
    QString m_secondMount;
};

// What the drive holds, made through the engine as the program leaves it.
struct DriveLayout
{
    enum Derivation {
        Current,          // vekkey.dat in both folders, the list and key chain on PBKDF2
        Older,            // no vekkey.dat anywhere: the older derivation throughout
        SettingsConverted // the settings folder converted, the drive's vault not yet
    };
    QString password = QStringLiteral("pw");
    Derivation derivation = Current;
    QByteArray salt;     // empty: a fresh one
    int iterations = 1000;
    bool secondStickVault = false; // a vault "Work Vault" on the second stick (attach it first)
    QMap<QString, QVariant> settings{{QStringLiteral("doNotShowHowTo"), true}, {QStringLiteral("MinuteOfTimeOut"), 10}};
};

// A vault with a folder and a file in it, its key chain wrapped with the password key.
inline VEKVault *makeFixtureVault(const QString &folder, const QString &name, const VEKKey &passwordKey)
{
    QDir().mkpath(folder);
    const VEKKey master;
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(name, folder, 1, master);
    vault->setLoaded(true);
    vault->addFolder(QStringLiteral("Docs"));
    const QString local = folder + QStringLiteral("/../note-") + name + QStringLiteral(".txt");
    writeAll(local, "a note");
    vault->addFile(local)->encrypt(local);
    QFile::remove(local);
    VEKKey wrapped = master;
    wrapped.encryptKey(passwordKey);
    if (vault->save() != 0 || vault->saveVaultVersion() != 0
        || VEKKeyChain(vault->keychainFilePath()).setKey(QString(), wrapped) != 0)
        qFatal("cannot write the fixture vault");
    return vault;
}

inline void makeDrive(const UsbDriveFixture &drive, const DriveLayout &layout = DriveLayout())
{
    const QByteArray salt = layout.salt.isEmpty() ? VEKKey::generateSalt() : layout.salt;
    const VEKKey current(layout.password, layout.iterations, salt, true);
    const VEKKey older(layout.password, 0, QByteArray(), false);
    const bool listConverted = layout.derivation != DriveLayout::Older;
    const bool vaultConverted = layout.derivation == DriveLayout::Current;

    QDir().mkpath(drive.settingsFolder());
    VEKFileSystem *root = VEKFileSystem::getInstance();
    root->getVaultList().clear();
    root->addVaultItem(makeFixtureVault(drive.vaultFolder(), QStringLiteral("USB Flash Drive"),
                                        vaultConverted ? current : older));
    if (layout.secondStickVault)
        root->addVaultItem(makeFixtureVault(drive.secondRoot() + QStringLiteral("/Work Vault"),
                                            QStringLiteral("Work Vault"), current));
    if (root->saveToFile(drive.listPath(), listConverted ? current : older) != 0)
        qFatal("cannot write the fixture vault list");
    if (listConverted && !VEKKey::saveVEKKeyMetaData(drive.settingsFolder(), 1, salt, layout.iterations))
        qFatal("cannot write the fixture key file");
    if (vaultConverted && !VEKKey::saveVEKKeyMetaData(drive.vaultFolder(), 1, salt, layout.iterations))
        qFatal("cannot write the fixture key file");

    VEKSettings settings;
    settings.setFileName(drive.configPath());
    for (auto it = layout.settings.cbegin(); it != layout.settings.cend(); ++it)
        settings.setValue(it.key(), it.value());
    if (settings.write() != 0)
        qFatal("cannot write the fixture settings");

    clearRootVaults();
    root->getVaultList().clear();
}

// The process-wide state one window leaves for the next.
inline void resetProcessState()
{
    clearRootVaults();
    VEKFileSystem::getInstance()->getVaultList().clear();
    keySalt.clear();
    keyIterations = VEKKey::DefaultIterations;
    sessionKey() = VEKKey();
    if (VEKClock::isFrozen())
        VEKClock::unfreeze();
}

// Each test over a drive starts without what an earlier window left and has its boxes
// answered by the test (an unanswered one closes at once), and ends with every answer used.
inline void beginDriveTest()
{
    resetProcessState();
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
}

inline void endDriveTest()
{
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    resetProcessState();
}

// Types the password on the login page and presses Return: true when the vault page shows.
inline bool submitPassword(MainWindow &window, const QString &password)
{
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("ledPassword"));
    field->setText(password);
    QTest::keyClick(field, Qt::Key_Return);
    return !window.isLocked();
}

#endif // LOCKORADRIVE_H
