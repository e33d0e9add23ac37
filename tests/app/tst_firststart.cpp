#include "dialogdriver.h"
#include "drivefixture.h"
#include "filesizelimit.h"
#include "lockoradrive.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekcrypto.h"
#include "vekmessagebox.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// The first start on a drive without settings: the drive's vault made with a new password, or
// the vault found on the drive connected with its own; a stop leaves the drive as it was.
class TestFirstStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyDrive();
    void howToTurnedOff();
    void diskFolderMovesWithItsVault();
    void stopsLeaveNothing_data();
    void stopsLeaveNothing();
    void connectExisting_data();
    void connectExisting();
    void earlierVaultFolder_data();
    void earlierVaultFolder();
    void setUpDriveWithoutSettingsFile_data();
    void setUpDriveWithoutSettingsFile();

private:
    QTemporaryDir m_data;
};

namespace {

const QString drivePassword = QStringLiteral("Lockora#2024");

// Welcome, licence and how-to pages answered as a user goes through them.
struct FirstStartPages
{
    DialogDriver welcome{"VeltaroRegisterDialog", [](QWidget *page) { DialogDriver::click(page, "btnNext"); }};
    DialogDriver licence{"veltaro_eula", [](QWidget *page) {
                             page->findChild<QCheckBox *>("checkBox")->setChecked(true);
                             DialogDriver::click(page, "btnNext");
                         }};
    bool turnHowToOff = false;
    DialogDriver howTo{"veltaro_howto", [this](QWidget *page) {
                           if (turnHowToOff)
                               page->findChild<QCheckBox *>("checkBox")->setChecked(true);
                           DialogDriver::click(page, "btnNext");
                       }};
    // The how-to page follows every unlock until it is turned off.
    FirstStartPages() { howTo.setRepeating(true); }
};

void typePassword(QWidget *dialog, const QString &password, const QString &hint)
{
    dialog->findChild<QLineEdit *>("lnePassword")->setText(password);
    dialog->findChild<QLineEdit *>("lneRePassword")->setText(password);
    dialog->findChild<QLineEdit *>("passwordHint")->setText(hint);
    dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

VEKKey keyOfDrive(const QString &folder, const QString &password)
{
    QByteArray salt;
    int iterations = 0;
    if (!VEKKey::getVEKKeyMetaData(folder, salt, iterations))
        return VEKKey();
    return VEKKey(password, iterations, salt, true);
}

} // namespace

void TestFirstStart::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
}

void TestFirstStart::init()
{
    beginDriveTest();
}

void TestFirstStart::cleanup()
{
    endDriveTest();
}

