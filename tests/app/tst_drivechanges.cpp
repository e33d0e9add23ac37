#include "devicemonitor.h"
#include "dialogdriver.h"
#include "lockoradrive.h"
#include "mainwindow.h"
#include "useraction.h"
#include "vekclock.h"
#include "vekmessagebox.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Drives that come and go while the program runs: vaults follow their sticks, the program
// ends when its own drive goes, and nothing happens while the window waits or is locked.
class TestDriveChanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ownDriveRemoved_data();
    void ownDriveRemoved();
    void secondStickFollowsItsVault();
    void stickArrivingAfterUnlock();
    void loginPageIgnoresDrives();
    void eventsWaitForTheBlock();
    void removalClosesOnlyItsDialogs_data();
    void removalClosesOnlyItsDialogs();

private:
    // Starts the window on the drive; true when it is on the login page.
    bool start(MainWindow &window, const UsbDriveFixture &drive);
    // A drive with a vault on the second stick, which is attached or not at the unlock.
    bool unlockWithSecondStick(MainWindow &window, UsbDriveFixture &drive, bool attached);
    // Tells the window's monitor that the mount table changed; true once it has reported.
    static bool tableChanged(MainWindow &window);
    static VEKVault *vault(const QString &name) { return VEKFileSystem::getInstance()->getVaultByName(name); }

    QTemporaryDir m_data;
    QList<int> m_exits;
};

void TestDriveChanges::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
}

void TestDriveChanges::init()
{
    beginDriveTest();
    m_exits.clear();
}

void TestDriveChanges::cleanup()
{
    endDriveTest();
}

bool TestDriveChanges::start(MainWindow &window, const UsbDriveFixture &drive)
{
    if (window.init(drive.environment()) != 0)
        return false;
    window.setExitHandler([this](int code) { m_exits << code; });
    window.findChild<DeviceMonitor *>()->setDebounce(0);
    window.show();
    return window.isLocked();
}

bool TestDriveChanges::unlockWithSecondStick(MainWindow &window, UsbDriveFixture &drive, bool attached)
{
    drive.attachSecond();
    DriveLayout layout;
    layout.secondStickVault = true;
    makeDrive(drive, layout);
    if (!attached)
        drive.detachSecond();
    return start(window, drive) && submitPassword(window, "pw");
}

bool TestDriveChanges::tableChanged(MainWindow &window)
{
    auto *monitor = window.findChild<DeviceMonitor *>();
    QSignalSpy reported(monitor, &DeviceMonitor::drivesChanged);
    monitor->tableChanged();
    return reported.wait(5000);
}

void TestDriveChanges::ownDriveRemoved_data()
{
    QTest::addColumn<bool>("stick");
    QTest::addColumn<bool>("unlocked");
    QTest::newRow("stick, locked") << true << false;
    QTest::newRow("stick, unlocked") << true << true;
    // Off a stick the program's folder is its drive: its own mount goes as a stick does.
    QTest::newRow("folder's own mount, locked") << false << false;
    QTest::newRow("folder's own mount, unlocked") << false << true;
}

void TestDriveChanges::ownDriveRemoved()
{
    QFETCH(bool, stick);
    QFETCH(bool, unlocked);
    UsbDriveFixture drive(stick);
    makeDrive(drive);
    // Started in its own folder, as ./run.sh starts it.
    const QString working = QDir::currentPath();
    const auto back = qScopeGuard([&] { QDir::setCurrent(working); });
    QVERIFY(QDir::setCurrent(drive.root()));
    MainWindow window;
    QVERIFY(start(window, drive));
    if (unlocked)
        QVERIFY(submitPassword(window, "pw"));

    drive.detachOwn();
    QVERIFY(tableChanged(window));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Lockora\u2122 cannot continue because the USB drive used has been "
                                                "removed. Click OK to exit Lockora\u2122"));
    QCOMPARE(m_exits, QList<int>{0});
    QVERIFY(!window.isVisible());
}

