#include "dialogdriver.h"
#include "guiwait.h"
#include "helddiskstep.h"
#include "waitrunout.h"
#include "lockoradrive.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "processvalues.h"
#include "runningcommand.h"
#include "runningcommands.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekcrypto.h"
#include "vekfilewatcher.h"
#include "vaultrestore.h"
#include "vekmessagebox.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <utime.h>


// The login page over drives made by the engine: each kind of drive opens, a wrong password
// changes nothing, the block after ten, the lock and the idle lock.
class TestUnlock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginButtonFollowsText();
    void unlockEachDrive_data();
    void unlockEachDrive();
    void failedBackupStopsUpgrade();
    void retryWaitsForTheUpgradeStillRunning();
    void damagedVaultList_data();
    void damagedVaultList();
    void foldersReadBeforeShown();
    void failedIndexLoadShown_data();
    void failedIndexLoadShown();
    void missingDriveVault_data();
    void missingDriveVault();
    void earlierEditionFolders();
    void restoreCutShortSettledBeforeLoad_data();
    void restoreCutShortSettledBeforeLoad();

    void tenWrongPasswordsBlock();
    void blockCountsAcrossUnlocks();

    void lockUnloadsAndClosesBoxes();
    void idleLock_data();
    void idleLock();
    void lockCancelsBatchAndWaits();
    void loginWaitsForTheLock();
    void toolsMenuRebuilt();

private:
    static bool isLoaded(const QString &vaultName);

    QTemporaryDir m_data;
};

void TestUnlock::initTestCase()
{
    // Backups before an upgrade go below the user's application data.
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
}

void TestUnlock::init()
{
    beginDriveTest();
}

void TestUnlock::cleanup()
{
    endDriveTest();
}

bool TestUnlock::isLoaded(const QString &vaultName)
{
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName(vaultName);
    return vault && vault->isLoaded();
}

void TestUnlock::loginButtonFollowsText()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    auto *button = window.findChild<QPushButton *>("btnLogin");
    QVERIFY(!button->isEnabled());
    QTest::keyClicks(window.findChild<QLineEdit *>("ledPassword"), "p");
    QVERIFY(button->isEnabled());
    // Return in the empty field still tries the empty password.
    window.findChild<QLineEdit *>("ledPassword")->clear();
    QVERIFY(!button->isEnabled());
    VEKMessageBox::pushAnswer("OK");
    QVERIFY(!submitPassword(window, QString()));
    QCOMPARE(window.loginAttemptCount(), 1);

    QTest::keyClicks(window.findChild<QLineEdit *>("ledPassword"), "pw");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!window.isLocked());
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1); // one submit per click
}

void TestUnlock::unlockEachDrive_data()
{
    QTest::addColumn<int>("derivation");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<bool>("upgrade");
    QByteArray zeroAt3 = VEKKey::generateSalt();
    zeroAt3[3] = '\0';
    QTest::newRow("current") << int(DriveLayout::Current) << QByteArray() << false;
    QTest::newRow("salt with a zero byte") << int(DriveLayout::Current) << zeroAt3 << false;
    QTest::newRow("older derivation") << int(DriveLayout::Older) << QByteArray() << true;
    QTest::newRow("settings converted, vault older") << int(DriveLayout::SettingsConverted) << QByteArray() << true;
}

