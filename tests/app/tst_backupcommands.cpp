// The window's backup and restore commands over a fixture drive: a backup of the current vault
// with its retention, the refusals, the restore command without backups, and the lock during a
// running restore.
#include "backup.h"
#include "dialogdriver.h"
#include "heldfolderexchange.h"
#include "guiwait.h"
#include "pausedpool.h"
#include "runningcommands.h"
#include "restorewizard.h"
#include "processvalues.h"
#include "testfiles.h"
#include "useraction.h"
#include "vaultwindow.h"
#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekmessagebox.h"
#include "waitrunout.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

class TestBackupCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backupOfTheCurrentVault();
    void retentionKeepsTheNewest();
    void refusals();
    void lockDuringRestoreRollsBack();
    void keyCheckPastItsBound();
    void swapEndingAsItsWaitRunsOutIsNotCalledLate();
    void latePutBackDuringTheLock();

private:
    QAction *action(const char *name) const { return m_fixture->window->findChild<QAction *>(QLatin1String(name)); }
    QStringList backupsOf(VEKVault *vault) const
    {
        return QDir(backupPath + QLatin1Char('/') + vault->getId().toString())
            .entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // The work vault backed up, then changed; its folder's bytes after the change.
    QMap<QString, QByteArray> backUpWork(bool cutIndex);
    // Picks the work vault's backup in the wizard: it stands at the confirmation.
    static void chooseBackup(RestoreWizard *wizard, const QUuid &id);
    static VEKVault *vaultWithId(const QUuid &id)
    {
        VEKFileSystem *root = VEKFileSystem::getInstance();
        for (VEKItem *child : root->getChildren()) {
            auto *vault = qobject_cast<VEKVault *>(child);
            if (vault && vault->getId() == id)
                return vault;
        }
        return nullptr;
    }

    static VEKVault *vaultOnFolder(const QString &folder)
    {
        for (VEKItem *child : VEKFileSystem::getInstance()->getChildren()) {
            auto *vault = qobject_cast<VEKVault *>(child);
            if (vault && QDir::cleanPath(vault->getPhysicalPath()) == QDir::cleanPath(folder))
                return vault;
        }
        return nullptr;
    }

    std::unique_ptr<VaultWindow> m_fixture;
    QTemporaryDir m_backups;
};

void TestBackupCommands::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    QVERIFY(m_backups.isValid());
    QDir(m_backups.path()).removeRecursively();
    backupPath = m_backups.path() + QStringLiteral("/Backup");
    retentionBackup = false;
    numberOfBackups = 5;
    VEKClock::freeze(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
}

