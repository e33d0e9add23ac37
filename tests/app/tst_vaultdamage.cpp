#include "askedboxes.h"
#include "dialogdriver.h"
#include "guiwait.h"
#include "helddiskstep.h"
#include "lockoradrive.h"
#include "logcapture.h"
#include "runningcommands.h"
#include "useraction.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekcryptothread.h"
#include "vekmessagebox.h"
#include "vekvaultproperty.h"
#include "vekvaultrepair.h"
#include "waitrunout.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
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
    void missingDataFileIsNamed();
    void repairOutlivesItsWait();
    void cancelledRepairSaysItStopped();
    void longListing_data();
    void longListing();
};

namespace {

// A file of Home whose data file is gone: the repair drops it.
bool addDataless(VaultWindow &fixture, const QString &name)
{
    if (!fixture.storeInHome(name))
        return false;
    auto *file = static_cast<VEKFile *>(fixture.home->childByName(name));
    return fixture.home->save() == 0 && QFile::remove(file->getFullPhysicalFileName());
}

// Each folder's listing of the repair waits on the test: the disk is slow, but it answers.
struct SlowListing
{
    SlowListing()
    {
        VEKVaultRepair::setListingFault([this](const QString &) {
            ++arrived;
            go.acquire();
            return 0;
        });
    }
    ~SlowListing()
    {
        go.release(1000);
        VEKVaultRepair::setListingFault({});
    }
    QSemaphore go;
    std::atomic<int> arrived{0};
};

const QString repairing = QStringLiteral("Repairing the vault");
const QString stopped = QStringLiteral("The repair of the vault “Home” stopped before its end; what it had done is "
                                       "saved. Repair the vault again to finish it.");
const QString cutOff = QStringLiteral("The repair of the vault “Home” has made no progress for some time; its drive may "
                                      "not be answering. It was told to stop and ends once the drive answers; you will "
                                      "be told how it ended.");

} // namespace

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

// A file whose data file is gone: the repair's list and the log name it, and its last word says
// how many items it removed and why, while the list is still there to read.
void TestVaultDamage::missingDataFileIsNamed()
{
    VaultWindow fixture;
    QVERIFY(fixture.start());
    QVERIFY(addDataless(fixture, QStringLiteral("gone.txt")));
    fixture.window->showContainer(fixture.home);
    LogCapture log;

    // The last box is answered as it shows, over the repair's list.
    VEKMessageBox::setAnswersRequired(false);
    const auto required = qScopeGuard([] { VEKMessageBox::setAnswersRequired(true); });
    QString listed;
    QTimer answer;
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answer.stop();
        if (auto *list = box->parentWidget() ? box->parentWidget()->findChild<QPlainTextEdit *>() : nullptr)
            listed = list->toPlainText();
        box->button(QMessageBox::Ok)->click();
    });
    DialogDriver properties(QStringLiteral("VekVaultProperty"), [&](QWidget *w) {
        answer.start();
        auto *repair = w->findChild<QPushButton *>(QStringLiteral("btnRepair"));
        if (repair->isEnabled())
            repair->click();
        answer.stop();
        static_cast<QDialog *>(w)->reject();
    });
    USER_TRIGGER(fixture.window->findChild<QAction *>("actionVaultProperty"));
    QVERIFY(properties.wasRun());

    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Repair completed.\n\nOne item was removed from the vault because its "
                                                "data file was missing:\nHome/gone.txt"));
    QCOMPARE(asked.first().icon, QMessageBox::Warning);
    QVERIFY2(listed.split('\n').contains(QStringLiteral("Removed Home/gone.txt: its data file is missing")),
             qPrintable(listed));
    QVERIFY(log.saw(QStringLiteral("repair removed \"Home/gone.txt\"")));
    QVERIFY(!fixture.home->childByName(QStringLiteral("gone.txt")));
}

// The repair's save is held by a drive that does not answer: past its bound the wait ends, the
// user is told, and the repair goes on as one of the running commands until it ends. Until then
// no second repair of the vault starts, from this dialog or another: two would index the same
// orphan twice.
void TestVaultDamage::repairOutlivesItsWait()
{
    VaultWindow fixture;
    QVERIFY(fixture.start());
    QVERIFY(fixture.addOrphanToHome());
    QVERIFY(addDataless(fixture, QStringLiteral("gone.txt")));
    fixture.window->showContainer(fixture.home);

    VEKClock::freeze();
    HeldDiskStep disk;
    disk.arm();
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
    QCOMPARE(askedTexts(), QStringList{cutOff});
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

    // The drive answers: the repair, past the stop's last chance, saves what it did, leaves the
    // running commands and says so.
    VEKMessageBox::pushAnswer(MainWindow::okText());
    disk.release();
    QStringList asked;
    QTRY_VERIFY((asked += askedTexts()).size() == 1);
    // Its word names what it had to drop: the list it showed is gone.
    QCOMPARE(asked, QStringList{"The repair of the vault “Home” has finished.\n\nOne item was removed from the vault "
                                "because its data file was missing:\nHome/gone.txt"});
    QVERIFY(!fixture.window->commands().running().contains(repairing));
    QVERIFY(fixture.home->childByName(QStringLiteral("lost.txt")));
    QVERIFY(repairOffered());
}