void TestUnlock::unlockEachDrive()
{
    QFETCH(int, derivation);
    QFETCH(QByteArray, salt);
    QFETCH(bool, upgrade);
    UsbDriveFixture drive;
    DriveLayout layout;
    layout.derivation = DriveLayout::Derivation(derivation);
    layout.salt = salt;
    makeDrive(drive, layout);
    const QByteArray oldChain = readAll(drive.vaultFolder() + "/keychain.dat");
    const QByteArray oldList = readAll(drive.listPath());

    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(window.isLocked());

    // A wrong password changes no byte of the drive and is counted.
    const QMap<QString, QByteArray> before = folderBytes(drive.root());
    VEKMessageBox::pushAnswer("OK");
    QVERIFY(!submitPassword(window, "wrong"));
    QCOMPARE(folderBytes(drive.root()), before);
    QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Your password is not correct. Please try again."));
    QCOMPARE(window.loginAttemptCount(), 1);
    QVERIFY(window.findChild<QLineEdit *>("ledPassword")->text().isEmpty());

    QVERIFY(submitPassword(window, "pw"));
    asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), upgrade ? 1 : 0);
    if (upgrade)
        QVERIFY(asked.first().text.startsWith("Your Vault has been upgraded to a new format"));
    QCOMPARE(window.loginAttemptCount(), 1); // only a block resets it
    QVERIFY(isLoaded("USB Flash Drive"));
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    QVERIFY(vault->childByName("Docs"));
    QVERIFY(vault->childByName("note-USB Flash Drive.txt"));

    // One derivation for the whole drive: both vekkey.dat files alike, the session key from it.
    const QByteArray meta = readAll(drive.settingsFolder() + "/vekkey.dat");
    QCOMPARE(meta.size(), 44);
    QCOMPARE(readAll(drive.vaultFolder() + "/vekkey.dat"), meta);
    QCOMPARE(sessionKey(), VEKKey("pw", keyIterations, keySalt, true));
    QCOMPARE(VEKCrypto::checkFileKey(drive.listPath(), sessionKey()), 0);
    if (!salt.isEmpty())
        QCOMPARE(keySalt, salt);

    if (upgrade) {
        QUuid id;
        QCOMPARE(VEKVault::readVaultID(drive.vaultFolder(), id), 0);
        const QString copies = backupPath + "/upgrade_pbkdf2/" + id.toString();
        QCOMPARE(readAll(copies + "/Vault/keychain.dat"), oldChain);
        QVERIFY(!readAll(copies + "/Vault/index.dat").isEmpty());
        QCOMPARE(readAll(copies + "/Settings/filesystem.dat"), oldList);
        QVERIFY(readAll(drive.vaultFolder() + "/keychain.dat") != oldChain);
    }
}

void TestUnlock::failedBackupStopsUpgrade()
{
    // The copies of the key files cannot be made: nothing is converted, nothing counted.
    UsbDriveFixture drive;
    DriveLayout layout;
    layout.derivation = DriveLayout::Older;
    makeDrive(drive, layout);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(QDir(backupPath + "/upgrade_pbkdf2").removeRecursively());
    QVERIFY(QDir().mkpath(backupPath));
    QVERIFY(writeAll(backupPath + "/upgrade_pbkdf2", "in the way"));
    const QMap<QString, QByteArray> before = folderBytes(drive.root());

    QVERIFY(!submitPassword(window, "pw"));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.startsWith("The key files could not be copied to "));
    QCOMPARE(window.loginAttemptCount(), 0);
    QCOMPARE(folderBytes(drive.root()), before);
    QVERIFY(!VEKKey::hasVEKKeyMetaData(drive.settingsFolder()));
    QFile::remove(backupPath + "/upgrade_pbkdf2");
}

// The vault's key upgrade outlives its wait on a slow disk. The unlock tried again meanwhile
// neither recovers the key files under it nor starts a second upgrade: it waits for the first
// and opens the vault with what it wrote.
void TestUnlock::retryWaitsForTheUpgradeStillRunning()
{
    UsbDriveFixture drive;
    DriveLayout layout;
    layout.derivation = DriveLayout::SettingsConverted;
    makeDrive(drive, layout);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    VEKClock::freeze();

    HeldDiskStep disk;
    disk.arm();
    const QString upgrading = QStringLiteral("Upgrading the vault's key...");
    WaitRunOut runOut(disk, upgrading);
    VEKMessageBox::pushAnswer("OK");
    QVERIFY(!submitPassword(window, "pw"));
    QVERIFY(runOut.ranOut());
    QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.startsWith("The drive did not answer in time"));
    QVERIFY(window.commands().running().contains(upgrading));

    // The disk answers only once the retry waits for the upgrade still running.
    ReleaseWhenWaiting answer(disk);
    QVERIFY(submitPassword(window, "pw"));
    const QStringList waitsAtRelease = answer.waitsAtRelease();
    QCOMPARE(waitsAtRelease, QStringList{upgrading});
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    QVERIFY(isLoaded("USB Flash Drive"));
    QCOMPARE(readAll(drive.vaultFolder() + "/vekkey.dat"), readAll(drive.settingsFolder() + "/vekkey.dat"));
    QTRY_VERIFY(window.commands().running().isEmpty());
}

void TestUnlock::damagedVaultList_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("opens");
    // Cut inside the check value: the password cannot be checked. Cut inside the list: the
    // password is right, the list cannot be read.
    QTest::newRow("no check value") << 10 << false;
    QTest::newRow("list cut short") << 40 << true;
}