void TestBackupCommands::cleanup()
{
    m_fixture.reset();
    VEKClock::unfreeze();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

void TestBackupCommands::backupOfTheCurrentVault()
{
    m_fixture->window->showContainer(m_fixture->work);
    // A change still in memory reaches the backup.
    m_fixture->work->addFolder(QStringLiteral("Late"));
    m_fixture->work->setSaveNeeded();
    VEKMessageBox::pushAnswer(MainWindow::okText());
    action("actionBackupVault")->trigger();
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Backup completed successfully."));
    QCOMPARE(backupsOf(m_fixture->work), QStringList({ "2026-05-01_10-00-00" }));

    const QString copy = backupPath + QLatin1Char('/') + m_fixture->work->getId().toString()
                         + QStringLiteral("/2026-05-01_10-00-00");
    QCOMPARE(readAll(copy + QStringLiteral("/index.dat")), readAll(m_fixture->work->indexFilePath()));
    QString name;
    QCOMPARE(Backup::getVaultNameFromFile(copy, name), 0);
    QCOMPARE(name, QStringLiteral("Work"));
    Backup check;
    VEKKey key;
    QCOMPARE(check.checkKey(copy, sessionKey(), key), 0);
    QVERIFY(key == m_fixture->work->getKey());
    QVERIFY(!m_fixture->window->copyInProgress);

    // "Backup Data" backs up the current vault too; the same second takes the next one.
    VEKMessageBox::pushAnswer(MainWindow::okText());
    action("actionBackupAllVault")->trigger();
    QCOMPARE(VEKMessageBox::takeAsked().size(), 1);
    QCOMPARE(backupsOf(m_fixture->work), QStringList({ "2026-05-01_10-00-00", "2026-05-01_10-00-01" }));
    QVERIFY(backupsOf(m_fixture->home).isEmpty());
}

void TestBackupCommands::retentionKeepsTheNewest()
{
    retentionBackup = true;
    numberOfBackups = 2;
    m_fixture->window->showContainer(m_fixture->work);
    QVERIFY(QDir().mkpath(backupPath + QLatin1Char('/') + m_fixture->work->getId().toString() + QStringLiteral("/archive")));
    for (int i = 0; i < 3; ++i) {
        VEKMessageBox::pushAnswer(MainWindow::okText());
        action("actionBackupVault")->trigger();
        VEKClock::advance(60000);
    }
    QCOMPARE(VEKMessageBox::takeAsked().size(), 3);
    QCOMPARE(backupsOf(m_fixture->work), QStringList({ "2026-05-01_10-01-00", "2026-05-01_10-02-00", "archive" }));
}

void TestBackupCommands::refusals()
{
    // An empty vault.
    m_fixture->window->showContainer(m_fixture->home);
    VEKMessageBox::pushAnswer(MainWindow::okText());
    action("actionBackupVault")->trigger();
    auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("There is nothing to backup as your vault does not contain any data."));
    QVERIFY(backupsOf(m_fixture->home).isEmpty());

    // No backup at all: the restore command only says so.
    VEKMessageBox::pushAnswer(MainWindow::okText());
    USER_TRIGGER(action("actionRestore_Vault"));
    asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("You don't have any backup file in backup location"));

    // The restore-item command on something that is not a file shows nothing.
    m_fixture->window->showContainer(m_fixture->work);
    action("actionRestoreItem")->trigger();
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestBackupCommands::lockDuringRestoreRollsBack()
{
    MainWindow &window = *m_fixture->window;
    VEKVault *work = m_fixture->work;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QCOMPARE(work->saveVaultVersion(), 0);
    root->addVaultItem(m_fixture->home);
    root->addVaultItem(work);
    const QString folder = work->getPhysicalPath();
    const QUuid id = work->getId();
    Backup backup;
    QCOMPARE(backup.folderToFolder(folder, backupPath + QLatin1Char('/') + id.toString() + QStringLiteral("/2026-04-01_00-00-00"),
                                   work->getName(), 1, work->getKey()),
             0);
    // Work after the backup, which the restore would replace.
    work->addFile()->setName(QStringLiteral("later.txt"));
    QCOMPARE(work->save(), 0);
    const QMap<QString, QByteArray> before = folderBytes(folder);
    const VEKFileSystemEntryList list = root->getVaultList();

    // The lock comes while the restore puts its folder in place, the vault already unloaded.
    // The idle lock counts while the wizard sits open and waits while the restore copies.
    auto *idleTimer = window.findChild<VEKClockTimer *>(QStringLiteral("idleTimer"));
    QVERIFY(idleTimer);
    bool idleWhileOpen = false;
    bool idleWhileCopying = true;
    QObject armed;
    bool restoring = false;
    DialogDriver driver(QStringLiteral("RestoreWizard"), [&](QWidget *dialog) {
        idleWhileOpen = idleTimer->isActive();
        auto *wizard = static_cast<RestoreWizard *>(dialog);
        chooseBackup(wizard, id);
        if (QTest::currentTestFailed())
            return;
        const QPointer<RestoreWizard> running = wizard;
        GuiWait::addObserver(&armed, [&, running](bool waiting) {
            if (waiting && !restoring && running && running->isRestoring()) {
                restoring = true;
                idleWhileCopying = idleTimer->isActive();
                QTimer::singleShot(0, &window, [this] { action("actionLock")->trigger(); });
            }
        });
        DialogDriver::click(wizard, QStringLiteral("btnRestore"));
    });
    USER_TRIGGER(action("actionRestore_Vault"));
    QVERIFY(driver.wasRun());
    QVERIFY(restoring);
    QVERIFY(idleWhileOpen);
    QVERIFY(!idleWhileCopying);
    QTRY_VERIFY_WITH_TIMEOUT(window.isLocked(), 20000);
    // The wizard closed once the restore had rolled back; no box asked anything.
    QVERIFY(!window.findChild<RestoreWizard *>());
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    // The old folder, vault item and list entry are back, the vault locked.
    QCOMPARE(folderBytes(folder), before);
    // The staged copy is removed in the background; under load that can outlast the rollback.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    QVERIFY(!QFileInfo::exists(QFileInfo(folder).absolutePath() + QStringLiteral("/.Work.restore")));
    VEKVault *vault = nullptr;
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *child = qobject_cast<VEKVault *>(root->getItemAt(i));
        if (child && child->getId() == id)
            vault = child;
    }
    QVERIFY(vault);
    QCOMPARE(vault->getPhysicalPath(), folder);
    QVERIFY(!vault->isLoaded());
    QCOMPARE(root->getVaultList().size(), list.size());
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(root->getVaultList().at(i).id, list.at(i).id);
        QCOMPARE(root->getVaultList().at(i).name, list.at(i).name);
        QVERIFY(root->getVaultList().at(i).key == list.at(i).key);
    }
}

