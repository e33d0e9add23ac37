#include "askedboxes.h"
#include "dialogdriver.h"
#include "guiwait.h"
#include "helddiskstep.h"
#include "logcapture.h"
#include "propertiescontroller.h"
#include "systeminfo.h"
#include "testfiles.h"
#include "useraction.h"
#include "runningcommands.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekcryptothread.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "vaultviews.h"
#include "vekclocktimer.h"
#include "vekmessagebox.h"
#include "veksync.h"
#include "vekvaultproperty.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QFileDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QtConcurrent>
#include <QTreeView>
#include <QtTest>

// The process's one scan or run at a time (the engine's).
QMutex &syncMutex();

class TestSyncWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void propertiesOfFolderAndVault();
    void syncFromTheVaultDialog();
    void addPeerWhileTheRootIsBusy();
    void damagedVaultRecoverNow();
    void missingIndexOffersTheRepair_data();
    void missingIndexOffersTheRepair();
    void syncIconCountsVaults();
    void lockDuringASyncStopsIt();
    void answeringTheQuestionsHoldsTheIdleLockOff();
    void answerDuringASave_data();
    void answerDuringASave();
    void stopEndsTheDeletionQuestions_data();
    void stopEndsTheDeletionQuestions();
    void deleteVaultWhileItsScanWaits();

private:
    std::unique_ptr<VaultWindow> fixture;
    QAction *action(const char *name) { return fixture->window->findChild<QAction *>(QLatin1String(name)); }
    // Selects the named items of the shown container in the vault view in use; that view.
    QAbstractItemView *select(VEKItemContainer *shown, const QStringList &names);
    // The computer folder pc, holding gone and kept, paired with the home vault and synced;
    // then gone deleted on the computer, so the next sync asks whether to delete them in the
    // vault. The caller returns when the test failed here.
    void syncedThenDeletedOnDisk(const QString &pc, const QStringList &gone, const QStringList &kept);
};

void TestSyncWindow::syncedThenDeletedOnDisk(const QString &pc, const QStringList &gone, const QStringList &kept)
{
    for (const QString &name : gone + kept) {
        QVERIFY(QDir().mkpath(QFileInfo(pc + QLatin1Char('/') + name).absolutePath()));
        QVERIFY(writeAll(pc + QLatin1Char('/') + name, name.toUtf8()));
    }
    QCOMPARE(VEKSync::addSyncPeer(fixture->home, QStringLiteral("alpha"), pc, QStringLiteral("/")), 0);
    {
        VEKSync engine;
        QCOMPARE(engine.syncFolders(fixture->home), 0);
    }
    for (const QString &name : gone)
        QVERIFY(QFile::remove(pc + QLatin1Char('/') + name));
}

void TestSyncWindow::init()
{
    SystemInfo::setHostName(QStringLiteral("alpha"));
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::takeAsked();
    fixture = std::make_unique<VaultWindow>();
    QVERIFY(fixture->start());
}

void TestSyncWindow::cleanup()
{
    fixture.reset();
    VEKClock::unfreeze();
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    VEKMessageBox::setAnswersRequired(false);
    SystemInfo::setHostName(QString());
}

QAbstractItemView *TestSyncWindow::select(VEKItemContainer *shown, const QStringList &names)
{
    fixture->window->showContainer(shown);
    auto *view = fixture->window->findChild<QListView *>(QStringLiteral("listView"));
    if (!view->isVisible())
        view = nullptr;
    QAbstractItemView *used = view ? static_cast<QAbstractItemView *>(view)
                                   : fixture->window->findChild<QTreeView *>(QStringLiteral("treeView"));
    used->clearSelection();
    QAbstractItemModel *model = used->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (names.contains(index.data().toString()))
            used->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    return used;
}

