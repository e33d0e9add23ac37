// The special device end to end: the window on a fixture stick started with "-pellmor", its
// vaults opened with the secret that a local stand-in of the cloud account serves.
#include "dialogdriver.h"
#include "httpstestserver.h"
#include "lockoradrive.h"
#include "logcapture.h"
#include "useraction.h"
#include "vaultviews.h"

#include "backup.h"
#include "restorewizard.h"
#include "vekcrypto.h"
#include "vekfilesystemmodel.h"
#include "veltarologinmanager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QStackedWidget>

namespace {

const QString cloudSecret = QStringLiteral("secret of the cloud 1");

} // namespace

class TestDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void findsTheDrivesVaults();
    void opensWithTheServedSecretAndLocks();
    void wrongSecretAsksAgain();
    void unreachableServiceOpensNothing();
    void propertiesAfterCloudUnlock();
    void phoneBackupRestores();
    void firstStartShowsOnlyTheLicence();

private:
    void makeDevice(UsbDriveFixture &drive);
    bool start(MainWindow &window, const UsbDriveFixture &drive);
    QStringList rootNames() const;
    void doubleClick(MainWindow &window, const QString &name);
    // Signs in with the dialog's fields once it shows.
    static void signIn(QWidget *dialog);
    int requestsTo(const QByteArray &path) const;

    HttpsTestServer server;
    QByteArray salt;
};

void TestDevice::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
}

void TestDevice::init()
{
    beginDriveTest();
    server.clearRequests();
    server.route("/", HttpsTestServer::Response::ok("up"));
    server.route("/v9/identity/tokens",
                 HttpsTestServer::Response::ok(R"({"access_token":"AT-9","refresh_token":"RT-9"})"));
    server.route("/v9/secrets", HttpsTestServer::Response::ok(
                                    QByteArray(R"({"secret":")") + cloudSecret.toUtf8() + QByteArray(R"("})")));
    server.route("/v9/identity/tokens/revoke", HttpsTestServer::Response::ok("{}"));
}

void TestDevice::cleanup()
{
    endDriveTest();
}

void TestDevice::makeDevice(UsbDriveFixture &drive)
{
    salt = VEKKey::generateSalt();
    const VEKKey secretKey(cloudSecret, 1000, salt, true);
    // A phone's vault two levels down, and one three levels down that is too deep.
    for (const QString &relative : {QStringLiteral("Phones/Anna Phone"), QStringLiteral("a/b/Deep")}) {
        const QString folder = drive.root() + QLatin1Char('/') + relative;
        makeFixtureVault(folder, QFileInfo(folder).fileName(), secretKey);
        QVERIFY(VEKKey::saveVEKKeyMetaData(folder, 1, salt, 1000));
    }
    DriveLayout layout;
    layout.password = cloudSecret;
    layout.salt = salt;
    makeDrive(drive, layout);
}

bool TestDevice::start(MainWindow &window, const UsbDriveFixture &drive)
{
    MainWindow::StartupEnvironment environment = drive.environment({QStringLiteral("-pellmor")});
    environment.cloud = {server.url("/v9/"), server.url("/staging/v9/"), server.origin(),
                         QStringLiteral("www.example.invalid")};
    if (window.init(environment) != 0)
        return false;
    window.show();
    return true;
}

QStringList TestDevice::rootNames() const
{
    QStringList names;
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren())
        names << child->getName();
    names.sort();
    return names;
}

void TestDevice::doubleClick(MainWindow &window, const QString &name)
{
    QAbstractItemView *view = activeVaultView(window);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (VEKFileSystemModel::itemFromIndex(index)->getName() == name) {
            emit view->doubleClicked(index);
            return;
        }
    }
    QFAIL(qPrintable(name));
}

void TestDevice::signIn(QWidget *dialog)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("lneUser"))->setText(QStringLiteral("anna@example.invalid"));
    dialog->findChild<QLineEdit *>(QStringLiteral("lnePassw"))->setText(QStringLiteral("account password"));
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