void TestDriveChanges::secondStickFollowsItsVault()
{
    UsbDriveFixture drive;
    MainWindow window;
    QVERIFY(unlockWithSecondStick(window, drive, true));
    QVERIFY(vault("Work Vault") && vault("Work Vault")->isLoaded());

    // Gone: unloaded, still listed. Back under another mount point: loaded from there.
    drive.detachSecond();
    QVERIFY(tableChanged(window));
    QVERIFY(vault("Work Vault"));
    QVERIFY(!vault("Work Vault")->isLoaded());
    QVERIFY(vault("USB Flash Drive")->isLoaded());

    drive.attachSecond("SECOND-B");
    QVERIFY(tableChanged(window));
    QVERIFY(vault("Work Vault")->isLoaded());
    QCOMPARE(vault("Work Vault")->getPhysicalPath(), drive.secondRoot("SECOND-B") + "/Work Vault");
    QVERIFY(vault("Work Vault")->childByName("Docs"));
    QCOMPARE(VEKFileSystem::getInstance()->getItemCount(), 2);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    QVERIFY(m_exits.isEmpty());
}

void TestDriveChanges::stickArrivingAfterUnlock()
{
    UsbDriveFixture drive;
    MainWindow window;
    QVERIFY(unlockWithSecondStick(window, drive, false));
    QVERIFY(!vault("Work Vault"));

    drive.attachSecond();
    QVERIFY(tableChanged(window));
    QVERIFY(vault("Work Vault") && vault("Work Vault")->isLoaded());
    QVERIFY(vault("Work Vault")->childByName("Docs"));
}

void TestDriveChanges::loginPageIgnoresDrives()
{
    UsbDriveFixture drive;
    MainWindow window;
    QVERIFY(unlockWithSecondStick(window, drive, true));
    window.on_actionLock_triggered();

    drive.detachSecond();
    QVERIFY(tableChanged(window));
    drive.attachSecond("SECOND-B");
    QVERIFY(tableChanged(window));
    QVERIFY(!vault("Work Vault")->isLoaded());
    QCOMPARE(vault("Work Vault")->getPhysicalPath(), drive.secondRoot() + "/Work Vault");
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestDriveChanges::eventsWaitForTheBlock()
{
    // The own drive goes during the one-minute block: the program ends after it, not in it.
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QVERIFY(start(window, drive));
    VEKClock::freeze();
    for (int i = 0; i < 9; ++i) {
        VEKMessageBox::pushAnswer("OK");
        submitPassword(window, "wrong");
    }
    bool heldInBlock = false;
    DialogDriver block("loginBlockDialog", [&](QWidget *) {
        VEKMessageBox::takeAsked();
        drive.detachOwn();
        heldInBlock = tableChanged(window) && m_exits.isEmpty() && VEKMessageBox::takeAsked().isEmpty();
        VEKClock::advance(60000);
    });
    VEKMessageBox::pushAnswer("OK");
    submitPassword(window, "wrong");
    QVERIFY(block.wasRun());
    QVERIFY(heldInBlock);
    QTRY_COMPARE(m_exits, QList<int>{0});
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains("has been removed"));
}

void TestDriveChanges::removalClosesOnlyItsDialogs_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("closes");
    QTest::newRow("its vault's properties") << "Work Vault" << true;
    QTest::newRow("another vault's properties") << "USB Flash Drive" << false;
}

// A stick that goes closes the dialog that works on it and no other; the maximised window
// stays maximised.
void TestDriveChanges::removalClosesOnlyItsDialogs()
{
    QFETCH(QString, shown);
    QFETCH(bool, closes);
    UsbDriveFixture drive;
    MainWindow window;
    QVERIFY(unlockWithSecondStick(window, drive, true));
    window.showMaximized();
    // The first vault's page comes one turn after the unlock.
    QTRY_VERIFY(window.currentContainer() == vault("USB Flash Drive"));
    window.showContainer(vault(shown));

    bool closed = false;
    bool maximized = false;
    DialogDriver properties("VekVaultProperty", [&](QWidget *dialog) {
        drive.detachSecond();
        if (!tableChanged(window))
            return;
        closed = !dialog->isVisible();
        maximized = window.isMaximized();
        if (!closed)
            static_cast<QDialog *>(dialog)->reject();
    });
    USER_TRIGGER(window.findChild<QAction *>("actionVaultProperty"));
    QVERIFY(properties.wasRun());
    QVERIFY(!vault("Work Vault")->isLoaded());
    QCOMPARE(closed, closes);
    QVERIFY(maximized);
    QVERIFY(window.isMaximized());
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

QTEST_MAIN(TestDriveChanges)
#include "tst_drivechanges.moc"