void TestSyncWindow::propertiesOfFolderAndVault()
{
    select(fixture->work, {QStringLiteral("Letters")});
    QString title;
    DialogDriver folder(QStringLiteral("VekFolderProperty"), [&title](QWidget *w) {
        title = w->windowTitle();
        static_cast<QDialog *>(w)->reject();
    });
    action("actionVaultProperty")->trigger();
    QVERIFY(folder.wasRun());
    QVERIFY(title.endsWith(QStringLiteral(" - Folder Property")));

    // Two folders: the vault's dialog.
    select(fixture->work, {QStringLiteral("Letters"), QStringLiteral("Taxes")});
    QString path;
    DialogDriver vault(QStringLiteral("VekVaultProperty"), [&path](QWidget *w) {
        path = w->findChild<QLabel *>(QStringLiteral("lbFullPhysicalPath"))->toolTip();
        static_cast<QDialog *>(w)->reject();
    });
    action("actionVaultProperty")->trigger();
    QVERIFY(vault.wasRun());
    QCOMPARE(path, fixture->work->getPhysicalPath());
}

void TestSyncWindow::syncFromTheVaultDialog()
{
    const QString pc = fixture->drive.root() + QStringLiteral("/pc");
    QVERIFY(QDir().mkpath(pc));
    QVERIFY(writeAll(pc + QStringLiteral("/from-pc.txt"), "from the computer"));
    QCOMPARE(VEKSync::addSyncPeer(fixture->home, QStringLiteral("alpha"), pc, QStringLiteral("/")), 0);
    fixture->window->showContainer(fixture->home);

    bool synced = false;
    DialogDriver properties(QStringLiteral("VekVaultProperty"), [&synced](QWidget *w) {
        VEKMessageBox::pushAnswer(QMessageBox::Ok); // the completion box
        w->findChild<QPushButton *>(QStringLiteral("btnSyncNow"))->click();
        synced = true;
        static_cast<QDialog *>(w)->reject();
    });
    action("actionVaultProperty")->trigger();
    QVERIFY(properties.wasRun() && synced);
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).text, QStringLiteral("Synchronization completed successfully."));
    QVERIFY(fixture->home->childByName(QStringLiteral("from-pc.txt")));
    // The shown folder was committed and shown again: its view lists what the run brought.
    QAbstractItemView *view = select(fixture->home, {});
    QVERIFY(!view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("from-pc.txt")).isEmpty());
    // The vault's rescan after the run finds nothing pending.
    QTRY_COMPARE(fixture->home->getSyncScanCount(), 0u);
}

