#include "httpstestserver.h"
#include "newdevicewizard.h"
#include "newdrivedownload.h"
#include "processvalues.h"
#include "programcopy.h"
#include "programpackage.h"
#include "programversion.h"
#include "rootvaults.h"
#include "sysfsfixture.h"
#include "systemroots.h"
#include "testsigner.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfilesystementrylist.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "vekstickmanager.h"
#include "vekvault.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include "childkill.h"

namespace {

const char childArgument[] = "--new-drive-child";
const QString password = QStringLiteral("pw");
const QString packagePath = QStringLiteral("/hollin/%1/vekhollin_%1.bin").arg(ProgramVersion::text());

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry below the folder, hidden ones too, links not followed.
QStringList tree(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &entry : tree(folder))
        files.insert(entry, readAll(folder + QLatin1Char('/') + entry));
    return files;
}

// Three sticks on a fixture: the program's own one with its unlocked drive and a vault
// "USB Flash Drive" holding a file, an empty one and one that holds a vault already.
class Sticks
{
public:
    Sticks()
    {
        m_sysfs.addSataPartition(QStringLiteral("sda1"), 1);
        m_sysfs.addMount(8, 1, QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
        addStick(QStringLiteral("1-1"), QStringLiteral("OWN00001"), QStringLiteral("sdb"), 16, own());
        addStick(QStringLiteral("1-2"), QStringLiteral("NEW00002"), QStringLiteral("sdc"), 32, fresh());
        addStick(QStringLiteral("1-3"), QStringLiteral("OLD00003"), QStringLiteral("sdd"), 48, taken());
        QVERIFY(QDir().mkpath(taken() + QStringLiteral("Lockora Vault")));
        QVERIFY(writeFile(taken() + QStringLiteral("Lockora Vault/keychain.dat"), "keep me"));
    }

    void install() const
    {
        const_cast<SysfsFixture &>(m_sysfs).install();
        VEKStickManager::update();
    }
    void installFrom(const QString &sysRoot, const QString &mountInfo) const
    {
        SystemRoots::setSysfsRoot(sysRoot);
        SystemRoots::setMountInfoPath(mountInfo);
        VEKStickManager::update();
    }

    // The running drive as an unlock leaves it; the session key is its password's.
    void makeRunningDrive()
    {
        const QByteArray salt = VEKKey::generateSalt();
        QVERIFY(QDir().mkpath(ownSettings()));
        QVERIFY(VEKKey::saveVEKKeyMetaData(ownSettings(), 1, salt, 1000));
        sessionKey() = VEKKey(password, 1000, salt, true);
        const QString folder = own() + QStringLiteral("Lockora Vault");
        QVERIFY(QDir().mkpath(folder));
        const VEKKey master;
        VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("USB Flash Drive"), folder, 1, master);
        vault->setLoaded(true);
        const QString local = m_sysfs.path(QStringLiteral("note.txt"));
        QVERIFY(writeFile(local, "a note"));
        vault->addFile(local)->encrypt(local);
        VEKKey wrapped = master;
        wrapped.encryptKey(sessionKey());
        QCOMPARE(vault->save(), 0);
        QCOMPARE(vault->saveVaultVersion(), 0);
        QCOMPARE(VEKKeyChain(vault->keychainFilePath()).setKey(QString(), wrapped), 0);
        QVERIFY(VEKKey::saveVEKKeyMetaData(folder, 1, salt, 1000));
        VEKFileSystem::getInstance()->getVaultList().clear();
        QCOMPARE(VEKFileSystem::getInstance()->addVaultItem(vault), 0);
        QVERIFY(saveRunningList());
    }

    // The fresh stick is pulled: its mount goes, its empty mount folder stays.
    void detachFresh()
    {
        m_sysfs.removeMount(QDir::cleanPath(fresh()));
        m_sysfs.writeMountTable();
        VEKStickManager::update();
    }

    bool saveRunningList() const { return VEKFileSystem::getInstance()->saveToFile(ownList(), sessionKey()) == 0; }

    NewDeviceWizard::Services services(bool listSaves = true) const
    {
        NewDeviceWizard::Services services;
        services.ownDriveRoot = own();
        services.settingsFolder = ownSettings();
        services.linuxProgram = m_sysfs.path(QStringLiteral("lockora"));
        writeFile(services.linuxProgram, "#!/bin/sh\n");
        services.saveRunningList = [this, listSaves] { return listSaves && saveRunningList(); };
        return services;
    }