void TestBackupCommands::keyCheckPastItsBound()
{
    MainWindow &window = *m_fixture->window;
    VEKVault *work = m_fixture->work;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    root->addVaultItem(work);
    const QUuid id = work->getId();
    Backup backup;
    QCOMPARE(backup.folderToFolder(work->getPhysicalPath(),
                                   backupPath + QLatin1Char('/') + id.toString() + QStringLiteral("/2026-04-01_00-00-00"),
                                   work->getName(), 1, work->getKey()),
             0);

    // A drive that does not answer: the key check never gets a thread. Each wait for it that
    // begins is run out at once; a third one lets the check go, so a wait that begins again
    // and again still ends.
    const QString what = QStringLiteral("Checking the key of the backup");
    std::unique_ptr<PausedPool> paused;
    int waits = 0;
    QObject watch;
    GuiWait::addObserver(&watch, [&](bool waiting) {
        if (!waiting || !paused || !GuiWait::waitingFor().contains(what))
            return;
        if (++waits == 3)
            paused->release();
        else
            QTimer::singleShot(0, &watch, [] { VEKClock::advance(GuiWait::DefaultBound); });
    });
    QStringList runningAfter;
    int pageAfter = -1;
    DialogDriver driver(QStringLiteral("RestoreWizard"), [&](QWidget *dialog) {
        auto *wizard = static_cast<RestoreWizard *>(dialog);
        auto *vaults = wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"));
        vaults->setCurrentIndex(vaults->findData(id));
        DialogDriver::click(wizard, QStringLiteral("btnIntroNext"));
        auto *tree = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
        QCOMPARE(tree->topLevelItemCount(), 1);
        tree->setCurrentItem(tree->topLevelItem(0));
        emit tree->itemClicked(tree->topLevelItem(0), 0);
        paused = std::make_unique<PausedPool>();
        VEKMessageBox::pushAnswer(MainWindow::okText());
        DialogDriver::click(wizard, QStringLiteral("btnRestoreSelectedItem"));
        runningAfter = window.commands().running();
        pageAfter = wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex();
        paused.reset();
        DialogDriver::click(wizard, QStringLiteral("btnSelectVaultCancel"));
    });
    USER_TRIGGER(action("actionRestore_Vault"));
    QVERIFY(driver.wasRun());
    // One bounded wait; then the work was told to stop and became a running command, and the
    // user heard that the drive did not answer.
    QCOMPARE(waits, 1);
    QVERIFY2(runningAfter.contains(what), qPrintable(runningAfter.join(QLatin1Char(','))));
    QCOMPARE(pageAfter, int(RestoreWizard::SelectBackupPage));
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("The drive did not answer in time; the work goes on in the background."));
    QTRY_VERIFY_WITH_TIMEOUT(!window.commands().running().contains(what), 20000);
}

