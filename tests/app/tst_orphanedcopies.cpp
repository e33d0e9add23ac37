#include "askedboxes.h"
#include "backup.h"
#include "dialogdriver.h"
#include "coledata.h"
#include "fileopener.h"
#include "guiwait.h"
#include "helddiskstep.h"
#include "openedcopies.h"
#include "restorewizard.h"
#include "systeminfo.h"
#include "transferfolder.h"
#include "treefiles.h"
#include "useraction.h"
#include "vaultviews.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekfilewatcher.h"
#include "vekitemtrylocker.h"
#include "vekmessagebox.h"
#include "veksync.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QDirIterator>
#include <QSemaphore>
#include <QtConcurrent>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QByteArray pendingEdit = "typed before it left";
const QByteArray laterEdit = "typed after it left";

} // namespace

// A file open in its program whose item leaves the vault, then the program saves it again: the
// window's lock, idle lock, close and SIGTERM still end, and what the user typed is in a vault
// (or dropped at the user's word). Fixture: Home holds keep.txt and tree/a.txt; a.txt is open.
// Ways out: a delete (of the file, its folder or its vault), a cut that the file manager pastes,
// a restore that puts a backup of the vault in its place, and a synchronisation whose "Delete"
// removes it from the vault because it went from the computer.
class TestOrphanedCopies : public QObject
{
    Q_OBJECT

public:
    enum Departure { Delete, DeleteFolder, DeleteVault, Cut, NameTaken, RestoreSwap, SyncDelete };
    enum Stop { Lock, LockDiscard, IdleLock, Close, Termination };
    Q_ENUM(Departure)
    Q_ENUM(Stop)

private slots:
    void init();
    void cleanup();

    void orphanedCopy_data();
    void orphanedCopy();
    void deleteWhileStoreHeld();
    void deleteOnABusyFolder();

private:
    MainWindow &window() { return *m_fixture->window; }
    VEKItem *item(const QString &path) { return VEKFileSystem::getInstance()->findContainer(path); }
    VEKFileWatcher *watcher() { return window().findChild<VEKFileWatcher *>(); }
    QAction *action(const char *name) { return window().findChild<QAction *>(QLatin1String(name)); }

    std::unique_ptr<VaultWindow> m_fixture;
    SilentOpener m_opener;
};