void TestUnlock::damagedVaultList()
{
    QFETCH(int, keep);
    QFETCH(bool, opens);
    UsbDriveFixture drive;
    makeDrive(drive);
    QFile list(drive.listPath());
    QVERIFY(list.resize(keep));

    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QCOMPARE(submitPassword(window, "pw"), opens);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.startsWith("Failure reading the filesystems file (err="), qPrintable(asked.first().text));
    QCOMPARE(window.loginAttemptCount(), 0);
    QCOMPARE(list.size(), qint64(keep));
    QCOMPARE(VEKFileSystem::getInstance()->getItemCount(), 0);
}

// The folder tree reads the folders of the vault it shows: they are read on the pool with
// the vault, while the window waits, and not afterwards on the GUI thread one by one.
void TestUnlock::foldersReadBeforeShown()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    LogCapture log;
    QVERIFY(submitPassword(window, "pw"));
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    QVERIFY(vault && vault->isLoaded());
    VEKItem *docs = vault->childByName("Docs");
    QVERIFY(docs);
    const QStringList lines = log.newLines();
    const auto lineOf = [&](const QString &text, const QString &also) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).contains(text) && lines.at(i).contains(also))
                return i;
        }
        return -1;
    };
    const int folderRead = lineOf("loading folder", docs->getId().toString());
    const int vaultRead = lineOf("Index file read succesful", "");
    QVERIFY(folderRead >= 0);
    QVERIFY(vaultRead >= 0);
    QVERIFY2(folderRead < vaultRead, qPrintable(lines.mid(vaultRead).join('\n')));
}

void TestUnlock::failedIndexLoadShown_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("cut short") << true;
    QTest::newRow("bytes changed") << false;
}

void TestUnlock::failedIndexLoadShown()
{
    QFETCH(bool, cut);
    UsbDriveFixture drive;
    makeDrive(drive);
    const QString indexPath = drive.vaultFolder() + "/index.dat";
    QByteArray bytes = readAll(indexPath);
    if (cut) {
        bytes.chop(7);
    } else {
        for (int at = bytes.size() / 2; at < bytes.size(); ++at)
            bytes[at] = char(bytes.at(at) ^ 0x5a);
    }
    QVERIFY(writeAll(indexPath, bytes));

    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(submitPassword(window, "pw"));
    // One failure, one message: the unlock names the vault, and showing it does not try again.
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.startsWith("USB Flash Drive: "), qPrintable(asked.first().text));
    QVERIFY(VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive"));
    QVERIFY(!isLoaded("USB Flash Drive"));
    QCOMPARE(window.loginAttemptCount(), 0);
    QCOMPARE(readAll(indexPath), bytes);
}

void TestUnlock::missingDriveVault_data()
{
    QTest::addColumn<bool>("create");
    QTest::newRow("kept missing") << false;
    QTest::newRow("made anew") << true;
}

void TestUnlock::missingDriveVault()
{
    QFETCH(bool, create);
    UsbDriveFixture drive;
    makeDrive(drive);
    QVERIFY(QDir(drive.vaultFolder()).removeRecursively());
    VEKFileSystem *root = VEKFileSystem::getInstance();

    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    VEKMessageBox::pushAnswer(create ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(submitPassword(window, "pw"));
    // The first vault is shown one turn after the login page went.
    QCoreApplication::processEvents();
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), create ? 1 : 2);
    QCOMPARE(asked.first().text, QStringLiteral("The vault on your Flash Drive is missing, do you want to create a new one?"));
    if (!create) // showing it fails
        QVERIFY(asked.last().text.startsWith("This vault could not be loaded"));
    QCOMPARE(root->getItemCount(), 1);
    VEKVault *vault = root->getVaultByName("USB Flash Drive");
    QVERIFY(vault);
    QCOMPARE(vault->isLoaded(), create);
    QCOMPARE(QFileInfo::exists(drive.vaultFolder()), create);
    if (!create)
        return;

    // An empty vault with a new key in the same folder, the only entry of the list.
    QCOMPARE(vault->getItemCount(), 0);
    for (const char *name : {"keychain.dat", "version.dat", "index.dat"})
        QVERIFY2(QFileInfo::exists(drive.vaultFolder() + "/" + name), name);
    QCOMPARE(root->getVaultList().size(), 1);
    QCOMPARE(root->getVaultList().first().id, vault->getId());
    QCOMPARE(root->readVaultFile(drive.listPath(), sessionKey()), 0);
    QCOMPARE(root->getVaultList().first().path, QStringLiteral("Lockora Vault"));
    VEKKey stored = VEKKey::fromMaterial(QByteArray());
    QCOMPARE(VEKKeyChain(drive.vaultFolder() + "/keychain.dat").getKey(QString(), &stored), 0);
    stored.decryptKey(sessionKey());
    QCOMPARE(stored, vault->getKey());
    QCOMPARE(VEKCrypto::checkFileKey(drive.vaultFolder() + "/index.dat", vault->getKey()), 0);
}