// Adding a peer compares it with the other vaults' peers under the root's lock. While a copy
// holds the root, the window waits through its one wait (the idle lock held off), and the peer
// is added once it is free.
void TestSyncWindow::addPeerWhileTheRootIsBusy()
{
    const QString pc = fixture->drive.root() + QStringLiteral("/pc");
    QVERIFY(QDir().mkpath(pc));
    fixture->window->showContainer(fixture->home);
    VEKClock::freeze();

    QSemaphore taken;
    QSemaphore letGo;
    std::atomic<bool> gaveUp{false};
    QFuture<void> holder;
    bool armed = false;
    QStringList waitedFor;
    QPointer<QDialog> shown;
    auto *idle = fixture->window->findChild<VEKClockTimer *>(QStringLiteral("idleTimer"));
    bool idleDuringWait = true;
    QObject watching;
    GuiWait::addObserver(&watching, [&](bool waiting) {
        if (waiting && armed && waitedFor.isEmpty()) {
            waitedFor = GuiWait::waitingFor();
            // Activity in the dialog meanwhile leaves the idle lock to the command.
            emit static_cast<VekVaultProperty *>(shown.data())->userAction();
            idleDuringWait = idle->isActive();
            letGo.release();
        }
    });
    DialogDriver chooser(QStringLiteral("syncFolderDialog"), [&](QWidget *w) {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        holder = QtConcurrent::run([root, &taken, &letGo, &gaveUp] {
            VEKItemTryLocker lock(root, true, 0);
            taken.release();
            // A window that waits for the root on its own thread would hang the test: let go late.
            gaveUp = !letGo.tryAcquire(1, 10000);
        });
        taken.acquire();
        armed = true;
        auto *dialog = static_cast<QFileDialog *>(w);
        dialog->setDirectory(QFileInfo(pc).path());
        dialog->selectFile(QFileInfo(pc).fileName());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    DialogDriver properties(QStringLiteral("VekVaultProperty"), [&shown](QWidget *w) {
        shown = static_cast<QDialog *>(w);
        w->findChild<QAbstractButton *>(QStringLiteral("btnadd"))->click();
        static_cast<QDialog *>(w)->reject();
    });
    USER_TRIGGER(action("actionVaultProperty"));
    QVERIFY(properties.wasRun() && chooser.wasRun());
    holder.waitForFinished();
    QVERIFY(!gaveUp);
    QVERIFY2(waitedFor.contains(QStringLiteral("Adding the synchronization peer")), qPrintable(waitedFor.join(", ")));
    QVERIFY(!idleDuringWait);
    QCOMPARE(askedTexts(), QStringList());
    QList<SyncPeer> peers;
    QCOMPARE(VEKSync::readSyncList(peers, fixture->home), 0);
    QCOMPARE(peers.size(), 1);
    QCOMPARE(peers.first().diskFolder, pc);
}

void TestSyncWindow::damagedVaultRecoverNow()
{
    // An orphan the repair brings back.
    const QString local = fixture->drive.root() + QStringLiteral("/lost.txt");
    QVERIFY(writeAll(local, "lost"));
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Home"));
    worker.setJob({local, QString(), false, 4});
    worker.start();
    QVERIFY(worker.wait());
    QCOMPARE(worker.result(), 0);
    fixture->home->detachChild_imp(QStringLiteral("lost.txt"));
    QCOMPARE(fixture->home->save(), 0);

    // The idle lock waits while the repair runs.
    auto *idleTimer = fixture->window->findChild<VEKClockTimer *>(QStringLiteral("idleTimer"));
    QVERIFY(idleTimer);
    idleTimer->start();
    bool waited = false;
    bool idleWhileRepairing = true;
    QObject armed;
    GuiWait::addObserver(&armed, [&](bool waiting) {
        if (waiting && !waited) {
            waited = true;
            idleWhileRepairing = idleTimer->isActive();
        }
    });
    VEKMessageBox::pushAnswer(QStringLiteral("Recover now"));
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QMetaObject::invokeMethod(fixture->window.get(), "vault_damaged", Q_ARG(VEKVault *, fixture->home));
    QVERIFY(waited);
    QVERIFY(!idleWhileRepairing);
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).text, QStringLiteral("Home vault damage detected. Do you want to try repairing the vault now?"));
    QStringList buttons = asked.at(0).buttons;
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Recover later", "Recover now", "Remove orphaned files"}));
    QCOMPARE(asked.at(1).text, QStringLiteral("Repair completed successfully."));
    QVERIFY(fixture->home->childByName(QStringLiteral("lost.txt")));

    // Recover later with nothing reported damaged changes nothing.
    VEKMessageBox::pushAnswer(QStringLiteral("Recover later"));
    QMetaObject::invokeMethod(fixture->window.get(), "vault_damaged", Q_ARG(VEKVault *, fixture->home));
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    QVERIFY(fixture->home->childByName(QStringLiteral("lost.txt")));
}