QMap<QString, QByteArray> TestBackupCommands::backUpWork(bool cutIndex)
{
    VEKVault *work = m_fixture->work;
    VEKFileSystem *root = VEKFileSystem::getInstance();
    if (work->saveVaultVersion() != 0)
        return {};
    root->addVaultItem(m_fixture->home);
    root->addVaultItem(work);
    const QString backup = backupPath + QLatin1Char('/') + work->getId().toString() + QStringLiteral("/2026-04-01_00-00-00");
    Backup engine;
    if (engine.folderToFolder(work->getPhysicalPath(), backup, work->getName(), 1, work->getKey()) != 0)
        return {};
    if (cutIndex) {
        // An index that opens with the key but is cut short: the restored vault does not load.
        const QByteArray index = readAll(backup + QStringLiteral("/index.dat"));
        if (!QFile::remove(backup + QStringLiteral("/index.dat"))
            || !writeAll(backup + QStringLiteral("/index.dat"), index.left(index.size() - 40)))
            return {};
    }
    work->addFile()->setName(QStringLiteral("later.txt"));
    if (work->save() != 0)
        return {};
    return folderBytes(work->getPhysicalPath());
}

void TestBackupCommands::chooseBackup(RestoreWizard *wizard, const QUuid &id)
{
    auto *vaults = wizard->findChild<QComboBox *>(QStringLiteral("cboListVault"));
    vaults->setCurrentIndex(vaults->findData(id));
    DialogDriver::click(wizard, QStringLiteral("btnIntroNext"));
    auto *tree = wizard->findChild<QTreeWidget *>(QStringLiteral("restoreTreeWidget"));
    QCOMPARE(tree->topLevelItemCount(), 1);
    tree->setCurrentItem(tree->topLevelItem(0));
    emit tree->itemClicked(tree->topLevelItem(0), 0);
    DialogDriver::click(wizard, QStringLiteral("btnRestoreSelectedItem"));
    QCOMPARE(wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(),
             int(RestoreWizard::ConfirmPage));
}

void TestBackupCommands::swapEndingAsItsWaitRunsOutIsNotCalledLate()
{
    VEKVault *work = m_fixture->work;
    const QUuid id = work->getId();
    const QString folder = work->getPhysicalPath();
    QVERIFY(!backUpWork(false).isEmpty());

    // The swap's wait runs out while the swap stands at its exchange; the swap ends before the
    // wizard has decided who takes it on, as it would while a box is open.
    const QString what = QStringLiteral("Putting the restored vault in place");
    HeldFolderExchange held;
    WaitRunOut runOut(held, what);
    QObject watch;
    bool ended = false;
    GuiWait::addObserver(&watch, [&](bool waiting) {
        if (!waiting && runOut.hasRunOut() && !ended) {
            ended = true;
            held.release();
            QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
        }
    });
    int pageAfter = -1;
    QStringList told;
    DialogDriver driver(QStringLiteral("RestoreWizard"), [&](QWidget *dialog) {
        auto *wizard = static_cast<RestoreWizard *>(dialog);
        chooseBackup(wizard, id);
        QSignalSpy restoreEnded(wizard, &RestoreWizard::restoreEnded);
        DialogDriver::click(wizard, QStringLiteral("btnRestore"));
        QVERIFY(restoreEnded.count() > 0 || restoreEnded.wait(30000));
        pageAfter = wizard->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex();
        for (const VEKMessageBox::Asked &asked : VEKMessageBox::takeAsked())
            told << asked.text;
        DialogDriver::click(wizard, QStringLiteral("btnClose"));
    });
    USER_TRIGGER(action("actionRestore_Vault"));
    QVERIFY(driver.wasRun());
    QVERIFY(runOut.ranOut() && ended);
    // It counts as on time: the restore went on, and nobody was told the drive did not answer.
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1Char('\n'))));
    QCOMPARE(pageAfter, int(RestoreWizard::DonePage));
    VEKVault *restored = vaultWithId(id);
    QVERIFY(restored && restored->isLoaded());
    QCOMPARE(restored->getPhysicalPath(), folder);
    QVERIFY(restored->childByName(QStringLiteral("a.txt")));
    QVERIFY(!restored->childByName(QStringLiteral("later.txt")));
}