void TestUnlock::earlierEditionFolders()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    QDir root(drive.root());
    QVERIFY(root.rename("Lockora Settings", "VeltaroKeepwell Settings"));
    QVERIFY(root.rename("Lockora Vault", "VeltaroKeepwell Vault"));
    // The list of that edition names its folder.
    VEKFileSystem *fs = VEKFileSystem::getInstance();
    const VEKKey key("pw", 1000, [&] {
        QByteArray salt;
        int iterations = 0;
        VEKKey::getVEKKeyMetaData(drive.root() + "/VeltaroKeepwell Settings", salt, iterations);
        return salt;
    }(), true);
    const QString oldList = drive.root() + "/VeltaroKeepwell Settings/filesystem.dat";
    QCOMPARE(fs->readVaultFile(oldList, key), 0);
    fs->getVaultList().first().path = "VeltaroKeepwell Vault";
    QCOMPARE(fs->saveToFile(oldList, key), 0);
    fs->getVaultList().clear();

    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(QFileInfo(drive.settingsFolder()).isDir());
    QVERIFY(submitPassword(window, "pw"));
    QVERIFY(QFileInfo(drive.vaultFolder()).isDir());
    QVERIFY(!QFileInfo::exists(drive.root() + "/VeltaroKeepwell Vault"));
    QCOMPARE(window.getVaultPath(), drive.vaultFolder());
    QCOMPARE(fs->readVaultFile(drive.listPath(), sessionKey()), 0);
    QCOMPARE(fs->getVaultList().first().path, QStringLiteral("Lockora Vault"));
    QVERIFY(isLoaded("USB Flash Drive"));
}

void TestUnlock::restoreCutShortSettledBeforeLoad_data()
{
    QTest::addColumn<bool>("copyUsed");
    QTest::addColumn<QString>("told");
    QTest::newRow("swap neither undone nor accepted") << false << "was undone";
    // The restored copy was changed since: it is the user's now; the old content stays aside.
    QTest::newRow("restored copy used since") << true << "Lockora Vault.restore";
}

// A restore swapped in and then the program ended: the next unlock puts the old content back
// before the vault loads, and says so once.
void TestUnlock::restoreCutShortSettledBeforeLoad()
{
    QFETCH(bool, copyUsed);
    QFETCH(QString, told);
    UsbDriveFixture drive;
    makeDrive(drive);
    QByteArray salt;
    int iterations = 0;
    QVERIFY(VEKKey::getVEKKeyMetaData(drive.settingsFolder(), salt, iterations));
    const VEKKey passwordKey("pw", iterations, salt, true);
    VEKKey master;
    QCOMPARE(VEKKeyChain(drive.vaultFolder() + "/keychain.dat").getKey(QString(), &master), 0);
    QCOMPARE(master.decryptKey(passwordKey), 0);
    const QString backup = drive.root() + "/../backup/2026-01-02_03-04-05";
    Backup copier;
    QCOMPARE(copier.folderToFolder(drive.vaultFolder(), backup, "USB Flash Drive", 1, master), 0);
    const QMap<QString, QByteArray> before = folderBytes(drive.vaultFolder());
    VaultRestore restore;
    QString staging;
    QCOMPARE(restore.stageRestore(backup, drive.vaultFolder(), master, passwordKey, salt, iterations, staging), 0);
    QCOMPARE(restore.commitRestore(drive.vaultFolder(), staging), 0);
    QVERIFY(QFileInfo::exists(drive.vaultFolder() + "/.lockora-restore"));
    if (copyUsed) {
        const utimbuf times = {time_t(1000000), time_t(1000000)};
        QCOMPARE(::utime(QFile::encodeName(drive.vaultFolder() + "/index.dat").constData(), &times), 0);
    }

    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    VEKMessageBox::pushAnswer("OK");
    QVERIFY(submitPassword(window, "pw"));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.contains(told), qPrintable(asked.first().text));
    QVERIFY(isLoaded("USB Flash Drive"));
    const QStringList beside = QDir(drive.root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QMap<QString, QByteArray> now = folderBytes(drive.vaultFolder());
    if (copyUsed) {
        // Nothing moved: the loaded vault is the copy in the vault's folder.
        QVERIFY(now.contains("/.lockora-restore"));
        QCOMPARE(folderBytes(drive.root() + "/.Lockora Vault.restore"), before);
        return;
    }
    QVERIFY2(beside.filter(".Lockora Vault.").isEmpty(), qPrintable(beside.join(',')));
    // The vault loaded is its own content, byte for byte what it was before the restore.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(now.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(!now.contains("/.lockora-restore"));
}