void TestSyncWindow::missingIndexOffersTheRepair_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestSyncWindow::missingIndexOffersTheRepair()
{
    QFETCH(bool, yes);
    // Work's index goes; the vault is listed but cannot be loaded. Its one stored file comes
    // back with the repair.
    VEKVault *work = fixture->work;
    const QString local = fixture->drive.root() + QStringLiteral("/kept.txt");
    QVERIFY(writeAll(local, "kept"));
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(QStringLiteral("Work"));
    worker.setJob({local, QString(), false, 4});
    worker.start();
    QVERIFY(worker.wait());
    QCOMPARE(worker.result(), 0);
    work->unload();
    QVERIFY(QFile::remove(work->indexFilePath()));
    fixture->window->showContainer(VEKFileSystem::getInstance());
    VEKMessageBox::pushAnswer(yes ? QStringLiteral("Yes") : QStringLiteral("No"));
    if (yes)
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QAbstractItemView *view = select(VEKFileSystem::getInstance(), {QStringLiteral("Work")});
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    QVERIFY(!selected.isEmpty());
    QMetaObject::invokeMethod(fixture->window.get(), "on_treeView_doubleClicked", Q_ARG(QModelIndex, selected.first()));
    const auto asked = VEKMessageBox::takeAsked();
    QVERIFY(!asked.isEmpty());
    QCOMPARE(asked.at(0).text, QStringLiteral("The vault's location is accessible but the vault could not be loaded. "
                                              "Do you want to try to repair the vault?"));
    if (yes) {
        QCOMPARE(asked.at(1).text, QStringLiteral("Repair completed successfully."));
        QVERIFY(QFileInfo::exists(work->indexFilePath()));
        QVERIFY(work->isLoaded());
        QVERIFY(work->childByName(QStringLiteral("kept.txt")));
    } else {
        QVERIFY(!QFileInfo::exists(work->indexFilePath()));
    }
}

void TestSyncWindow::syncIconCountsVaults()
{
    QAction *sync = action("actionSynchronize");
    fixture->work->setSyncScanResult(2, {}, {}, {}, {});
    fixture->home->setSyncScanResult(3, {}, {}, {}, {});
    fixture->window->showContainer(VEKFileSystem::getInstance());
    QCOMPARE(sync->toolTip(), QStringLiteral("There are 5 file(s) to be synchronized."));
    select(fixture->work, {QStringLiteral("a.txt"), QStringLiteral("Taxes")});
    QMetaObject::invokeMethod(fixture->window.get(), "updateSyncIcon");
    QCOMPARE(sync->toolTip(), QStringLiteral("There are 2 file(s) to be synchronized."));
    QVERIFY(!sync->isEnabled());
}

// The lock while a synchronisation copies: the run is cancelled and waited for, the peer's
// state is as it was or as a finished run leaves it, and the vault ends locked.
void TestSyncWindow::lockDuringASyncStopsIt()
{
    const QString pc = fixture->drive.root() + QStringLiteral("/pc");
    QVERIFY(QDir().mkpath(pc));
    QVERIFY(writeAll(pc + QStringLiteral("/first.txt"), "first"));
    VEKVault *home = fixture->home;
    QCOMPARE(VEKSync::addSyncPeer(home, QStringLiteral("alpha"), pc, QStringLiteral("/")), 0);
    {
        VEKSync engine;
        QCOMPARE(engine.syncFolders(home), 0);
    }
    QList<SyncPeer> peers;
    QCOMPARE(VEKSync::readSyncList(peers, home), 0);
    QCOMPARE(peers.size(), 1);
    const QString statePath = VEKSync::syncStatePath(home, peers.first().id);
    const QByteArray stateBefore = readAll(statePath);
    QVERIFY(!stateBefore.isEmpty());
    const int added = 300;
    for (int i = 0; i < added; ++i)
        QVERIFY(writeAll(pc + QStringLiteral("/n%1.txt").arg(i), QByteArray(2000, char('a' + i % 26))));

    // The lock comes through the window's own slot with the run's first copy line.
    MainWindow *window = fixture->window.get();
    bool lockSent = false;
    connect(home, &VEKVault::itemSyncProgress, window, [&lockSent, window](const QString &line) {
        if (lockSent || !line.startsWith(QLatin1String("Copy ")))
            return;
        lockSent = true;
        window->on_actionLock_triggered();
    });
    const VEKKey key = home->getKey();
    QList<VEKVault *> vaults{home};
    window->syncVaults(vaults);
    QVERIFY(lockSent);
    QTRY_VERIFY(window->isLocked());
    QVERIFY(!home->isLoaded());
    QVERIFY(window->commands().running().isEmpty());

    // Read from the disk afresh: the index loads, and the state is the old one or lists every
    // file, each of which the index holds.
    VEKVault reread(nullptr, QStringLiteral("Home"), home->getPhysicalPath(), 1, key);
    QCOMPARE(reread.load_imp(), 0);
    const QByteArray stateAfter = readAll(statePath);
    if (stateAfter != stateBefore) {
        VEKSync::State state;
        QCOMPARE(VEKSync::readSyncDBList(statePath, &reread, state), 0);
        QCOMPARE(state.size(), added + 1);
        for (auto it = state.constBegin(); it != state.constEnd(); ++it)
            QVERIFY2(reread.childByName(it.key()), qPrintable(it.key()));
    }
    QVERIFY(reread.childByName(QStringLiteral("first.txt")));
}