// Cancel in the repair's progress dialog while the repair lists the data files: it stops there,
// within its wait, and says it stopped before its end, not that it completed.
void TestVaultDamage::cancelledRepairSaysItStopped()
{
    VaultWindow fixture;
    QVERIFY(fixture.start());
    QVERIFY(fixture.addOrphanToHome());
    fixture.window->showContainer(fixture.home);

    VEKClock::freeze();
    SlowListing disk;
    QWidget *dialog = nullptr;
    bool clicked = false;
    QTimer user;
    user.setInterval(0);
    connect(&user, &QTimer::timeout, [&] {
        auto *progress = dialog->findChild<QWidget *>(QStringLiteral("repairProgress"));
        auto *cancel = progress ? progress->findChild<QPushButton *>(QStringLiteral("btnCancel")) : nullptr;
        if (disk.arrived == 0 || !GuiWait::waitingFor().contains(repairing) || !cancel || !cancel->isVisible()
            || !cancel->isEnabled())
            return;
        user.stop();
        clicked = true;
        cancel->click();
        disk.go.release(1000);
    });
    DialogDriver properties(QStringLiteral("VekVaultProperty"), [&](QWidget *w) {
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
        dialog = w;
        user.start();
        w->findChild<QPushButton *>(QStringLiteral("btnRepair"))->click();
        user.stop();
        static_cast<QDialog *>(w)->reject();
    });
    USER_TRIGGER(fixture.window->findChild<QAction *>("actionVaultProperty"));
    QVERIFY(properties.wasRun());
    QVERIFY(clicked);
    QCOMPARE(askedTexts(), QStringList{stopped});
    QVERIFY(fixture.window->commands().running().isEmpty());
    QVERIFY(!fixture.home->childByName(QStringLiteral("lost.txt")));
}

void TestVaultDamage::longListing_data()
{
    QTest::addColumn<bool>("stalls");
    QTest::newRow("slow, moving") << false;
    QTest::newRow("stalled") << true;
}

// A listing of the data files that takes longer than the wait's bound in all: while it moves on,
// folder by folder, the repair keeps its wait and completes. One that makes no progress for the
// bound is told to stop, the user is told so, and how it ended once it has.
void TestVaultDamage::longListing()
{
    QFETCH(bool, stalls);
    VaultWindow fixture;
    QVERIFY(fixture.start());
    QVERIFY(fixture.addOrphanToHome());
    fixture.window->showContainer(fixture.home);

    VEKClock::freeze();
    SlowListing listing;
    // The clock moves on by nearly the bound at each folder. The step is posted behind what the
    // listing reported before it stopped there, so the wait has heard that first.
    int seen = 0;
    int released = 0;
    bool ranOut = false;
    QTimer disk;
    disk.setInterval(0);
    connect(&disk, &QTimer::timeout, [&] {
        if (!GuiWait::waitingFor().contains(repairing) || listing.arrived <= seen || ranOut)
            return;
        seen = listing.arrived;
        QMetaObject::invokeMethod(
            &disk,
            [&] {
                if (stalls) {
                    ranOut = true;
                    VEKClock::advance(GuiWait::DefaultBound);
                    return;
                }
                VEKClock::advance(GuiWait::DefaultBound - 1);
                ++released;
                listing.go.release();
            },
            Qt::QueuedConnection);
    });
    disk.start();
    DialogDriver properties(QStringLiteral("VekVaultProperty"), [&](QWidget *w) {
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
        w->findChild<QPushButton *>(QStringLiteral("btnRepair"))->click();
        static_cast<QDialog *>(w)->reject();
    });
    USER_TRIGGER(fixture.window->findChild<QAction *>("actionVaultProperty"));
    QVERIFY(properties.wasRun());
    disk.stop();

    if (!stalls) {
        // More than the bound in all, never the bound without a word.
        QVERIFY2(released >= 2, qPrintable(QString::number(released)));
        QCOMPARE(askedTexts(), QStringList{"Repair completed successfully."});
        QVERIFY(fixture.window->commands().running().isEmpty());
        QVERIFY(fixture.home->childByName(QStringLiteral("lost.txt")));
        return;
    }
    QVERIFY(ranOut);
    QCOMPARE(askedTexts(), QStringList{cutOff});
    QVERIFY(fixture.window->commands().running().contains(repairing));
    // The disk answers: the listing hears the stop, nothing changed, and the user is told.
    VEKMessageBox::pushAnswer(MainWindow::okText());
    listing.go.release(1000);
    QStringList asked;
    QTRY_VERIFY((asked += askedTexts()).size() == 1);
    QCOMPARE(asked, QStringList{stopped});
    QTRY_VERIFY(fixture.window->commands().running().isEmpty());
    QVERIFY(!fixture.home->childByName(QStringLiteral("lost.txt")));
}

QTEST_MAIN(TestVaultDamage)
#include "tst_vaultdamage.moc"
