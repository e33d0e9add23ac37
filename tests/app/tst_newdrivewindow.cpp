#include "dialogdriver.h"
#include "httpstestserver.h"
#include "lockoradrive.h"
#include "newdevicewizard.h"
#include "newdrivecontroller.h"
#include "programpackage.h"
#include "programversion.h"
#include "testsigner.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

const QByteArray packagePath = QStringLiteral("/hollin/%1/vekhollin_%1.bin").arg(ProgramVersion::text()).toLatin1();

// Picks the stick at root in the wizard, goes on, and closes it once it reached its done or
// message page; the message page's text lands in failure.
void driveWizard(QWidget *wizard, const QString &root, QString *failure)
{
    auto *list = wizard->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toString() == root)
            list->setCurrentItem(list->topLevelItem(i));
    }
    DialogDriver::click(wizard, QStringLiteral("btnUSBSelectionNext"));
    auto *watch = new QTimer(wizard);
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, wizard, [wizard, watch, failure] {
        const QString page = wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget()->objectName();
        if (page == QLatin1String("page_7")) {
            watch->stop();
            DialogDriver::click(wizard, QStringLiteral("btnCompleteClose"));
        } else if (page == QLatin1String("page")) {
            watch->stop();
            *failure = wizard->findChild<QLabel *>(QStringLiteral("lbWarning"))->text();
            DialogDriver::click(wizard, QStringLiteral("btnWarningClose"));
        }
    });
    watch->start();
}

} // namespace

class TestNewDriveWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { endDriveTest(); }
    void newStickOpensWithTheDrivePassword();
    void refusedWhileLocked();
    void lockDuringTheCopyTakesItBack();

private:
    void serve(const QByteArray &package);

    HttpsTestServer server;
    TestSigner signer;
};

void TestNewDriveWindow::initTestCase()
{
    server.trustCa();
    QVERIFY(server.start());
    QVERIFY(signer.isValid());
}

void TestNewDriveWindow::init()
{
    beginDriveTest();
    ProgramPackage package;
    package.file(QStringLiteral("Lockora_win.exe"), "windows program")
        .file(QStringLiteral("Lockora_mac.app/Contents/MacOS/Lockora"), "mac program");
    serve(package.bytes());
}

void TestNewDriveWindow::newStickOpensWithTheDrivePassword()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    drive.attachSecond();
    const QString stick = drive.secondRoot() + QLatin1Char('/');
    QVERIFY(writeAll(drive.root() + QStringLiteral("/lockora"), "the program"));
    const QByteArray ownVault = readAll(drive.vaultFolder() + QStringLiteral("/index.dat"));
    {
        MainWindow window;
        QCOMPARE(window.init(drive.environment()), 0);
        QVERIFY(submitPassword(window, QStringLiteral("pw")));
        NewDriveController controller(&window, {server.origin(), signer.publicKey(), drive.root() + QStringLiteral("/lockora")});
        QString failure;
        DialogDriver driver(QStringLiteral("NewDeviceWizard"),
                            [&](QWidget *wizard) { driveWizard(wizard, stick, &failure); });
        QVERIFY(controller.run());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // One wizard per run: it is gone once the run ended.
        QVERIFY(!window.findChild<QDialog *>(QStringLiteral("NewDeviceWizard")));

        // The running list names the new vault; the drive's own vault was not written.
        VEKFileSystemEntryList list;
        QCOMPARE(list.readFromFile(drive.listPath(), sessionKey()), 0);
        QStringList names;
        for (const VEKFileSystemEntry &entry : list)
            names << entry.name;
        QCOMPARE(names, QStringList({"USB Flash Drive", "USB Flash Drive_1"}));
        QVERIFY(VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive_1")));
        QCOMPARE(readAll(drive.vaultFolder() + QStringLiteral("/index.dat")), ownVault);
        QCOMPARE(readAll(stick + QStringLiteral("lockora")), QByteArray("the program"));
    }
    resetProcessState();

    // The program started from the new stick unlocks it with the same password.
    MainWindow::StartupEnvironment environment = drive.environment();
    environment.programFilePath = stick + QStringLiteral("lockora");
    environment.arguments = QStringList{environment.programFilePath};
    // The new stick has no settings yet: the how-to page follows its unlock.
    DialogDriver howTo(QStringLiteral("veltaro_howto"), [](QWidget *page) { DialogDriver::click(page, QStringLiteral("btnNext")); });
    MainWindow window;
    QCOMPARE(window.init(environment), 0);
    QVERIFY(window.isLocked());
    QVERIFY(submitPassword(window, QStringLiteral("pw")));
    QVERIFY(howTo.wasRun());
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName(QStringLiteral("USB Flash Drive_1"));
    QVERIFY(vault);
    QCOMPARE(QDir::cleanPath(vault->getPhysicalPath()), QDir::cleanPath(stick + QStringLiteral("Lockora Vault")));
    QVERIFY(vault->isLoaded());
}

void TestNewDriveWindow::refusedWhileLocked()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    drive.attachSecond();
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(window.isLocked());
    NewDriveController controller(&window, {server.origin(), signer.publicKey(), QString()});
    QVERIFY(!controller.run());
    QVERIFY(QDir(drive.secondRoot()).isEmpty());
}

// The lock is the stop path: it waits until the copy stopped and the stick was cleared, then
// locks; the drive's own list is as it was.
void TestNewDriveWindow::lockDuringTheCopyTakesItBack()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    drive.attachSecond();
    const QString stick = drive.secondRoot() + QLatin1Char('/');
    const QByteArray list = readAll(drive.listPath());
    ProgramPackage package;
    // Big enough that the copy is still running when the lock comes.
    package.file(QStringLiteral("Lockora_win.exe"), QByteArray(48 << 20, 'w'));
    serve(package.bytes());

    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(submitPassword(window, QStringLiteral("pw")));
    NewDriveController controller(&window, {server.origin(), signer.publicKey(), QString()});
    bool lockedWhileCopying = false;
    DialogDriver driver(QStringLiteral("NewDeviceWizard"), [&](QWidget *widget) {
        auto *wizard = static_cast<NewDeviceWizard *>(widget);
        QString failure;
        driveWizard(wizard, stick, &failure);
        auto *watch = new QTimer(wizard);
        watch->setInterval(0);
        QObject::connect(watch, &QTimer::timeout, wizard, [&window, wizard, watch, &lockedWhileCopying] {
            if (!wizard->isWorking())
                return;
            watch->stop();
            lockedWhileCopying = true;
            window.findChild<QAction *>(QStringLiteral("actionLock"))->trigger();
        });
        watch->start();
    });
    QVERIFY(!controller.run());
    QVERIFY(lockedWhileCopying);
    QTRY_VERIFY(window.isLocked());
    QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(readAll(drive.listPath()), list);
}

void TestNewDriveWindow::serve(const QByteArray &package)
{
    server.route(packagePath, HttpsTestServer::Response::ok(package));
    server.route(packagePath + ".sig", HttpsTestServer::Response::ok(signer.sign(package)));
}

QTEST_MAIN(TestNewDriveWindow)
#include "tst_newdrivewindow.moc"