int TestDevice::requestsTo(const QByteArray &path) const
{
    int count = 0;
    for (const HttpsTestServer::Request &request : server.requests())
        count += request.path == path;
    return count;
}

void TestDevice::findsTheDrivesVaults()
{
    UsbDriveFixture drive;
    makeDevice(drive);
    // A vault whose stored name is taken already asks for another.
    const VEKKey secretKey(cloudSecret, 1000, salt, true);
    makeFixtureVault(drive.root() + QStringLiteral("/Other/Copy"), QStringLiteral("USB Flash Drive"), secretKey);
    clearRootVaults();
    DialogDriver rename(QStringLiteral("vaultNameDialog"),
                        [](QWidget *dialog) { answerNameDialog(dialog, QStringLiteral("Second")); });

    MainWindow window;
    QVERIFY(start(window, drive));
    QVERIFY(rename.wasRun());
    QCOMPARE(rootNames(), QStringList({"Anna Phone", "Second", "USB Flash Drive"}));
    QVERIFY(!window.isLocked());
    QVERIFY(!window.findChild<QAction *>("actionLock")->isEnabled());
    QVERIFY(!window.findChild<QAction *>("actionAdd_Files")->isVisible());
    // (The icon view takes drops again with its mode; a drop there is refused as read-only.)
    for (const char *view : {"treeView", "dirView"})
        QVERIFY2(!window.findChild<QAbstractItemView *>(view)->viewport()->acceptDrops(), view);
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren())
        QVERIFY(!static_cast<VEKVault *>(child)->isLoaded());
    // Nothing was written with a key the device does not have.
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
}

void TestDevice::opensWithTheServedSecretAndLocks()
{
    LogCapture log;
    UsbDriveFixture drive;
    makeDevice(drive);
    MainWindow window;
    QVERIFY(start(window, drive));
    QCOMPARE(rootNames(), QStringList({"Anna Phone", "USB Flash Drive"}));

    DialogDriver login(QStringLiteral("VeltaroLoginDialog"), &TestDevice::signIn);
    doubleClick(window, QStringLiteral("Anna Phone"));
    QVERIFY(login.wasRun());
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("Anna Phone"));
    QVERIFY(vault && vault->isLoaded());
    QVERIFY(vault->childByName(QStringLiteral("Docs")));
    QCOMPARE(VEKFileSystemModel::getInstance()->container(), static_cast<VEKItemContainer *>(vault));
    QAction *lock = window.findChild<QAction *>("actionLock");
    QVERIFY(lock->isEnabled());
    const VEKKey openedKey = vault->getKey();

    lock->trigger();
    vault = VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("Anna Phone"));
    QVERIFY(vault && !vault->isLoaded());
    QVERIFY(!(vault->getKey() == openedKey));
    QVERIFY(!window.isLocked());
    QVERIFY(!lock->isEnabled());
    QVERIFY(!window.findChild<QAction *>("actionMoveBack")->isEnabled());
    QCOMPARE(VEKFileSystemModel::getInstance()->container(),
             static_cast<VEKItemContainer *>(VEKFileSystem::getInstance()));
    QTRY_COMPARE(requestsTo("/v9/identity/tokens/revoke"), 1);
    QCOMPARE(VeltaroLoginManager::instance()->secret(), QString());

    // Opening it again signs in again.
    DialogDriver again(QStringLiteral("VeltaroLoginDialog"), &TestDevice::signIn);
    doubleClick(window, QStringLiteral("Anna Phone"));
    QVERIFY(again.wasRun());
    QVERIFY(VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("Anna Phone"))->isLoaded());
    QCOMPARE(requestsTo("/v9/identity/tokens"), 2);

    QVERIFY(!log.saw(cloudSecret));
    QVERIFY(!log.saw(QStringLiteral("account password")));
}

