#include "askedboxes.h"
#include "dialogdriver.h"
#include "guiwait.h"
#include "helddiskstep.h"
#include "lockoradrive.h"
#include "runningcommands.h"
#include "useraction.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekcryptothread.h"
#include "vekmessagebox.h"
#include "vekvaultproperty.h"
#include "waitrunout.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// A vault found damaged, and its repair, through the real window: a folder index spoilt while
// the drive was locked, and a repair whose drive does not answer.
class TestVaultDamage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void spoiltFolderIndexAfterUnlock();
    void repairOutlivesItsWait();
};

void TestVaultDamage::init()
{
    beginDriveTest();
}

void TestVaultDamage::cleanup()
{
    endDriveTest();
}

// One byte of a folder's index flipped while locked: after the unlock the folder is not shown
// as an empty one, and the vault's next beat asks the damaged-vault question; its repair brings
// the folder's file back from its own header.
void TestVaultDamage::spoiltFolderIndexAfterUnlock()
{
    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow window;
    QCOMPARE(window.init(drive.environment()), 0);
    QVERIFY(submitPassword(window, "pw"));
    VEKVault *vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    QVERIFY(vault && vault->isLoaded());
    auto *docs = static_cast<VEKItemContainer *>(vault->childByName("Docs"));
    QVERIFY(docs);
    const QString local = drive.root() + QStringLiteral("/letter.txt");
    QVERIFY(writeAll(local, "dear all"));
    docs->addFile(local)->encrypt(local);
    QVERIFY(docs->childByName("letter.txt"));
    QCOMPARE(vault->save(), 0);
    const QString index = docs->getIndexFilePhysicalName(false);

    USER_TRIGGER(window.findChild<QAction *>("actionLock"));
    QVERIFY(window.isLocked());
    QByteArray bytes = readAll(index);
    QVERIFY(!bytes.isEmpty());
    bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
    QVERIFY(writeAll(index, bytes));

    VEKClock::freeze();
    QVERIFY(submitPassword(window, "pw"));
    QCOMPARE(askedTexts(), QStringList());
    vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    QVERIFY(vault && vault->isLoaded());
    docs = static_cast<VEKItemContainer *>(vault->childByName("Docs"));
    QVERIFY(docs);

    // Opening it shows where it lies, not an empty folder to add to.
    window.showContainer(vault);
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    window.showContainer(docs);
    const QStringList opened = askedTexts();
    QCOMPARE(opened.size(), 1);
    QVERIFY2(opened.first().startsWith("The folder Docs cannot be read"), qPrintable(opened.first()));
    QCOMPARE(window.currentContainer(), static_cast<VEKItemContainer *>(vault));

    // Within one beat: the question; recovering now brings the letter back.
    VEKMessageBox::pushAnswer(QStringLiteral("Recover now"));
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    VEKClock::advance(VEKVault::upkeepTiming().beatMs);
    const QStringList asked = askedTexts();
    QCOMPARE(asked, (QStringList{"USB Flash Drive vault damage detected. Do you want to try repairing the vault now?",
                                 "Repair completed successfully."}));
    vault = VEKFileSystem::getInstance()->getVaultByName("USB Flash Drive");
    QVERIFY(vault);
    auto *found = static_cast<VEKItemContainer *>(vault->childByName("Docs"));
    QVERIFY(found && found->className() == VEKItem::FolderClass);
    QVERIFY(found->childByName("letter.txt"));
    // Answered once: later beats ask nothing.
    VEKClock::advance(VEKVault::upkeepTiming().beatMs);
    QCOMPARE(askedTexts(), QStringList());
}

// The repair's save is held by a drive that does not answer: past its bound the wait ends, the
// user is told, and the repair goes on as one of the running commands until it ends. Until then
// no second repair of the vault starts, from this dialog or another: two would index the same
// orphan twice.
void TestVaultDamage::repairOutlivesItsWait()
{
    VaultWindow fixture;
    QVERIFY(fixture.start());
    // An orphan, so the repair has an index to save.
    const QString local = fixture.drive.root() + QStringLiteral("/lost.txt");
    QVERIFY(writeAll(local, "lost"));
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Home"));
    worker.setJob({local, QString(), false, 4});
    worker.start();
    QVERIFY(worker.wait());
    QCOMPARE(worker.result(), 0);
    fixture.home->detachChild_imp(QStringLiteral("lost.txt"));
    QCOMPARE(fixture.home->save(), 0);
    fixture.window->showContainer(fixture.home);

    VEKClock::freeze();
    HeldDiskStep disk;
    disk.arm();
    const QString repairing = QStringLiteral("Repairing the vault");
    WaitRunOut runOut(disk, repairing);
    QStringList runningAfter;
    bool offeredAgain = true;
    DialogDriver properties(QStringLiteral("VekVaultProperty"), [&](QWidget *w) {
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
        auto *repair = w->findChild<QPushButton *>(QStringLiteral("btnRepair"));
        if (repair->isEnabled())
            repair->click();
        runningAfter = fixture.window->commands().running();
        offeredAgain = repair->isEnabled();
        static_cast<QDialog *>(w)->reject();
    });
    USER_TRIGGER(fixture.window->findChild<QAction *>("actionVaultProperty"));
    QVERIFY(properties.wasRun());
    QVERIFY(runOut.ranOut());
    QCOMPARE(askedTexts(), QStringList{"The drive did not answer in time; the work goes on in the background."});
    QVERIFY(runningAfter.contains(repairing));
    QVERIFY(fixture.window->commands().running().contains(repairing));
    QVERIFY(!offeredAgain);

    // The vault's properties opened again while it runs offer no repair.
    const auto repairOffered = [&] {
        bool offered = false;
        DialogDriver again(QStringLiteral("VekVaultProperty"), [&](QWidget *w) {
            offered = w->findChild<QPushButton *>(QStringLiteral("btnRepair"))->isEnabled();
            static_cast<QDialog *>(w)->reject();
        });
        if (!UserAction::trigger(fixture.window->findChild<QAction *>("actionVaultProperty"), __FILE__, __LINE__))
            return false;
        return again.wasRun() && offered;
    };
    QVERIFY(!repairOffered());
    QVERIFY(fixture.window->commands().running().contains(repairing));

    // The drive answers: the repair ends by itself and leaves the running commands.
    QSignalSpy ended(&fixture.window->commands(), &RunningCommands::commandEnded);
    disk.release();
    QVERIFY(ended.wait(10000));
    QVERIFY(!fixture.window->commands().running().contains(repairing));
    QVERIFY(fixture.home->childByName(QStringLiteral("lost.txt")));
    QCOMPARE(askedTexts(), QStringList());
    QVERIFY(repairOffered());
}

QTEST_MAIN(TestVaultDamage)
#include "tst_vaultdamage.moc"