    QString sysRoot() const { return m_sysfs.sysRoot(); }
    QString mountInfo() const { return m_sysfs.mountInfoPath(); }
    QString path(const QString &name) const { return m_sysfs.path(name); }
    QString own() const { return m_sysfs.path(QStringLiteral("media/OWN/")); }
    QString fresh() const { return m_sysfs.path(QStringLiteral("media/NEW/")); }
    QString taken() const { return m_sysfs.path(QStringLiteral("media/OLD/")); }
    QString ownSettings() const { return own() + QStringLiteral("Lockora Settings"); }
    QString ownList() const { return ownSettings() + QStringLiteral("/filesystem.dat"); }

private:
    void addStick(const QString &port, const QString &serial, const QString &disk, int minor, const QString &root)
    {
        m_sysfs.addStick(port, QStringLiteral("1234"), QStringLiteral("abcd"), serial, disk, minor, {1});
        QVERIFY(QDir().mkpath(root));
        m_sysfs.addMount(8, minor + 1, QDir::cleanPath(root), QStringLiteral("vfat"), QStringLiteral("/dev/%11").arg(disk));
    }

    SysfsFixture m_sysfs;
};

QByteArray programPackage()
{
    ProgramPackage package;
    package.file(QStringLiteral("Lockora_win.exe"), QByteArray(200000, 'w'))
        .file(QStringLiteral("vekhollin.exe"), "not copied")
        .file(QStringLiteral("Lockora_mac.app/Contents/MacOS/Lockora"), QByteArray(70000, 'm'))
        .file(QStringLiteral("Lockora_mac.app/Contents/Info.plist"), "plist")
        .file(QStringLiteral("Lockora_mac.app/Contents/.DS_Store"), "hidden");
    return package.bytes();
}

// The unpacked package as the download leaves it.
void makePackageFolder(const QString &folder)
{
    QVERIFY(writeFile(folder + QStringLiteral("/Lockora_win.exe"), QByteArray(200000, 'w')));
    QVERIFY(writeFile(folder + QStringLiteral("/Lockora_mac.app/Contents/MacOS/Lockora"), QByteArray(70000, 'm')));
}

template <typename T>
T *child(QObject &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

QWidget *currentPage(NewDeviceWizard &wizard)
{
    return child<QStackedWidget>(wizard, "stackedWidget")->currentWidget();
}

bool selectDrive(NewDeviceWizard &wizard, const QString &root)
{
    QTreeWidget *list = child<QTreeWidget>(wizard, "treeWidget");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == root) {
            list->setCurrentItem(list->topLevelItem(i));
            return true;
        }
    }
    return false;
}

// A child process: sets the fresh stick up from the unpacked package (arguments: sysfs root,
// mount table, fixture folder, package folder).
int runChild(const QStringList &args)
{
    SystemRoots::setSysfsRoot(args.at(0));
    SystemRoots::setMountInfoPath(args.at(1));
    VEKStickManager::update();
    const QString fixture = args.at(2);
    const QString own = fixture + QStringLiteral("/media/OWN/");
    const QString ownSettings = own + QStringLiteral("Lockora Settings");
    int version = 0, iterations = 0;
    QByteArray salt;
    if (VEKKey::readVEKKeyMetaData(ownSettings, version, salt, iterations)) // true: not read
        return qWarning("child: no key file"), 2;
    sessionKey() = VEKKey(password, iterations, salt, true);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    if (root->loadVaultList(ownSettings + QStringLiteral("/filesystem.dat"), sessionKey()) != 0)
        return qWarning("child: no vault list"), 3;
    NewDeviceWizard::Services services;
    services.ownDriveRoot = own;
    services.settingsFolder = ownSettings;
    services.saveRunningList = [root, ownSettings] {
        return root->saveToFile(ownSettings + QStringLiteral("/filesystem.dat"), sessionKey()) == 0;
    };
    NewDeviceWizard wizard(services);
    if (!selectDrive(wizard, fixture + QStringLiteral("/media/NEW/")))
        return qWarning("child: no fresh stick"), 4;
    wizard.show();
    child<QPushButton>(wizard, "btnUSBSelectionNext")->click();
    QTextStream(stdout) << "ready" << Qt::endl;
    wizard.copyAppToFlash(args.at(3));
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        if (currentPage(wizard) != child<QWidget>(wizard, "page_6"))
            loop.quit();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (currentPage(wizard) != child<QWidget>(wizard, "page_6"))
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    return currentPage(wizard) == child<QWidget>(wizard, "page_7") ? 0 : 5;
}

} // namespace

class TestNewDeviceWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void programCopyRules();
    void offersOnlyFreeSticks();
    void setsUpTheStick();
    void leavesTheStickUntouched_data();
    void leavesTheStickUntouched();
    void cancelDuringTheCopy();
    void stickGoneDuringTheDownload();
    void killDuringCopyOrSetUp();

private:
    HttpsTestServer server;
    TestSigner signer;
};

void TestNewDeviceWizard::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
    QVERIFY(signer.isValid());
}

void TestNewDeviceWizard::init()
{
    clearRootVaults();
    VEKFileSystem::getInstance()->getVaultList().clear();
    const QByteArray package = programPackage();
    server.route(packagePath.toUtf8(), HttpsTestServer::Response::ok(package));
    server.route((packagePath + QStringLiteral(".sig")).toUtf8(), HttpsTestServer::Response::ok(signer.sign(package)));
    server.clearRequests();
}

void TestNewDeviceWizard::cleanup()
{
    clearRootVaults();
    VEKFileSystem::getInstance()->getVaultList().clear();
    SystemRoots::reset();
    VEKStickManager::update();
}

void TestNewDeviceWizard::programCopyRules()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("App.app"));
    QVERIFY(writeFile(source + QStringLiteral("/a/b.bin"), "b"));
    QVERIFY(writeFile(source + QStringLiteral("/.hidden"), "h"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/empty")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), source + QStringLiteral("/link")));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("outside")), "secret"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("prog")), "#!"));
    const QString target = dir.filePath(QStringLiteral("stick"));
    QVERIFY(writeFile(target + QStringLiteral("/prog"), "older program"));

    ProgramCopy copy;
    QVERIFY(copy.collect(source, target));
    QVERIFY(copy.addFile(dir.filePath(QStringLiteral("prog")), target + QStringLiteral("/prog"), true));
    QVERIFY(!copy.addFile(source + QStringLiteral("/link"), target + QStringLiteral("/link")));
    QCOMPARE(copy.totalBytes(), qint64(3));
    QCOMPARE(copy.run(), ProgramCopy::Copied);
    QCOMPARE(copy.copiedBytes(), qint64(3));
    QCOMPARE(tree(target), QStringList({"App.app", "App.app/a", "App.app/a/b.bin", "App.app/empty", "prog"}));
    QCOMPARE(readAll(target + QStringLiteral("/prog")), QByteArray("#!"));
    QVERIFY(QFileInfo(target + QStringLiteral("/prog")).permissions() & QFile::ExeOther);

    // Taking it back removes what the run made; the file it replaced stays in its new form.
    QVERIFY(copy.removeCreated());
    QCOMPARE(tree(target), QStringList{"prog"});
}

void TestNewDeviceWizard::offersOnlyFreeSticks()
{
    Sticks sticks;
    sticks.install();
    sticks.makeRunningDrive();
    const QMap<QString, QByteArray> ownBefore = snapshot(sticks.own());
    const QMap<QString, QByteArray> takenBefore = snapshot(sticks.taken());

    NewDeviceWizard wizard(sticks.services());
    wizard.setDownloadServer(server.origin());
    QSignalSpy downloads(&wizard, &NewDeviceWizard::vekDownload);
    QTreeWidget *list = child<QTreeWidget>(wizard, "treeWidget");
    QStringList offered;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        offered << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
    offered.sort();
    QCOMPARE(offered, QStringList({sticks.fresh() + " NEW00002", sticks.taken() + " OLD00003"}));

    // A stick with a vault gets the message page, and no download starts.
    QVERIFY(selectDrive(wizard, sticks.taken()));
    wizard.show();
    child<QPushButton>(wizard, "btnUSBSelectionNext")->click();
    QCOMPARE(currentPage(wizard), child<QWidget>(wizard, "page"));
    QVERIFY(child<QLabel>(wizard, "lbWarning")->text().contains(QStringLiteral("holds a vault already")));
    QCOMPARE(downloads.count(), 0);
    child<QPushButton>(wizard, "btnWarningClose")->click();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QCOMPARE(snapshot(sticks.taken()), takenBefore);
    QCOMPARE(snapshot(sticks.own()), ownBefore);

    // With no other stick there is nothing to choose, and Next cannot act.
    NewDeviceWizard::Services alone = sticks.services();
    SysfsFixture none;
    none.install();
    NewDeviceWizard nothing(alone);
    QCOMPARE(child<QTreeWidget>(nothing, "treeWidget")->topLevelItemCount(), 0);
    QVERIFY(!child<QPushButton>(nothing, "btnUSBSelectionNext")->isEnabled());
}

void TestNewDeviceWizard::setsUpTheStick()
{
    Sticks sticks;
    sticks.install();
    sticks.makeRunningDrive();
    const QMap<QString, QByteArray> ownVaultBefore = snapshot(sticks.own() + QStringLiteral("Lockora Vault"));

    NewDeviceWizard wizard(sticks.services());
    wizard.setDownloadServer(server.origin());
    auto *download = new NewDriveDownload(&wizard, sticks.path(QStringLiteral("run")), signer.publicKey());
    Q_UNUSED(download)
    QVERIFY(selectDrive(wizard, sticks.fresh()));
    wizard.open();
    child<QPushButton>(wizard, "btnUSBSelectionNext")->click();
    QCOMPARE(currentPage(wizard), child<QWidget>(wizard, "page_6"));
    QTRY_COMPARE_WITH_TIMEOUT(currentPage(wizard), child<QWidget>(wizard, "page_7"), 20000);
    QCOMPARE(server.requests().first().path, packagePath.toUtf8());

    const QString stick = sticks.fresh();
    QCOMPARE(tree(stick), QStringList({"Lockora Settings", "Lockora Settings/filesystem.dat",
                                       "Lockora Settings/vekkey.dat", "Lockora Vault", "Lockora Vault/desktop.ini",
                                       "Lockora Vault/index.dat",
                                       "Lockora Vault/keychain.dat", "Lockora Vault/vault.ico",
                                       "Lockora Vault/vekkey.dat", "Lockora Vault/version.dat", "Lockora_mac.app", "Lockora_mac.app/Contents",
                                       "Lockora_mac.app/Contents/Info.plist", "Lockora_mac.app/Contents/MacOS",
                                       "Lockora_mac.app/Contents/MacOS/Lockora", "Lockora_win.exe", "lockora"}));
    QCOMPARE(readAll(stick + "Lockora_win.exe"), QByteArray(200000, 'w'));
    QCOMPARE(readAll(stick + "Lockora_mac.app/Contents/MacOS/Lockora"), QByteArray(70000, 'm'));
    QCOMPARE(readAll(stick + "lockora"), QByteArray("#!/bin/sh\n"));
    const QByteArray keyFile = readAll(sticks.ownSettings() + QStringLiteral("/vekkey.dat"));
    QCOMPARE(readAll(stick + "Lockora Settings/vekkey.dat"), keyFile);
    QCOMPARE(readAll(stick + "Lockora Vault/vekkey.dat"), keyFile);

    // The stick's list: one entry for its vault, readable with the running drive's password.
    VEKFileSystemEntryList list;
    QCOMPARE(list.readFromFile(stick + "Lockora Settings/filesystem.dat", sessionKey()), 0);
    QCOMPARE(list.size(), 1);
    const VEKFileSystemEntry entry = list.first();
    QCOMPARE(entry.name, QStringLiteral("USB Flash Drive_1"));
    QCOMPARE(entry.location, QStringLiteral("NEW00002"));
    QCOMPARE(entry.path, QStringLiteral("Lockora Vault"));
    QCOMPARE(entry.locationType, int(VEKFileSystemEntry::FlashDrive));
    QCOMPARE(entry.cipherId, 1);
    VEKKey wrapped;
    QCOMPARE(VEKKeyChain(stick + "Lockora Vault/keychain.dat").getKey(QString(), &wrapped), 0);
    wrapped.decryptKey(sessionKey());
    QCOMPARE(wrapped, entry.key);

    // The running program has the vault, in its tree and in its stored list; its own vault
    // is as it was.
    VEKVault *added = VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive_1"));
    QVERIFY(added);
    QCOMPARE(added->getId(), entry.id);
    VEKFileSystemEntryList running;
    QCOMPARE(running.readFromFile(sticks.ownList(), sessionKey()), 0);
    QCOMPARE(running.size(), 2);
    QCOMPARE(running.at(1).id, entry.id);
    QCOMPARE(snapshot(sticks.own() + QStringLiteral("Lockora Vault")), ownVaultBefore);

    // The stick's vault opens from its own list alone.
    clearRootVaults();
    VEKVault reopened(nullptr, entry.name, stick + "Lockora Vault", entry.cipherId, entry.key);
    QCOMPARE(reopened.load(), 0);

    // A later download reaches a finished wizard and changes nothing.
    const QMap<QString, QByteArray> after = snapshot(stick);
    makePackageFolder(sticks.path(QStringLiteral("later")));
    wizard.copyAppToFlash(sticks.path(QStringLiteral("later")));
    child<QPushButton>(wizard, "btnCompleteClose")->click();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(snapshot(stick), after);
}

void TestNewDeviceWizard::leavesTheStickUntouched_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message"); // empty: the wizard closes

    QTest::newRow("404") << "404" << "Failed: ";
    QTest::newRow("bad signature") << "signature" << "Download signature failed.";
    QTest::newRow("no windows program") << "nowindows" << "holds no Lockora_win.exe";
    QTest::newRow("running list not saved") << "list" << "could not be saved";
    QTest::newRow("cancel during download") << "cancel" << "";
    QTest::newRow("title-bar close during download") << "close" << "";
    QTest::newRow("escape during download") << "escape" << "";
}