void TestDevice::wrongSecretAsksAgain()
{
    UsbDriveFixture drive;
    makeDevice(drive);
    MainWindow window;
    QVERIFY(start(window, drive));

    server.route("/v9/secrets", HttpsTestServer::Response::ok(R"({"secret":"not the one"})"));
    int logins = 0;
    DialogDriver login(
        QStringLiteral("VeltaroLoginDialog"),
        [this, &logins](QWidget *dialog) {
            if (++logins == 2)
                server.route("/v9/secrets", HttpsTestServer::Response::ok(
                                                QByteArray(R"({"secret":")") + cloudSecret.toUtf8() + "\"}"));
            signIn(dialog);
        });
    login.setRepeating(true);
    VEKMessageBox::pushAnswer(QStringLiteral("Yes"));
    doubleClick(window, QStringLiteral("USB Flash Drive"));
    QCOMPARE(logins, 2);
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text,
             QStringLiteral("That is not the correct password for this vault. Do you want to try again?"));
    QVERIFY(VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"))->isLoaded());

    // " No " ends the command with nothing opened.
    window.findChild<QAction *>("actionLock")->trigger();
    server.route("/v9/secrets", HttpsTestServer::Response::ok(R"({"secret":"not the one"})"));
    logins = 5;
    VEKMessageBox::pushAnswer(QStringLiteral("No"));
    doubleClick(window, QStringLiteral("USB Flash Drive"));
    QCOMPARE(logins, 6);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    QVERIFY(!VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"))->isLoaded());
}

void TestDevice::unreachableServiceOpensNothing()
{
    UsbDriveFixture drive;
    makeDevice(drive);
    MainWindow window;
    QVERIFY(start(window, drive));
    server.route("/", HttpsTestServer::Response::withStatus(404));
    DialogDriver login(QStringLiteral("VeltaroLoginDialog"), &TestDevice::signIn, 2000);
    doubleClick(window, QStringLiteral("USB Flash Drive"));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text,
             QStringLiteral("The Cloud Login service is not reachable, please check you Internet connection."));
    QVERIFY(!VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive"))->isLoaded());
    QCOMPARE(requestsTo("/v9/identity/tokens"), 0);
    QVERIFY(!login.wasRun());
}

void TestDevice::propertiesAfterCloudUnlock()
{
    UsbDriveFixture drive;
    makeDevice(drive);
    MainWindow window;
    QVERIFY(start(window, drive));
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QVERIFY(selectVaultItems(window, root, {QStringLiteral("USB Flash Drive")}));

    DialogDriver login(QStringLiteral("VeltaroLoginDialog"), &TestDevice::signIn);
    DialogDriver properties(QStringLiteral("VekVaultProperty"),
                            [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    window.findChild<QAction *>("actionVaultProperty")->trigger();
    QVERIFY(login.wasRun());
    QVERIFY(properties.wasRun());
    VEKVault *vault = root->getVaultByName(QStringLiteral("USB Flash Drive"));
    QCOMPARE(VEKCrypto::checkFileKey(vault->indexFilePath(), vault->getKey()), 0);
}

void TestDevice::phoneBackupRestores()
{
    UsbDriveFixture drive;
    makeDevice(drive);
    QTemporaryDir backups;
    const VEKKey secretKey(cloudSecret, 1000, salt, true);
    VEKKey master;
    VEKKeyChain chain(drive.vaultFolder() + QStringLiteral("/keychain.dat"));
    QVERIFY(chain.read() == 0 && chain.getKey(QString(), &master) == 0);
    master.decryptKey(secretKey);
    QUuid id;
    QCOMPARE(VEKVault::readVaultID(drive.vaultFolder(), id), 0);
    // The phone's backup: its key stored under the secret's key.
    const QString backupFolder =
        backups.path() + QLatin1Char('/') + id.toString() + QStringLiteral("/2026-01-02_03-04-05");
    sessionKey() = secretKey;
    QCOMPARE(Backup().folderToFolder(drive.vaultFolder(), backupFolder, QStringLiteral("USB Flash Drive"), 1, master),
             0);
    sessionKey() = VEKKey();
    // Lost on the stick since.
    QVERIFY(QFile::remove(drive.vaultFolder() + QStringLiteral("/index.dat")));

    MainWindow window;
    QVERIFY(start(window, drive));
    backupPath = backups.path();
    VEKFileSystem *root = VEKFileSystem::getInstance();
    // The vault list of the device holds what was found on it.
    QVERIFY(root->getVaultByName(QStringLiteral("USB Flash Drive")));

    DialogDriver login(QStringLiteral("VeltaroLoginDialog"), &TestDevice::signIn);
    VEKMessageBox::pushAnswer(QStringLiteral("Yes")); // a backup of the phone
    int page = -1;
    DialogDriver wizard(QStringLiteral("RestoreWizard"), [&page](QWidget *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("cboListVault"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("USB Flash Drive")));
        DialogDriver::click(dialog, QStringLiteral("btnIntroNext"));
        auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
        if (tree->topLevelItemCount() != 1)
            return;
        tree->setCurrentItem(tree->topLevelItem(0));
        emit tree->itemClicked(tree->topLevelItem(0), 0);
        DialogDriver::click(dialog, QStringLiteral("btnRestoreSelectedItem"));
        auto *stack = dialog->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        page = stack->currentIndex();
        if (page != RestoreWizard::ConfirmPage)
            return;
        QSignalSpy ended(dialog, SIGNAL(restoreEnded()));
        DialogDriver::click(dialog, QStringLiteral("btnRestore"));
        if (ended.isEmpty() && !ended.wait(30000))
            return;
        page = stack->currentIndex();
        DialogDriver::click(dialog, QStringLiteral("btnClose"));
    });
    USER_TRIGGER(window.findChild<QAction *>("actionRestore_Vault"));
    QVERIFY(wizard.wasRun());
    QVERIFY(login.wasRun());
    QCOMPARE(page, int(RestoreWizard::DonePage));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Is the vault you want to restore a backup of your phone?"));

    // The index is back, and the vault opens with the backup's key.
    QVERIFY(QFileInfo::exists(drive.vaultFolder() + QStringLiteral("/index.dat")));
    QCOMPARE(VEKCrypto::checkFileKey(drive.vaultFolder() + QStringLiteral("/index.dat"), master), 0);
}

void TestDevice::firstStartShowsOnlyTheLicence()
{
    UsbDriveFixture drive;
    makeDevice(drive);
    QVERIFY(QFile::remove(drive.configPath()));
    QVERIFY(QFile::remove(drive.listPath()));
    DialogDriver welcome(
        QStringLiteral("VeltaroRegisterDialog"), [](QWidget *page) { static_cast<QDialog *>(page)->reject(); }, 1000);
    QString title;
    DialogDriver licence(QStringLiteral("veltaro_eula"), [&title](QWidget *page) {
        title = page->windowTitle();
        static_cast<QDialog *>(page)->reject();
    });
    MainWindow window;
    MainWindow::StartupEnvironment environment = drive.environment({QStringLiteral("-pellmor")});
    QCOMPARE(window.init(environment), 1);
    QVERIFY(licence.wasRun());
    QVERIFY(!welcome.wasRun());
    QCOMPARE(title, QStringLiteral("Lockora") + QChar(0x2122) + QStringLiteral(" - End User License Agreement"));
    // Only what the start added goes; the vaults stay.
    QVERIFY(QFileInfo::exists(drive.vaultFolder() + QStringLiteral("/index.dat")));
    QVERIFY(!QFileInfo::exists(drive.configPath()));
}

QTEST_MAIN(TestDevice)
#include "tst_device.moc"