// Four questions, each read for two thirds of the idle time and answered with a click: longer
// than the idle time in all, never idle for that long, so the window stays open.
void TestSyncWindow::answeringTheQuestionsHoldsTheIdleLockOff()
{
    MainWindow *window = fixture->window.get();
    VEKVault *home = fixture->home;
    const QString pc = fixture->drive.root() + QStringLiteral("/pc");
    const QStringList names{"q0.txt", "q1.txt", "q2.txt", "q3.txt"};
    syncedThenDeletedOnDisk(pc, names, {"stay.txt"});
    if (QTest::currentTestFailed())
        return;
    window->showContainer(home);
    VEKClock::freeze();
    window->startTimeOut();
    auto *idle = window->findChild<VEKClockTimer *>(QStringLiteral("idleTimer"));
    QVERIFY(idle->isActive() && idle->interval() > 0);
    const int reading = idle->interval() * 2 / 3;

    VEKMessageBox::setAnswersRequired(false);
    DialogDriver questions(QStringLiteral("syncDeleteQuestion"), [&](QWidget *box) {
        VEKClock::advance(reading);
        if (window->isLocked())
            return;
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
            if (button->text() == QLatin1String("Don't Delete"))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    questions.setRepeating(true);
    QStringList others;
    QTimer otherBoxes;
    otherBoxes.setInterval(0);
    connect(&otherBoxes, &QTimer::timeout, this, [&others] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<VEKMessageBox *>(widget);
            if (box && box->isVisible() && box->objectName() != QLatin1String("syncDeleteQuestion")) {
                others << box->text();
                box->accept();
            }
        }
    });
    otherBoxes.start();
    QList<VEKVault *> vaults{home};
    window->syncVaults(vaults);
    QTRY_VERIFY(window->commands().running().isEmpty());
    otherBoxes.stop();
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::takeAsked();

    QCOMPARE(questions.runs(), names.size());
    QVERIFY(!window->isLocked());
    QVERIFY(home->isLoaded());
    QCOMPARE(others, QStringList{"Synchronization completed successfully."});
    // Idle from the last click on, the window locks after the idle time.
    QVERIFY(idle->isActive());
    VEKClock::advance(idle->interval() + 1);
    QTRY_VERIFY(window->isLocked());
}

void TestSyncWindow::answerDuringASave_data()
{
    QTest::addColumn<bool>("outlasts");
    QTest::newRow("save ends") << false;
    QTest::newRow("save outlasts the bound") << true;
}