void TestUnlock::tenWrongPasswordsBlock()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    window.show();
    VEKClock::freeze();
    for (int i = 0; i < 9; ++i) {
        VEKMessageBox::pushAnswer("OK");
        QVERIFY(!submitPassword(window, "wrong"));
    }
    QCOMPARE(window.loginAttemptCount(), 9);

    const qint64 start = VEKClock::elapsed();
    QString text;
    bool openBeforeTheMinute = false;
    DialogDriver block("loginBlockDialog", [&](QWidget *dialog) {
        text = dialog->findChild<QLabel *>()->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        VEKClock::advance(59999);
        openBeforeTheMinute = dialog->isVisible();
        VEKClock::advance(1);
    });
    VEKMessageBox::pushAnswer("OK");
    QVERIFY(!submitPassword(window, "wrong"));
    QVERIFY(block.wasRun());
    QCOMPARE(text, QStringLiteral("You have exceeded the maximum (10) login attempts. You must wait 1 minute "
                                  "before trying to login again."));
    QVERIFY(openBeforeTheMinute);
    QCOMPARE(VEKClock::elapsed() - start, qint64(60000));
    QCOMPARE(window.loginAttemptCount(), 0);
    QVERIFY(window.findChild<QLineEdit *>("ledPassword")->text().isEmpty());
    QVERIFY(!window.findChild<QProgressDialog *>("loginBlockDialog"));
}

void TestUnlock::blockCountsAcrossUnlocks()
{
    // Nine wrong, a success, a lock, one more wrong: the tenth blocks at once.
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    VEKClock::freeze();
    for (int i = 0; i < 9; ++i) {
        VEKMessageBox::pushAnswer("OK");
        submitPassword(window, "wrong");
    }
    QVERIFY(submitPassword(window, "pw"));
    window.on_actionLock_triggered();
    QVERIFY(window.isLocked());
    DialogDriver block("loginBlockDialog", [](QWidget *) { VEKClock::advance(60000); });
    VEKMessageBox::pushAnswer("OK");
    QVERIFY(!submitPassword(window, "wrong"));
    QVERIFY(block.wasRun());
    QCOMPARE(window.loginAttemptCount(), 0);
}

void TestUnlock::lockUnloadsAndClosesBoxes()
{
    UsbDriveFixture drive;
    makeDrive(drive, [] {
        DriveLayout layout;
        layout.settings.insert("passwordhint", "my hint");
        return layout;
    }());
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(submitPassword(window, "pw"));
    QVERIFY(window.findChild<QAction *>("actionLock")->isVisible());

    // A copy opened from the vault, watched.
    VEKFileSystem *root = VEKFileSystem::getInstance();
    auto *file = qobject_cast<VEKFile *>(root->getVaultByName("USB Flash Drive")->childByName("note-USB Flash Drive.txt"));
    QVERIFY(file);
    const QString copy = window.getTempPath() + "/open/note.txt";
    QVERIFY(QDir().mkpath(window.getTempPath() + "/open"));
    QVERIFY(writeAll(copy, "plain text"));
    window.findChild<VEKFileWatcher *>()->addFile(copy, file);

    // The lock comes while a box waits for the user: the box gives -1.
    VEKMessageBox::setAnswersRequired(false);
    QTimer::singleShot(0, &window, &MainWindow::on_actionLock_triggered);
    QCOMPARE(window.showMessage(QMessageBox::Question, "t", "Go on?", {" Yes ", " No "}), -1);
    VEKMessageBox::setAnswersRequired(true);

    QVERIFY(window.isLocked());
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!window.findChild<QAction *>("actionLock")->isVisible());
    QVERIFY(!window.findChild<QPushButton *>("passwordHint")->isHidden());
    QVERIFY(!window.findChild<QAction *>("actionDetails")->isEnabled());
    QVERIFY(!window.findChild<QLineEdit *>("qSearchLed")->isEnabled());
    QCOMPARE(root->getItemCount(), 1);
    QVERIFY(!isLoaded("USB Flash Drive"));
    QCOMPARE(root->getVaultList().size(), 1);

    // The next unlock derives the key again and loads the vault once more.
    QVERIFY(submitPassword(window, "pw"));
    QVERIFY(isLoaded("USB Flash Drive"));
    QVERIFY(window.findChild<QLineEdit *>("qSearchLed")->isEnabled());
    QCOMPARE(root->getItemCount(), 1);
}