void TestNewDeviceWizard::leavesTheStickUntouched()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);

    Sticks sticks;
    sticks.install();
    sticks.makeRunningDrive();
    const QByteArray runningList = readAll(sticks.ownList());
    const int vaults = VEKFileSystem::getInstance()->getItemCount();
    if (fault == QLatin1String("404"))
        server.route(packagePath.toUtf8(), HttpsTestServer::Response::withStatus(404));
    if (fault == QLatin1String("signature"))
        server.route((packagePath + ".sig").toUtf8(), HttpsTestServer::Response::ok(signer.sign("other")));
    if (fault == QLatin1String("nowindows")) {
        ProgramPackage package;
        package.file(QStringLiteral("vekhollin.exe"), "x");
        server.route(packagePath.toUtf8(), HttpsTestServer::Response::ok(package.bytes()));
        server.route((packagePath + ".sig").toUtf8(), HttpsTestServer::Response::ok(signer.sign(package.bytes())));
    }
    const bool closing = message.isEmpty();
    if (closing) {
        HttpsTestServer::Response silent;
        silent.silent = true;
        server.route(packagePath.toUtf8(), silent);
    }

    auto owned = std::make_unique<NewDeviceWizard>(sticks.services(fault != QLatin1String("list")));
    NewDeviceWizard &wizard = *owned;
    wizard.setDownloadServer(server.origin());
    auto *download = new NewDriveDownload(&wizard, sticks.path(QStringLiteral("run")), signer.publicKey());
    QSignalSpy cancels(&wizard, &NewDeviceWizard::copyFileCancel);
    QVERIFY(selectDrive(wizard, sticks.fresh()));
    wizard.open();
    child<QPushButton>(wizard, "btnUSBSelectionNext")->click();
    if (closing) {
        QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty(), 10000);
        QVERIFY(download->isRunning());
        if (fault == QLatin1String("cancel"))
            child<QPushButton>(wizard, "btnCopyCancel")->click();
        else if (fault == QLatin1String("close"))
            wizard.close();
        else
            QTest::keyClick(&wizard, Qt::Key_Escape);
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
        QCOMPARE(cancels.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!download->isRunning(), 10000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(wizard), child<QWidget>(wizard, "page"), 20000);
        const QString shown = child<QLabel>(wizard, "lbWarning")->text();
        QVERIFY2(shown.contains(message), qPrintable(shown));
        child<QPushButton>(wizard, "btnWarningClose")->click();
        QCOMPARE(wizard.result(), int(QDialog::Rejected));
    }
    QCOMPARE(tree(sticks.fresh()), QStringList());
    QCOMPARE(VEKFileSystem::getInstance()->getItemCount(), vaults);
    QCOMPARE(VEKFileSystem::getInstance()->getVaultList().size(), 1);
    QCOMPARE(readAll(sticks.ownList()), runningList);
    // Nothing of the download is left once the wizard goes.
    owned.reset();
    QCOMPARE(tree(sticks.path(QStringLiteral("run"))), QStringList());
}