void TestFirstStart::emptyDrive()
{
    UsbDriveFixture drive;
    FirstStartPages pages;
    DialogDriver create("BrLiteCreatePasswordDialog", [](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Lockora\u2122 - Create Password"));
        typePassword(dialog, drivePassword, "the usual");
    });
    {
        MainWindow window;
        QCOMPARE(window.init(drive.environment()), 0);
        QVERIFY(pages.welcome.wasRun() && pages.licence.wasRun() && create.wasRun() && pages.howTo.wasRun());
        QVERIFY(VEKMessageBox::takeAsked().isEmpty());

        // Unlocked without a login: the vault page with the new vault open, searchable.
        QVERIFY(!window.isLocked());
        QVERIFY(window.findChild<QLineEdit *>("qSearchLed")->isEnabled());
        QCOMPARE(window.loginAttemptCount(), 0);
        QCOMPARE(window.findChild<VEKClockTimer *>("idleTimer")->interval(), 0);
        // Options shows 0 (no idle lock): the first session stays open.
        VEKClock::freeze();
        VEKClock::advance(3600000);
        QVERIFY(!window.isLocked());
        VEKFileSystem *root = VEKFileSystem::getInstance();
        QCOMPARE(root->getItemCount(), 1);
        VEKVault *vault = root->getVaultByName("USB Flash Drive");
        QVERIFY(vault && vault->isLoaded());
        QCOMPARE(vault->getCipherType(), 1);

        QCOMPARE(entries(drive.settingsFolder()),
                 (QStringList{"config.dat", "filesystem.dat", "lock", "vekkey.dat"}));
        QCOMPARE(entries(drive.vaultFolder()),
                 (QStringList{"desktop.ini", "index.dat", "keychain.dat", "vault.ico", "vekkey.dat", "version.dat"}));
        QCOMPARE(readAll(drive.vaultFolder() + "/keychain.dat").size(), 144);
        QCOMPARE(readAll(drive.settingsFolder() + "/vekkey.dat").size(), 44);
        QCOMPARE(readAll(drive.vaultFolder() + "/vekkey.dat"), readAll(drive.settingsFolder() + "/vekkey.dat"));

        // The list opens with PBKDF2 of the password over the drive's salt and 100,000 rounds.
        QByteArray salt;
        int iterations = 0;
        QVERIFY(VEKKey::getVEKKeyMetaData(drive.settingsFolder(), salt, iterations));
        QCOMPARE(iterations, 100000);
        const VEKKey key(drivePassword, iterations, salt, true);
        QCOMPARE(sessionKey(), key);
        QVERIFY(sessionKeySet());
        root->getVaultList().clear();
        QCOMPARE(root->readVaultFile(drive.listPath(), key), 0);
        QCOMPARE(root->getVaultList().size(), 1);
        const VEKFileSystemEntry entry = root->getVaultList().first();
        QCOMPARE(entry.location, UsbDriveFixture::ownSerial());
        QCOMPARE(entry.path, QStringLiteral("Lockora Vault"));
        QCOMPARE(entry.locationType, int(VEKFileSystemEntry::FlashDrive));
        QCOMPARE(entry.cipherId, 1);
        QCOMPARE(entry.id, vault->getId());
        VEKKey stored = VEKKey::fromMaterial(QByteArray());
        QCOMPARE(VEKKeyChain(drive.vaultFolder() + "/keychain.dat").getKey(QString(), &stored), 0);
        stored.decryptKey(key);
        QCOMPARE(stored, entry.key);
        QCOMPARE(VEKCrypto::checkFileKey(drive.vaultFolder() + "/index.dat", stored), 0);

        VEKSettings settings;
        settings.setFileName(drive.configPath());
        QCOMPARE(settings.read(), 0);
        QCOMPARE(settings.value("MinuteOfTimeOut", -1).toInt(), 0);
        QCOMPARE(settings.value("DayOfChangePasswordRemind", -1).toInt(), 0);
        QCOMPARE(settings.value("LastChangedPasswordDate").toDateTime().date(), QDate::currentDate());
        QCOMPARE(settings.value("passwordhint").toString(), QStringLiteral("the usual"));
        QCOMPARE(root->readVaultFile(drive.listPath(), key), 0);

        // Lock and unlock in the same run.
        window.on_actionLock_triggered();
        QVERIFY(window.isLocked());
        QVERIFY(submitPassword(window, drivePassword));
        QVERIFY(vault->isLoaded());
        root->getVaultList().clear();
    }

    // The next start finds a set-up drive: the login page, and the password opens it.
    resetProcessState();
    FirstStartPages again;
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(!again.welcome.wasRun());
    QVERIFY(window.isLocked());
    QVERIFY(submitPassword(window, drivePassword));
    QVERIFY(VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive")->isLoaded());
}

// The how-to page's "do not show" is stored and keeps the page away after the next unlock.
void TestFirstStart::howToTurnedOff()
{
    UsbDriveFixture drive;
    FirstStartPages pages;
    pages.turnHowToOff = true;
    DialogDriver create("BrLiteCreatePasswordDialog",
                        [](QWidget *dialog) { typePassword(dialog, drivePassword, QString()); });
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(create.wasRun());
    QCOMPARE(pages.howTo.runs(), 1);
    VEKSettings settings;
    settings.setFileName(drive.configPath());
    QCOMPARE(settings.read(), 0);
    QCOMPARE(settings.value("doNotShowHowTo", false).toBool(), true);

    window.on_actionLock_triggered();
    QVERIFY(submitPassword(window, drivePassword));
    QCOMPARE(pages.howTo.runs(), 1);
}

void TestFirstStart::diskFolderMovesWithItsVault()
{
    // The program in a folder on a disk, as ./run.sh starts it: set up, then the folder moves.
    DriveFixture drive;
    const QString vaultFolder = drive.root() + "/Lockora Vault";
    {
        FirstStartPages pages;
        DialogDriver create("BrLiteCreatePasswordDialog",
                            [](QWidget *dialog) { typePassword(dialog, drivePassword, "the usual"); });
        MainWindow window;
        QCOMPARE(window.init(drive.environment()), 0);
        QVERIFY(create.wasRun());
        QVERIFY(!window.isLocked());
        VEKFileSystem *root = VEKFileSystem::getInstance();
        QCOMPARE(root->getItemCount(), 1);
        root->getVaultList().clear();
        QCOMPARE(root->readVaultFile(drive.settingsFolder() + "/filesystem.dat", sessionKey()), 0);
        QCOMPARE(root->getVaultList().size(), 1);
        QCOMPARE(root->getVaultList().first().locationType, int(VEKFileSystemEntry::LocalDisk));
        QCOMPARE(root->getVaultList().first().path, QStringLiteral("Lockora Vault"));

        // The settings (with the hint) and the vault are the user's alone.
        QCOMPARE(QFileInfo(drive.settingsFolder()).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
        QCOMPARE(QFileInfo(vaultFolder).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
        const QStringList files{drive.configPath(), drive.settingsFolder() + "/filesystem.dat",
                                drive.settingsFolder() + "/vekkey.dat", vaultFolder + "/index.dat",
                                vaultFolder + "/keychain.dat", vaultFolder + "/version.dat"};
        for (const QString &file : files) {
            QVERIFY2((QFileInfo(file).permissions() & 0x0777) == QFileDevice::Permissions(0x0600),
                     qPrintable(file));
        }
        window.on_actionLock_triggered();
    }

    resetProcessState();
    const QString moved = drive.root() + "-moved";
    QVERIFY(QDir().rename(drive.root(), moved));
    const auto back = qScopeGuard([&] {
        QDir::setCurrent(moved);
        QDir().rename(moved, drive.root());
        QDir::setCurrent(drive.root());
    });
    QVERIFY(QDir::setCurrent(moved));
    MainWindow::StartupEnvironment environment = drive.environment();
    for (QString *path : {&environment.programFilePath, &environment.sysfsRoot, &environment.mountInfoPath,
                          &environment.tempBase})
        path->replace(drive.root(), moved);
    environment.arguments = QStringList{environment.programFilePath};
    FirstStartPages pages;
    MainWindow window;
    QCOMPARE(window.init(environment), 0);
    QVERIFY(window.isLocked());
    QVERIFY(submitPassword(window, drivePassword));
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    QVERIFY(vault);
    QVERIFY(vault->isLoaded());
    QCOMPARE(vault->getPhysicalPath(), moved + "/Lockora Vault");
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestFirstStart::stopsLeaveNothing_data()
{
    QTest::addColumn<bool>("failWrites");
    QTest::addColumn<QString>("message");
    QTest::newRow("password dialog cancelled") << false << QString();
    // The key chain does not fit: set-up fails like a declined page.
    QTest::newRow("set-up fails") << true
                                  << "Please make sure that your flash drive is formatted and that it is not "
                                     "write-protected.";
}

void TestFirstStart::stopsLeaveNothing()
{
    QFETCH(bool, failWrites);
    QFETCH(QString, message);
    UsbDriveFixture drive;
    const QMap<QString, QByteArray> before = folderBytes(drive.root());
    FirstStartPages pages;
    std::optional<FileSizeLimit> limit;
    DialogDriver create("BrLiteCreatePasswordDialog", [&](QWidget *dialog) {
        if (!failWrites) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        limit.emplace(100);
        typePassword(dialog, drivePassword, QString());
    });
    MainWindow window;
    const int result = window.init(drive.environment());
    limit.reset();
    window.initAborted = true;
    QCOMPARE(result, 1);
    QCOMPARE(window.exitCode(), 0);
    QVERIFY(create.wasRun());
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(asked.first().text, message);
    QVERIFY(!QFileInfo::exists(drive.settingsFolder()));
    QVERIFY(!QFileInfo::exists(drive.vaultFolder()));
    QCOMPARE(folderBytes(drive.root()), before);
}

void TestFirstStart::connectExisting_data()
{
    QTest::addColumn<int>("derivation");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("passwords");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("said"); // the start of each text asked, in order
    QTest::addColumn<bool>("connected");

    const QString use = "A vault already exists on the flash drive.";
    const QString again = "That is not the correct password for this vault.";
    const QString refused = "Lockora cannot continue as there is already a vault";
    const QString upgraded = "Your Vault has been upgraded";
    const QString noIndex = "No index file was found for this vault.";
    const QString notLoaded = "This vault could not be loaded"; // shown on the vault page
    const int current = DriveLayout::Current;
    QTest::newRow("refused") << current << "" << QStringList{} << QStringList{" No "} << QStringList{use, refused}
                             << false;
    QTest::newRow("wrong, then blanks around the right one")
        << current << "" << QStringList{"wrong", "  pw  "} << QStringList{" Yes ", " Yes "}
        << QStringList{use, again} << true;
    QTest::newRow("wrong, then given up") << current << "" << QStringList{"wrong"} << QStringList{" Yes ", " No "}
                                          << QStringList{use, again, refused} << false;
    QTest::newRow("older derivation") << int(DriveLayout::Older) << "" << QStringList{"pw"} << QStringList{" Yes "}
                                      << QStringList{use, upgraded} << true;
    QTest::newRow("no index.dat, folder indexes refuse a wrong password")
        << current << "index.dat" << QStringList{"wrong", "pw"} << QStringList{" Yes ", " Yes "}
        << QStringList{use, again, noIndex, notLoaded} << true;
    QTest::newRow("no index.dat and no folder index: nothing to check against")
        << current << "index.dat idx" << QStringList{"pw"} << QStringList{" Yes "}
        << QStringList{use, noIndex, notLoaded} << true;
}

void TestFirstStart::connectExisting()
{
    QFETCH(int, derivation);
    QFETCH(QString, removed);
    QFETCH(QStringList, passwords);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, said);
    QFETCH(bool, connected);

    UsbDriveFixture drive;
    DriveLayout layout;
    layout.derivation = DriveLayout::Derivation(derivation);
    makeDrive(drive, layout);
    QVERIFY(QDir(drive.settingsFolder()).removeRecursively());
    for (const QString &name : removed.split(' ', Qt::SkipEmptyParts))
        QVERIFY(QFile::remove(drive.vaultFolder() + "/" + name) || QDir(drive.vaultFolder() + "/" + name).removeRecursively());
    const QMap<QString, QByteArray> before = folderBytes(drive.root());

    FirstStartPages pages;
    QStringList typed = passwords;
    DialogDriver ask("vaultPasswordDialog", [&](QWidget *dialog) {
        auto *input = static_cast<QInputDialog *>(dialog);
        QCOMPARE(input->labelText(), QStringLiteral("Enter your password to unlock the vault:"));
        QCOMPARE(input->textEchoMode(), QLineEdit::Password);
        input->setTextValue(typed.takeFirst());
        input->accept();
    });
    ask.setRepeating(true);
    for (const QString &answer : answers)
        VEKMessageBox::pushAnswer(answer);

    MainWindow window;
    const int result = window.init(drive.environment());
    window.initAborted = result != 0;
    QCOMPARE(ask.runs(), passwords.size());
    QStringList texts;
    for (const VEKMessageBox::Asked &box : VEKMessageBox::takeAsked())
        texts << box.text;
    QCOMPARE(texts.size(), said.size());
    for (int i = 0; i < said.size(); ++i)
        QVERIFY2(texts.at(i).startsWith(said.at(i)), qPrintable(texts.at(i)));

    if (!connected) {
        // Refusing ends the program normally, the drive as it was.
        QCOMPARE(result, 1);
        QCOMPARE(window.exitCode(), 0);
        QCOMPARE(folderBytes(drive.root()), before);
        QVERIFY(!QFileInfo::exists(drive.settingsFolder()));
        return;
    }

    // Connected: the vault page, one vault, the drive on the vault's own derivation.
    QCOMPARE(result, 0);
    QVERIFY(!window.isLocked());
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QCOMPARE(root->getItemCount(), 1);
    VEKVault *vault = root->getVaultByName("USB Flash Drive");
    QVERIFY(vault);
    QCOMPARE(vault->isLoaded(), removed.isEmpty());
    if (removed.isEmpty())
        QVERIFY(vault->childByName("Docs"));
    QCOMPARE(readAll(drive.settingsFolder() + "/vekkey.dat"), readAll(drive.vaultFolder() + "/vekkey.dat"));
    const VEKKey key = keyOfDrive(drive.vaultFolder(), "pw");
    QCOMPARE(sessionKey(), key);
    root->getVaultList().clear();
    QCOMPARE(root->readVaultFile(drive.listPath(), key), 0);
    QCOMPARE(root->getVaultList().size(), 1);
    QCOMPARE(root->getVaultList().first().path, QStringLiteral("Lockora Vault"));
    QCOMPARE(root->getVaultList().first().id, vault->getId());
    VEKSettings settings;
    settings.setFileName(drive.configPath());
    QCOMPARE(settings.read(), 0);
    QCOMPARE(settings.value("MinuteOfTimeOut", -1).toInt(), 0);
    if (derivation == DriveLayout::Older) {
        QCOMPARE(VEKCrypto::checkFileKey(drive.vaultFolder() + "/index.dat", vault->getKey()), 0);
        QUuid id;
        QCOMPARE(VEKVault::readVaultID(drive.vaultFolder(), id), 0);
        QCOMPARE(readAll(backupPath + "/upgrade_pbkdf2/" + id.toString() + "/Vault/keychain.dat"),
                 before.value("/Lockora Vault/keychain.dat"));
    }
}

void TestFirstStart::earlierVaultFolder_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("renamed and connected") << false;
    // A dangling link under the new name: the folder looks absent, yet cannot take its place.
    QTest::newRow("rename fails") << true;
}

// The earlier edition's vault folder, without settings: it takes the current name and is
// connected; when it cannot be renamed, the start ends and the drive stays as it was.
void TestFirstStart::earlierVaultFolder()
{
    QFETCH(bool, blocked);
    UsbDriveFixture drive;
    makeDrive(drive, DriveLayout());
    QVERIFY(QDir(drive.settingsFolder()).removeRecursively());
    const QString earlier = drive.root() + "/VeltaroKeepwell Vault";
    QVERIFY(QDir().rename(drive.vaultFolder(), earlier));
    if (blocked)
        QVERIFY(QFile::link(drive.root() + "/nowhere", drive.vaultFolder()));
    const QMap<QString, QByteArray> before = folderBytes(drive.root());

    FirstStartPages pages;
    DialogDriver ask("vaultPasswordDialog", [](QWidget *dialog) {
        auto *input = static_cast<QInputDialog *>(dialog);
        input->setTextValue("pw");
        input->accept();
    });
    if (!blocked)
        VEKMessageBox::pushAnswer(" Yes ");
    MainWindow window;
    const int result = window.init(drive.environment());
    window.initAborted = result != 0;
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    if (blocked) {
        QCOMPARE(result, 1);
        QCOMPARE(window.exitCode(), 0);
        QVERIFY(!ask.wasRun());
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().text.startsWith("The folder "), qPrintable(asked.first().text));
        QCOMPARE(asked.first().icon, QMessageBox::Critical);
        QVERIFY(!QFileInfo::exists(drive.settingsFolder()));
        QCOMPARE(folderBytes(drive.root()), before);
        return;
    }
    QCOMPARE(result, 0);
    QVERIFY(ask.wasRun());
    QVERIFY(!window.isLocked());
    QVERIFY(!QFileInfo::exists(earlier));
    QCOMPARE(readAll(drive.vaultFolder() + "/index.dat"), before.value("/VeltaroKeepwell Vault/index.dat"));
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    QVERIFY(vault && vault->isLoaded());
    QVERIFY(vault->childByName("Docs"));
}

void TestFirstStart::setUpDriveWithoutSettingsFile_data()
{
    QTest::addColumn<QStringList>("switches");
    QTest::newRow("-r") << QStringList{"-r"};
    QTest::newRow("settings file lost") << QStringList{};
}

void TestFirstStart::setUpDriveWithoutSettingsFile()
{
    QFETCH(QStringList, switches);
    UsbDriveFixture drive;
    makeDrive(drive);
    if (switches.isEmpty())
        QVERIFY(QFile::remove(drive.configPath()));
    const QByteArray list = readAll(drive.listPath());
    FirstStartPages pages;
    MainWindow window;
    QCOMPARE(window.init(drive.environment(switches)), 0);
    QVERIFY(!pages.welcome.wasRun());
    QVERIFY(window.isLocked());
    QVERIFY(!QFile::exists(drive.configPath()));
    QCOMPARE(readAll(drive.listPath()), list);
    QVERIFY(submitPassword(window, "pw"));
    QCOMPARE(readAll(drive.listPath()), list);
}

QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