void TestOrphanedCopies::init()
{
    VEKMessageBox::takeAsked();
    VEKClock::freeze();
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    FileOpener::setInstance(&m_opener);
    window().setExitHandler([](int) {});
    QVERIFY(writeTree(m_fixture->local("home"), {{"keep.txt", "keep"}, {"tree/a.txt", "alpha"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home"),
                                  {m_fixture->local("home/keep.txt"), m_fixture->local("home/tree")}));
    window().show();
    VEKMessageBox::setAnswersRequired(true);
    QCOMPARE(askedTexts(), QStringList());
}

void TestOrphanedCopies::cleanup()
{
    VEKMessageBox::setAnswersRequired(false);
    COLEData::endTransfers();
    QGuiApplication::clipboard()->clear();
    QThreadPool::globalInstance()->waitForDone();
    FileOpener::setInstance(nullptr);
    m_fixture.reset();
    VEKClock::unfreeze();
    SystemInfo::setHostName(QString());
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

void TestOrphanedCopies::orphanedCopy_data()
{
    QTest::addColumn<int>("departure");
    QTest::addColumn<int>("stop");
    const QMetaEnum departures = QMetaEnum::fromType<Departure>();
    const QMetaEnum stops = QMetaEnum::fromType<Stop>();
    for (int d = 0; d < departures.keyCount(); ++d) {
        for (int s = 0; s < stops.keyCount(); ++s) {
            const auto departure = Departure(departures.value(d));
            const auto stop = Stop(stops.value(s));
            // Every stop for the two common ways out; the rest with one asked, one unattended.
            if (departure != Delete && departure != Cut && stop != Lock && stop != IdleLock)
                continue;
            QTest::addRow("%s, %s", departures.key(d), stops.key(s)) << int(departure) << int(stop);
        }
    }
}

void TestOrphanedCopies::orphanedCopy()
{
    QFETCH(int, departure);
    QFETCH(int, stop);

    const QString peer = m_fixture->local("home");
    if (departure == RestoreSwap) {
        // A backup of Home as it is now, which the restore puts in its place.
        VEKVault *home = m_fixture->home;
        QCOMPARE(home->saveVaultVersion(), 0);
        VEKFileSystem::getInstance()->addVaultItem(home);
        Backup backup;
        QCOMPARE(backup.folderToFolder(home->getPhysicalPath(),
                                       backupPath + "/" + home->getId().toString() + "/2026-04-01_00-00-00",
                                       home->getName(), 1, home->getKey()),
                 0);
    }
    if (departure == SyncDelete) {
        // Home in step with the computer folder its files came from.
        SystemInfo::setHostName(QStringLiteral("alpha"));
        QCOMPARE(VEKSync::addSyncPeer(m_fixture->home, QStringLiteral("alpha"), peer, QStringLiteral("/")), 0);
        VEKSync engine;
        QCOMPARE(engine.syncFolders(m_fixture->home), 0);
    }

    auto *file = qobject_cast<VEKFile *>(item("Home/tree/a.txt"));
    QVERIFY(file);
    const QString copy = MainWindow::tempPathForItem(tempCopiesPath, file);
    window().openFileInEditor(file);
    QVERIFY(watcher()->isWatched(copy));
    // Saved by its program, not noticed yet when the item leaves.
    QVERIFY(writeAll(copy, pendingEdit));

    // The item leaves the vault as the user makes it.
    auto *home = qobject_cast<VEKItemContainer *>(item("Home"));
    auto *tree = qobject_cast<VEKItemContainer *>(item("Home/tree"));
    const QString receiver = m_fixture->local("receiver");
    switch (departure) {
    case Delete:
    case NameTaken:
    case DeleteFolder:
    case DeleteVault: {
        // A vault is deleted with another selected (alone it offers no Delete); Work stays.
        if (departure == DeleteVault)
            QVERIFY(selectVaultItems(window(), VEKFileSystem::getInstance(), {"Work", "Home"}));
        else if (departure == DeleteFolder)
            QVERIFY(selectVaultItems(window(), home, {"tree"}));
        else
            QVERIFY(selectVaultItems(window(), tree, {"a.txt"}));
        // Yes to the delete (Home before Work in the root's order), then the word that the file
        // stays open.
        VEKMessageBox::pushAnswer(QMessageBox::Yes);
        VEKMessageBox::pushAnswer(MainWindow::okText());
        if (departure == DeleteVault)
            VEKMessageBox::pushAnswer(QMessageBox::No);
        USER_TRIGGER(action("actionDeleteItem"));
        break;
    }
    case Cut: {
        QVERIFY(selectVaultItems(window(), tree, {"a.txt"}));
        USER_TRIGGER(action("actionCutItem"));
        const COLEData *clipData = COLEData::fromClipboard();
        QVERIFY(clipData);
        // The file manager pastes the cut: it takes the file and then tells it was moved.
        const QList<QUrl> urls = clipData->urls();
        QCOMPARE(urls.size(), 1);
        QPointer<TransferFolder> transfer = clipData->transfer();
        QVERIFY(transfer);
        QVERIFY(QDir().mkpath(receiver));
        QVERIFY(QFile::rename(urls.first().toLocalFile(), receiver + "/a.txt"));
        VEKMessageBox::pushAnswer(MainWindow::okText());
        QMetaObject::invokeMethod(transfer, "checkDelivery");
        // What the program had saved went with the cut.
        QCOMPARE(readAll(receiver + "/a.txt"), pendingEdit);
        break;
    }
    case RestoreSwap: {
        const QUuid id = m_fixture->home->getId();
        QPointer<RestoreWizard> shown;
        QTimer done;
        done.setInterval(0);
        connect(&done, &QTimer::timeout, [&shown] {
            auto *pages = shown ? shown->findChild<QStackedWidget *>("stackedWidget") : nullptr;
            if (pages && pages->currentIndex() == RestoreWizard::DonePage)
                shown->reject();
        });
        DialogDriver driver(QStringLiteral("RestoreWizard"), [&](QWidget *dialog) {
            shown = static_cast<RestoreWizard *>(dialog);
            auto *vaults = shown->findChild<QComboBox *>("cboListVault");
            vaults->setCurrentIndex(vaults->findData(id));
            DialogDriver::click(shown, "btnIntroNext");
            auto *backups = shown->findChild<QTreeWidget *>("restoreTreeWidget");
            QCOMPARE(backups->topLevelItemCount(), 1);
            backups->setCurrentItem(backups->topLevelItem(0));
            emit backups->itemClicked(backups->topLevelItem(0), 0);
            DialogDriver::click(shown, "btnRestoreSelectedItem");
            // The word that the file stays open, as the old vault goes.
            VEKMessageBox::pushAnswer(MainWindow::okText());
            done.start();
            DialogDriver::click(shown, "btnRestore");
        });
        USER_TRIGGER(action("actionRestore_Vault"));
        QVERIFY(driver.wasRun());
        // The restored Home stands where the old one was.
        m_fixture->home = qobject_cast<VEKVault *>(item("Home"));
        QVERIFY(m_fixture->home && m_fixture->home->getId() == id);
        break;
    }
    case SyncDelete: {
        // Gone from the computer: the synchronisation asks, and the user deletes it from the vault.
        QVERIFY(QFile::remove(peer + "/tree/a.txt"));
        window().showContainer(home);
        VEKMessageBox::pushAnswer(QStringLiteral("Delete"));
        VEKMessageBox::pushAnswer(MainWindow::okText());
        VEKMessageBox::pushAnswer(QMessageBox::Ok); // the completion box
        DialogDriver properties(QStringLiteral("VekVaultProperty"), [](QWidget *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("btnSyncNow"))->click();
            static_cast<QDialog *>(dialog)->reject();
        });
        USER_TRIGGER(action("actionVaultProperty"));
        QVERIFY(properties.wasRun());
        break;
    }
    }
    QTRY_VERIFY(!watcher()->storesPending());
    if (departure == RestoreSwap)
        QCOMPARE(vaultFileContent("Home/tree/a.txt"), QByteArray("alpha")); // the backup's
    else
        QVERIFY(!item("Home/tree/a.txt"));
    QStringList asked = askedTexts();
    // Told once that the file stays open.
    const auto told = [](const QString &text) { return text.startsWith("a.txt is still open in its program."); };
    QVERIFY2(std::count_if(asked.cbegin(), asked.cend(), told) == 1, qPrintable(asked.join(" | ")));
    if (departure == NameTaken) {
        // Another a.txt takes the name meanwhile; the one put back must not replace it.
        QVERIFY(writeTree(m_fixture->local("other"), {{"a.txt", "other"}}));
        QVERIFY(window().encryptItems(QStringLiteral("Home/tree"), {m_fixture->local("other/a.txt")}));
    }

    // The program saves again; the window notices it as the file-system watcher would.
    QVERIFY(writeAll(copy, laterEdit));
    watcher()->on_fileChanged(copy);
    QTRY_VERIFY(!watcher()->storesPending());
    QCOMPARE(askedTexts(), QStringList());

    switch (stop) {
    case Lock:
    case LockDiscard: {
        VEKMessageBox::pushAnswer(stop == Lock ? QStringLiteral("Put Back") : QStringLiteral("Discard"));
        USER_TRIGGER(action("actionLock"));
        break;
    }
    case IdleLock: {
        // Nobody answers: the idle time runs out on the test clock.
        auto *idle = window().findChild<VEKClockTimer *>(QStringLiteral("idleTimer"));
        window().startTimeOut();
        QVERIFY(idle->isActive() && idle->interval() > 0);
        VEKClock::advance(idle->interval() + 1);
        break;
    }
    case Close:
        VEKMessageBox::pushAnswer(QStringLiteral("Put Back"));
        window().close();
        break;
    case Termination:
        window().requestTermination();
        break;
    }
    if (stop == Close || stop == Termination)
        QTRY_VERIFY(!window().isVisible());
    else
        QTRY_VERIFY(window().isLocked());
    QTRY_VERIFY(!watcher() || !watcher()->storesPending());
    QThreadPool::globalInstance()->waitForDone();

    asked = askedTexts();
    if (stop == Lock || stop == LockDiscard || stop == Close) {
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().startsWith("a.txt was changed after it left its vault."), qPrintable(asked.first()));
    } else {
        QCOMPARE(asked, QStringList());
    }
    if (departure == DeleteVault)
        QVERIFY(!item("Home"));
    else
        QVERIFY(!m_fixture->home->isLoaded());
    QVERIFY(!m_fixture->work->isLoaded());
    QVERIFY(!plaintextLeft());

    // The later edit is back as a new file in the old folder, the vault's top when that went,
    // or another vault's top when the vault went; nothing there was written over.
    VEKVault *target = departure == DeleteVault ? m_fixture->work : m_fixture->home;
    QCOMPARE(target->load(), 0);
    QString putBack = "Home/tree/a.txt";
    if (departure == DeleteFolder)
        putBack = "Home/a.txt";
    else if (departure == DeleteVault)
        putBack = "Work/a.txt_1"; // the fixture's Work holds an a.txt
    else if (departure == NameTaken || departure == RestoreSwap)
        putBack = "Home/tree/a.txt_1";
    QCOMPARE(vaultFileContent(putBack), stop == LockDiscard ? QByteArray() : laterEdit);
    if (departure == NameTaken)
        QCOMPARE(vaultFileContent("Home/tree/a.txt"), QByteArray("other"));
    if (departure == RestoreSwap)
        QCOMPARE(vaultFileContent("Home/tree/a.txt"), QByteArray("alpha"));
    if (departure != DeleteVault)
        QCOMPARE(vaultFileContent("Home/keep.txt"), QByteArray("keep"));
}

void TestOrphanedCopies::deleteWhileStoreHeld()
{
    auto *file = qobject_cast<VEKFile *>(item("Home/tree/a.txt"));
    QVERIFY(file);
    const QString copy = MainWindow::tempPathForItem(tempCopiesPath, file);
    const QString dataFile = file->getFullPhysicalFileName();
    window().openFileInEditor(file);
    QVERIFY(watcher()->isWatched(copy));
    QVERIFY(writeAll(copy, pendingEdit));

    // The store of the change stops at its disk step; every wait for it runs out.
    HeldDiskStep disk;
    disk.arm();
    const QString storing = QStringLiteral("Storing the opened files in their vaults...");
    int storeWaits = 0;
    QTimer runOut;
    runOut.setInterval(5);
    connect(&runOut, &QTimer::timeout, [&] {
        if (disk.reached() && GuiWait::waitingFor().contains(storing)) {
            ++storeWaits;
            VEKClock::advance(MainWindow::StopBound);
        }
    });
    runOut.start();

    auto *tree = qobject_cast<VEKItemContainer *>(item("Home/tree"));
    QVERIFY(selectVaultItems(window(), tree, {"a.txt"}));
    VEKMessageBox::pushAnswer(QMessageBox::Yes);
    VEKMessageBox::pushAnswer(MainWindow::okText());
    // The views' paints retry the held item without end and would starve the test's timer.
    window().hide();
    USER_TRIGGER(window().findChild<QAction *>(QStringLiteral("actionDeleteItem")));
    runOut.stop();

    // Waited for once; the store holds the file, so the item and its data file stay.
    QCOMPARE(storeWaits, 1);
    const QStringList asked = askedTexts();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.last(), QStringLiteral("The drive did not answer in time; the work goes on in the background."));
    QVERIFY(QFileInfo::exists(dataFile));

    // The drive answers: the change is in the vault, nothing is lost.
    disk.release();
    QTRY_VERIFY(!watcher()->storesPending());
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(askedTexts(), QStringList());
    QCOMPARE(item("Home/tree/a.txt"), file);
    QCOMPARE(vaultFileContent("Home/tree/a.txt"), pendingEdit);
    QCOMPARE(vaultFileContent("Home/keep.txt"), QByteArray("keep"));
}