void TestNewDeviceWizard::cancelDuringTheCopy()
{
    Sticks sticks;
    sticks.install();
    sticks.makeRunningDrive();
    const QByteArray runningList = readAll(sticks.ownList());
    makePackageFolder(sticks.path(QStringLiteral("package")));

    NewDeviceWizard wizard(sticks.services());
    QVERIFY(selectDrive(wizard, sticks.fresh()));
    wizard.open();
    child<QPushButton>(wizard, "btnUSBSelectionNext")->click();
    QSignalSpy finished(&wizard, &QDialog::finished);
    wizard.copyAppToFlash(sticks.path(QStringLiteral("package")));
    QVERIFY(wizard.isWorking());
    // The close waits until the copy stopped and was taken back.
    child<QPushButton>(wizard, "btnCopyCancel")->click();
    QVERIFY(wizard.isVisible() || finished.count() == 1);
    QVERIFY(finished.count() == 1 || finished.wait(20000));
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QCOMPARE(tree(sticks.fresh()), QStringList());
    QCOMPARE(VEKFileSystem::getInstance()->getItemCount(), 1);
    QCOMPARE(readAll(sticks.ownList()), runningList);
}

void TestNewDeviceWizard::stickGoneDuringTheDownload()
{
    Sticks sticks;
    sticks.install();
    sticks.makeRunningDrive();
    makePackageFolder(sticks.path(QStringLiteral("package")));

    NewDeviceWizard wizard(sticks.services());
    QVERIFY(selectDrive(wizard, sticks.fresh()));
    wizard.open();
    child<QPushButton>(wizard, "btnUSBSelectionNext")->click();
    sticks.detachFresh();
    wizard.copyAppToFlash(sticks.path(QStringLiteral("package")));
    QVERIFY(!wizard.isWorking());
    QCOMPARE(currentPage(wizard), child<QWidget>(wizard, "page"));
    QCOMPARE(tree(sticks.fresh()), QStringList());
    QCOMPARE(VEKFileSystem::getInstance()->getItemCount(), 1);
}

