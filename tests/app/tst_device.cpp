// The special device end to end: the window on a fixture stick started with "-pellmor", its
// vaults opened with the secret that a local stand-in of the cloud account serves.
#include "dialogdriver.h"
#include "httpstestserver.h"
#include "lockoradrive.h"
#include "logcapture.h"
#include "vaultviews.h"

#include "vekcrypto.h"
#include "vekfilesystemmodel.h"
#include "veltarologinmanager.h"

#include <QAction>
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

QTEST_MAIN(TestDevice)
#include "tst_device.moc"