// A delete that fails because another thread holds the folder: the file and its item stay, so
// what its program saves afterwards goes into the item, and the lock has nothing to put back.
void TestOrphanedCopies::deleteOnABusyFolder()
{
    auto *file = qobject_cast<VEKFile *>(item("Home/tree/a.txt"));
    QVERIFY(file);
    const QString copy = MainWindow::tempPathForItem(tempCopiesPath, file);
    window().openFileInEditor(file);
    QVERIFY(watcher()->isWatched(copy));

    auto *tree = qobject_cast<VEKItemContainer *>(item("Home/tree"));
    QVERIFY(selectVaultItems(window(), tree, {"a.txt"}));
    QSemaphore taken;
    QSemaphore letGo;
    QFuture<void> holder = QtConcurrent::run([tree, &taken, &letGo] {
        VEKItemTryLocker lock(tree, false, 0);
        taken.release();
        letGo.acquire();
    });
    taken.acquire();
    // The wait for the folder's write lock runs out on the test clock.
    const QString lockWait = QStringLiteral("Waiting for an item that is in use...");
    int lockWaits = 0;
    QTimer runOut;
    runOut.setInterval(0);
    connect(&runOut, &QTimer::timeout, [&] {
        if (GuiWait::waitingFor().contains(lockWait)) {
            ++lockWaits;
            VEKClock::advance(VEKItem::LockTimeout + 1);
        }
    });
    runOut.start();
    VEKMessageBox::pushAnswer(QMessageBox::Yes);
    VEKMessageBox::pushAnswer(MainWindow::okText()); // the file stays open
    VEKMessageBox::pushAnswer(MainWindow::okText()); // the folder is in use
    USER_TRIGGER(action("actionDeleteItem"));
    runOut.stop();
    letGo.release();
    holder.waitForFinished();
    QCOMPARE(lockWaits, 1);
    QCOMPARE(askedTexts().size(), 3);
    QCOMPARE(item("Home/tree/a.txt"), file);

    // The program saves: the change is in the vault, no orphan waits for the lock.
    QVERIFY(writeAll(copy, laterEdit));
    watcher()->on_fileChanged(copy);
    QTRY_VERIFY(!watcher()->storesPending());
    QCOMPARE(askedTexts(), QStringList());
    QCOMPARE(vaultFileContent("Home/tree/a.txt"), laterEdit);
    QCOMPARE(watcher()->orphanedCopies(), QStringList());
    USER_TRIGGER(action("actionLock"));
    QTRY_VERIFY(window().isLocked());
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(askedTexts(), QStringList());
    QVERIFY(!plaintextLeft());
}

QTEST_MAIN(TestOrphanedCopies)
#include "tst_orphanedcopies.moc"