// Three deletions from the vault's top, answered "Delete" while a save holds the vault (as the
// heartbeat's does through a slow flush): each answer is taken at once and the next question
// comes; the deletions are made once the save has ended, or fail and stay offered once the
// engine's lock time-out has passed. No lock retry is a log line.
void TestSyncWindow::answerDuringASave()
{
    QFETCH(bool, outlasts);
    MainWindow *window = fixture->window.get();
    VEKVault *home = fixture->home;
    const QString pc = fixture->drive.root() + QStringLiteral("/pc");
    const QStringList names{"d0.txt", "d1.txt", "d2.txt"};
    syncedThenDeletedOnDisk(pc, names, {"stay.txt"});
    if (QTest::currentTestFailed())
        return;
    window->showContainer(home);
    VEKClock::freeze();

    HeldDiskStep disk;
    QFuture<int> save;
    // An answer that waits for the save shows as a wait of the window; it lets the save go, so
    // that the fault fails the test rather than hanging it.
    bool holding = false;
    bool answerWaited = false;
    QObject watching;
    GuiWait::addObserver(&watching, [&](bool waiting) {
        if (waiting && holding) {
            answerWaited = true;
            holding = false;
            disk.release();
        }
    });
    LogCapture log;
    QStringList stillThere;
    // Past the bound, the save is let go once the deletions waiting for it have given up.
    int failed = 0;
    connect(home, &VEKVault::itemSyncProgress, &watching, [&](const QString &line) {
        if (line.startsWith(QLatin1String("Failed to delete")) && ++failed == 2) {
            holding = false;
            disk.release();
        }
    });
    VEKMessageBox::setAnswersRequired(false);
    DialogDriver questions(QStringLiteral("syncDeleteQuestion"), [&](QWidget *box) {
        if (questions.runs() == 1) {
            disk.arm();
            save = QtConcurrent::run([home] { return home->save(); });
            QTRY_VERIFY(disk.reached());
            holding = true;
            log.forget();
        } else if (holding && !save.isFinished()) {
            // Taken, not yet made: the save still holds the vault.
            for (const QString &name : names) {
                if (home->childByName(name))
                    stillThere << name;
            }
        }
        const bool last = questions.runs() == 3;
        if (last) {
            VEKMessageBox::pushAnswer(QMessageBox::Ok); // the completion box
            if (outlasts)
                VEKClock::advance(VEKItem::LockTimeout + 1);
        }
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
            if (button->text() == QLatin1String("Delete"))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        if (last && !outlasts) {
            QTimer::singleShot(0, [&] {
                holding = false;
                disk.release();
            });
        }
    });
    questions.setRepeating(true);
    QList<VEKVault *> vaults{home};
    window->syncVaults(vaults);
    QTRY_VERIFY(window->commands().running().isEmpty());
    VEKMessageBox::setAnswersRequired(true);

    QCOMPARE(questions.runs(), names.size());
    QVERIFY(!answerWaited);
    QCOMPARE(stillThere.size(), 2 * names.size());
    QCOMPARE(save.result(), 0);
    // The two answered first gave up past the bound; the last was made once the save let go.
    const int left = outlasts ? 2 : 0;
    QCOMPARE(failed, left);
    const QStringList lines = log.newLines();
    QVERIFY2(lines.filter(QStringLiteral("Lock timeout")).size() == left, qPrintable(lines.join('\n')));
    QVERIFY(lines.filter(QStringLiteral("Waiting for VEKItem")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("getItem is waiting")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("waits for its folder")).size() <= names.size());
    int remaining = 0;
    for (const QString &name : names)
        remaining += home->childByName(name) ? 1 : 0;
    QCOMPARE(remaining, left);
    QCOMPARE(askedTexts().filter(QStringLiteral("Synchronization completed successfully.")).size(), 1);

    // The next run copies nothing back; what failed is offered again.
    VEKSync engine;
    QSignalSpy reports(&engine, &VEKSync::syncItemRemove);
    QCOMPARE(engine.syncFolders(home), 0);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().at(2).toStringList().size(), left);
    for (const QString &name : names)
        QVERIFY(!QFileInfo::exists(pc + QLatin1Char('/') + name));
}