void TestNewDeviceWizard::killDuringCopyOrSetUp()
{
    Sticks sticks;
    sticks.install();
    sticks.makeRunningDrive();
    const VEKKey passwordKey = sessionKey();
    const VEKFileSystemEntry ownEntry = VEKFileSystem::getInstance()->getVaultList().first();
    clearRootVaults();
    const QString package = sticks.path(QStringLiteral("package"));
    makePackageFolder(package);
    // Enough bytes that a kill meets the copy as well as the set-up.
    QVERIFY(writeFile(package + QStringLiteral("/Lockora_mac.app/Contents/big.bin"), QByteArray(8 << 20, 'b')));

    QRandomGenerator random(20261213);
    qint64 runTime = -1;
    for (int round = 0; round < 6; ++round) {
        QProcess process;
        runOrKillChild(process, {QString::fromLatin1(childArgument), sticks.sysRoot(), sticks.mountInfo(),
                                 QDir::cleanPath(sticks.path(QStringLiteral("."))), package},
                       runTime, random);
        if (QTest::currentTestFailed())
            return;

        VEKFileSystemEntryList running;
        QCOMPARE(running.readFromFile(sticks.ownList(), passwordKey), 0);
        QVERIFY(running.size() == 1 || running.size() == 2);
        QCOMPARE(running.first(), ownEntry);
        VEKVault own(nullptr, ownEntry.name, sticks.own() + QStringLiteral("Lockora Vault"), 1, ownEntry.key);
        QCOMPARE(own.load(), 0);
        QCOMPARE(own.getItemCount(), 1);

        // The next round starts from a fresh stick and the running drive's one vault.
        QDir(sticks.fresh()).removeRecursively();
        QVERIFY(QDir().mkpath(sticks.fresh()));
        sessionKey() = passwordKey;
        QCOMPARE(VEKFileSystemEntryList(QList<VEKFileSystemEntry>{ownEntry}).writeToFile(sticks.ownList(), passwordKey), 0);
    }
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 6 && qstrcmp(argv[1], childArgument) == 0) {
        QStringList args;
        for (int i = 2; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        return runChild(args);
    }
    TestNewDeviceWizard test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_newdevicewizard.moc"