void TestUnlock::idleLock_data()
{
    QTest::addColumn<int>("minutes");
    QTest::newRow("one minute") << 1;
    QTest::newRow("never at 0") << 0;
}

void TestUnlock::idleLock()
{
    QFETCH(int, minutes);
    UsbDriveFixture drive;
    DriveLayout layout;
    layout.settings.insert("MinuteOfTimeOut", minutes);
    makeDrive(drive, layout);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    // What Options shows is the idle lock's interval from the start, not only after an unlock.
    QCOMPARE(window.findChild<VEKClockTimer *>("idleTimer")->interval(), minutes * 60000);
    VEKClock::freeze();
    QVERIFY(submitPassword(window, "pw"));
    VEKClock::advance(59999);
    QVERIFY(!window.isLocked());
    VEKClock::advance(1);
    QCOMPARE(window.isLocked(), minutes == 1);
    VEKClock::advance(3600000);
    QCOMPARE(window.isLocked(), minutes == 1);
    QCOMPARE(isLoaded("USB Flash Drive"), minutes == 0);
}

void TestUnlock::lockCancelsBatchAndWaits()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(submitPassword(window, "pw"));

    // A batch on the stack: the lock cancels it and follows once it has ended, so its worker
    // always found its vault loaded.
    bool cancelled = false;
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    {
        const RunningCommand batch(window.commands(), QStringLiteral("a batch"), [&] { cancelled = true; });
        window.on_actionLock_triggered();
        QVERIFY(cancelled);
        QVERIFY(!window.isLocked());
        QVERIFY(vault->isLoaded());
    }
    QTRY_VERIFY(window.isLocked());
    QVERIFY(!vault->isLoaded());
}

// Keys typed while the lock still waits for work to stop reach nothing: a password entered
// meanwhile opens nothing that the lock then unloads under the vault page.
void TestUnlock::loginWaitsForTheLock()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(submitPassword(window, "pw"));
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    auto *field = window.findChild<QLineEdit *>("ledPassword");
    bool typed = false;
    bool waited = false;
    {
        RunningCommand work(
            window.commands(), "Storing",
            [&] {
                field->setText("pw");
                QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
                typed = true;
                // Done once the lock's wait has handled the key.
                QTimer::singleShot(0, [&waited] { waited = true; });
            },
            [&] { return waited; });
        window.on_actionLock_triggered();
    }
    QVERIFY(typed);
    QCoreApplication::processEvents();
    QVERIFY(window.isLocked());
    QVERIFY(!vault->isLoaded());
    // The page works as before once the lock is over.
    QVERIFY(submitPassword(window, "pw"));
    QVERIFY(vault->isLoaded());
}

void TestUnlock::toolsMenuRebuilt()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QStringList first;
    for (int round = 0; round < 2; ++round) {
        QVERIFY(submitPassword(window, "pw"));
        QStringList entries;
        for (QAction *action : window.findChild<QMenu *>("menuTool")->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(entries.mid(entries.size() - 6),
                 (QStringList{"-", "actionChange_Password", "actionBackupAllVault", "actionRestore_Vault", "-",
                              "actionOptions"}));
        if (round == 0)
            first = entries;
        else
            QCOMPARE(entries, first); // rebuilt, not appended
        window.on_actionLock_triggered();
    }
}

QTEST_MAIN(TestUnlock)
#include "tst_unlock.moc"