void TestSyncWindow::stopEndsTheDeletionQuestions_data()
{
    QTest::addColumn<QString>("stop");
    QTest::newRow("lock") << "lock";
    QTest::newRow("idle lock") << "idle";
    QTest::newRow("termination") << "term";
}

// Five deletions offered from the vault and two from the computer; the first question is
// answered "Don't Delete", the second meets a stop: no more questions, nothing deleted, no word
// of success. The next run copies back only what the user kept and offers the rest again.
void TestSyncWindow::stopEndsTheDeletionQuestions()
{
    QFETCH(QString, stop);
    MainWindow *window = fixture->window.get();
    VEKVault *home = fixture->home;
    const QString pc = fixture->drive.root() + QStringLiteral("/pc");
    QStringList names;
    for (int i = 0; i < 5; ++i)
        names << QStringLiteral("f%1.txt").arg(i);
    syncedThenDeletedOnDisk(pc, names, {QStringLiteral("stay.txt"), QStringLiteral("Old/o.txt")});
    if (QTest::currentTestFailed())
        return;
    // A folder deleted in the vault.
    QVERIFY(home->removeItemByPath(QStringLiteral("/Old")));
    QCOMPARE(home->save(), 0);
    window->showContainer(home);
    QAction *lock = action("actionLock");
    QVERIFY(lock->isVisible() && lock->isEnabled());
    if (stop == QLatin1String("idle")) {
        // The idle time counts on the test clock from here, as an unlock starts it.
        VEKClock::freeze();
        window->startTimeOut();
    }

    // The questions are shown; the first is answered, the second meets the stop, any later one
    // is closed.
    VEKMessageBox::setAnswersRequired(false);
    QString kept;
    DialogDriver questions(QStringLiteral("syncDeleteQuestion"), [&](QWidget *box) {
        if (questions.runs() == 1) {
            kept = static_cast<QMessageBox *>(box)->text().section(QLatin1Char(' '), -1);
            for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
                if (button->text() == QLatin1String("Don't Delete"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            return;
        }
        if (questions.runs() > 2) {
            static_cast<QDialog *>(box)->reject();
            return;
        }
        if (stop == QLatin1String("lock"))
            USER_TRIGGER(lock);
        else if (stop == QLatin1String("idle")) {
            // The idle time runs on while the question waits, and runs out on the test clock.
            auto *idle = window->findChild<VEKClockTimer *>(QStringLiteral("idleTimer"));
            QVERIFY(idle->isActive() && idle->interval() > 0);
            VEKClock::advance(idle->interval() + 1);
        }
        else
            window->requestTermination();
    });
    questions.setRepeating(true);
    // Any other box (a word of success) is closed, so that a fault shows as a failure.
    QTimer otherBoxes;
    otherBoxes.setInterval(0);
    connect(&otherBoxes, &QTimer::timeout, this, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<VEKMessageBox *>(widget);
            if (box && box->isVisible() && box->objectName() != QLatin1String("syncDeleteQuestion"))
                box->reject();
        }
    });
    otherBoxes.start();
    QList<VEKVault *> vaults{home};
    window->syncVaults(vaults);
    QTRY_VERIFY(window->commands().running().isEmpty());
    otherBoxes.stop();
    VEKMessageBox::setAnswersRequired(true);

    QCOMPARE(questions.runs(), 2);
    QVERIFY(names.contains(kept.mid(1)));
    const auto asked = VEKMessageBox::takeAsked();
    QStringList texts;
    for (const VEKMessageBox::Asked &box : asked)
        texts << box.text;
    QCOMPARE(texts.filter(QStringLiteral("permanently deleted from the vault")).size(), 2);
    QVERIFY(!texts.contains(QStringLiteral("Synchronization completed successfully.")));
    if (stop != QLatin1String("term"))
        QTRY_VERIFY(window->isLocked());
    // Read afresh: every offered file is still in the vault.
    QVERIFY(!home->isLoaded());
    QCOMPARE(home->load_imp(), 0);
    for (const QString &name : qAsConst(names))
        QVERIFY2(home->childByName(name), qPrintable(name));

    // The next run: the kept file goes back to the computer; what was left unanswered on either
    // side is offered again, and nothing of it is copied back.
    VEKSync engine;
    QSignalSpy reports(&engine, &VEKSync::syncItemRemove);
    QCOMPARE(engine.syncFolders(home), 0);
    QCOMPARE(reports.size(), 1);
    QStringList offeredFromVault = reports.first().at(2).toStringList();
    offeredFromVault.sort();
    QStringList unanswered;
    for (const QString &name : qAsConst(names)) {
        if (QLatin1Char('/') + name != kept)
            unanswered << QLatin1Char('/') + name;
    }
    QCOMPARE(offeredFromVault, unanswered);
    QCOMPARE(reports.first().at(3).toStringList(), (QStringList{pc + QStringLiteral("/Old/o.txt"), pc + QStringLiteral("/Old")}));
    QVERIFY(QFileInfo::exists(pc + kept));
    for (const QString &path : qAsConst(unanswered))
        QVERIFY2(!QFileInfo::exists(pc + path), qPrintable(path));
    QVERIFY(!home->childByName(QStringLiteral("Old")));
}