void TestBackupCommands::latePutBackDuringTheLock()
{
    MainWindow &window = *m_fixture->window;
    VEKVault *work = m_fixture->work;
    const QUuid id = work->getId();
    const QString folder = work->getPhysicalPath();
    const VEKKey key = work->getKey();
    const QMap<QString, QByteArray> before = backUpWork(true);
    QVERIFY(!before.isEmpty());
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const VEKFileSystemEntryList list = root->getVaultList();

    // The restored vault does not load; its put-back (the second exchange) outlives its wait.
    const QString what = QStringLiteral("Putting the vault back");
    HeldFolderExchange held(2);
    WaitRunOut runOut(held, what);
    DialogDriver driver(QStringLiteral("RestoreWizard"), [&](QWidget *dialog) {
        auto *wizard = static_cast<RestoreWizard *>(dialog);
        chooseBackup(wizard, id);
        QSignalSpy restoreEnded(wizard, &RestoreWizard::restoreEnded);
        DialogDriver::click(wizard, QStringLiteral("btnRestore"));
        QVERIFY(restoreEnded.count() > 0 || restoreEnded.wait(30000));
        wizard->reject();
    });
    USER_TRIGGER(action("actionRestore_Vault"));
    QVERIFY(driver.wasRun());
    QVERIFY(runOut.ranOut());
    QVERIFY(window.commands().running().contains(what));
    // The wizard's own report and the timeout.
    QCOMPARE(VEKMessageBox::takeAsked().size(), 2);

    // Meanwhile the vault is out of the tree: the window neither shows it nor adds into it, so
    // nothing is saved into a folder that moves.
    QVERIFY(!vaultOnFolder(folder));
    auto *tree = window.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(tree && tree->model());
    const auto shown = [tree](const QString &name) {
        QAbstractItemModel *model = tree->model();
        return !model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive)
                    .isEmpty();
    };
    QVERIFY(shown(QStringLiteral("Home")));
    QVERIFY(!shown(QStringLiteral("Work")));
    QVERIFY(QDir().mkpath(m_fixture->local(QString())));
    QVERIFY(writeAll(m_fixture->local(QStringLiteral("meanwhile.txt")), "work while the vault is put back"));
    QVERIFY(!window.encryptItems(QStringLiteral("Work"), { m_fixture->local(QStringLiteral("meanwhile.txt")) }));
    const auto refused = VEKMessageBox::takeAsked();
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused.first().text.startsWith(QStringLiteral("Destination directory does not exist.")),
             qPrintable(refused.first().text));

    // The lock waits for the put-back; it ends while the lock stops the work.
    QObject watch;
    QStringList waitsAtEnd;
    GuiWait::addObserver(&watch, [&](bool waiting) {
        if (waiting && waitsAtEnd.isEmpty() && GuiWait::waitingFor().contains(QStringLiteral("Stopping the running commands..."))) {
            waitsAtEnd = GuiWait::waitingFor();
            held.release();
        }
    });
    USER_TRIGGER(action("actionLock"));
    QVERIFY(!waitsAtEnd.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(window.isLocked(), 20000);
    // Nothing of it ran inside the lock's wait.
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
    // The old vault comes back once the lock is done: its entry in the drive's list where it
    // was, the object on its folder unloaded with its key. The report is dropped with the lock
    // (it is in the log).
    QTRY_VERIFY_WITH_TIMEOUT(root->getVaultList() == list, 20000);
    VEKVault *back = vaultWithId(id);
    QVERIFY(back);
    QCOMPARE(back->getPhysicalPath(), folder);
    QVERIFY(!back->isLoaded());
    QVERIFY(back->getKey() == key);
    QCOMPARE(folderBytes(folder), before);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

QTEST_MAIN(TestBackupCommands)
#include "tst_backupcommands.moc"