// The delete stops the vault's scan that waits for its turn, and the scan keeps its vault from
// being freed until it has let go: a scan never reaches a freed vault.
void TestSyncWindow::deleteVaultWhileItsScanWaits()
{
    MainWindow *window = fixture->window.get();
    VEKVault *home = fixture->home;
    const QPointer<VEKVault> guarded(home);
    const QString pc = fixture->drive.root() + QStringLiteral("/pc");
    QVERIFY(QDir().mkpath(pc));
    QCOMPARE(VEKSync::addSyncPeer(home, QStringLiteral("alpha"), pc, QStringLiteral("/")), 0);
    // A vault alone offers no Delete: Work is selected too, and kept at its question.
    QVERIFY(selectVaultItems(*window, VEKFileSystem::getInstance(), {QStringLiteral("Work"), QStringLiteral("Home")}));
    bool held = true;
    syncMutex().lock();
    const auto release = qScopeGuard([&held] {
        if (held)
            syncMutex().unlock();
    });
    const QString counting = QStringLiteral("Counting the changes to synchronize");
    window->scanVault(home);
    QVERIFY(window->commands().running().contains(counting));

    // Yes to Home, then No to Work (Home comes first in the root's order).
    VEKMessageBox::pushAnswer(QMessageBox::Yes);
    VEKMessageBox::pushAnswer(QMessageBox::No);
    USER_TRIGGER(action("actionDeleteItem"));
    const QString question = QStringLiteral("You have choosen to delete the vault titled [%1]. All files within this "
                                            "vault will also be deleted. Do you wish to continue?");
    QCOMPARE(askedTexts(), (QStringList{question.arg("Home"), question.arg("Work")}));
    QVERIFY(!VEKFileSystem::getInstance()->childByName(QStringLiteral("Home")));
    QVERIFY(VEKFileSystem::getInstance()->childByName(QStringLiteral("Work")));

    // The reap that the command's end asked for comes before the turn does: a scan still
    // waiting would find its vault freed.
    VEKItemReaper::reap();
    QVERIFY2(!window->commands().running().contains(counting) || guarded, "the vault was freed under its scan");

    // The turn comes free while the window runs its events: a scan still there finds its
    // vault unloaded and ends, and the vault goes once nothing holds it.
    held = false;
    syncMutex().unlock();
    QTRY_VERIFY(window->commands().running().isEmpty());
    QTRY_VERIFY(!guarded);
}

QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
