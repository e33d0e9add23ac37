// The restore wizard over vaults in the root: its pages, the key paths, and that a restore
// replaces a vault completely or, after any failure, leaves it as it was.
#include "vaultrestore.h"
#include "askedboxes.h"
#include "backupvault.h"
#include "helddiskstep.h"
#include "heldfolderexchange.h"
#include "pausedpool.h"
#include "processvalues.h"
#include "restorewizard.h"
#include "rootvaults.h"
#include "vekclock.h"
#include "vekitemtrylocker.h"
#include "vekmessagebox.h"
#include "veksync.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScopeGuard>
#include <QtConcurrent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <utime.h>

namespace {

// The undo's exchange (the second of the restore) fails with an I/O error.
// A runner whose wait for the step named `what` runs out: the step runs to its end first
// (endsFirst) or is kept to run when the test says, as a worker that was late would.
struct LateStep
{
    QString what;
    bool endsFirst = false;
    std::function<int()> pending;

    RestoreWizard::Runner runner()
    {
        return [this](const QString &step, RestoreWizard::Work work) -> std::optional<int> {
            const std::atomic_bool stop{false};
            if (step != what)
                return work(stop);
            if (endsFirst) {
                work(stop);
                return std::nullopt;
            }
            pending = [work]() {
                const std::atomic_bool late{false};
                return work(late);
            };
            return std::nullopt;
        };
    }
};

// A runner whose wait for the step named `what` runs out once the step, on a pool thread, stands
// at the held exchange; the other steps run in place.
struct HeldStep
{
    QString what;
    HeldFolderExchange &held;
    QFuture<int> task;

    RestoreWizard::Runner runner()
    {
        return [this](const QString &step, RestoreWizard::Work work) -> std::optional<int> {
            const std::atomic_bool stop{false};
            if (step != what)
                return work(stop);
            task = QtConcurrent::run([work] {
                const std::atomic_bool late{false};
                return work(late);
            });
            held.waitUntilReached(30000);
            return std::nullopt;
        };
    }
};

// Stops the restore while the restored vault loads: once the swap has run, the load's first
// write on a pool thread is held until the wizard was told to stop.
struct StopDuringLoad
{
    HeldDiskStep disk;
    QTimer watch;
    bool stopped = false;

    explicit StopDuringLoad(const QPointer<RestoreWizard> &wizard)
    {
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [this, &wizard] {
            if (!stopped && disk.reached() && wizard) {
                stopped = true;
                wizard->stop();
                disk.release();
            }
        });
        watch.start();
    }

    RestoreWizard::Runner around(RestoreWizard::Runner inner)
    {
        return [this, inner](const QString &step, RestoreWizard::Work work) {
            const std::optional<int> result = inner(step, std::move(work));
            if (step == QLatin1String("Putting the restored vault in place"))
                disk.arm();
            return result;
        };
    }
};

// Right after the swap the restored vault's version file is moved aside, so that the wizard
// cannot open the vault and puts it back; the test brings the file back when it likes.
struct VersionFileAside
{
    QString file;

    RestoreWizard::Runner around(RestoreWizard::Runner inner)
    {
        return [this, inner](const QString &step, RestoreWizard::Work work) {
            const std::optional<int> result = inner(step, std::move(work));
            if (step == QLatin1String("Putting the restored vault in place"))
                QFile::rename(file, file + QStringLiteral(".aside"));
            return result;
        };
    }
    bool bringBack() { return QFile::rename(file + QStringLiteral(".aside"), file); }
};

// What a restore does when it finds work holding its vault folder, before it waits.
std::function<void()> onFolderWait;
void folderWait(const QString &)
{
    if (onFolderWait)
        onFolderWait();
}

int exchangeCount = 0;
int failSecondExchange(Backup::FolderStep step, const QString &, const QString &)
{
    return step == Backup::ExchangeStep && ++exchangeCount == 2 ? EIO : 0;
}

} // namespace

class TestRestoreWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listedRoundTrip();
    void pairedVaultIsTold_data();
    void pairedVaultIsTold();
    void failingLoadRollsBack_data();
    void failingLoadRollsBack();
    void unlistedBackupBecomesANewVault();
    void unlistedNameFromTheHeader_data();
    void unlistedNameFromTheHeader();
    void closingDuringTheCopyWaitsForNothing();
    void passwordOfTheBackupsTime();
    void noBackupAndHostileHeader();
    void ageColumn();
    void backupListColumnsFit();
    void backupListFitsAtTheDefaultSize();
    void copyInProgressRefuses();
    void swapEndsAfterItsWait_data();
    void swapEndsAfterItsWait();
    void putBackEndsAfterItsWait_data();
    void putBackEndsAfterItsWait();
    void latePutBackTouchesOnlyItsVault_data();
    void latePutBackTouchesOnlyItsVault();
    void vaultOutOfTheTreeWhileItsFolderMoves_data();
    void vaultOutOfTheTreeWhileItsFolderMoves();
    void lateSwapIsSerialisedWithTheNextRestore();
    void restoreWaitsForALateTreeStep();
    void pendingSwapSettledWithTheVaultClosed();
    void swapRefusedLeavesTheVaultOpen_data();
    void swapRefusedLeavesTheVaultOpen();
    void screens();

private:
    QString driveFolder() const { return m_dir.filePath(QStringLiteral("drive")); }
    QString vaultFolder() const { return driveFolder() + QStringLiteral("/Vault"); }
    QString listPath() const { return m_dir.filePath(QStringLiteral("settings/filesystem.dat")); }
    QString backupOf(const QUuid &id, const QString &time) const
    {
        return backupPath + QLatin1Char('/') + id.toString() + QLatin1Char('/') + time;
    }
    RestoreWizard *openWizard();
    template<class T>
    T *child(const char *name) const
    {
        T *widget = m_wizard->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    int page() const { return child<QStackedWidget>("stackedWidget")->currentIndex(); }
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void chooseVault(int index);
    void chooseBackup(int row);
    bool restoreAndWait();
    // Every text of the backup list shows whole, its header's too.
    bool backupListTextsFit() const;
    // Cuts the backup's index short: it still opens with the key, but its load fails.
    void cutBackupIndexShort();
    // The vault objects of the tree on the vault folder.
    QList<VEKVault *> vaultsOnTheFolder() const;
    static VEKFileSystem *root() { return VEKFileSystem::getInstance(); }

    QTemporaryDir m_dir;
    const VEKKey m_key = seededKey(1);
    VEKVault *m_vault = nullptr;
    QUuid m_id;
    QMap<QString, QByteArray> m_backupTime;
    QPointer<RestoreWizard> m_wizard;
};

void TestRestoreWizard::init()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("settings"))));
    clearRootVaults();
    VEKFileSystem *root = VEKFileSystem::getInstance();
    root->getVaultList().clear();
    backupPath = m_dir.filePath(QStringLiteral("backup"));
    mountPoint = driveFolder() + QLatin1Char('/');
    keySalt.clear();
    sessionKey() = seededKey(9);
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);

    QVERIFY(makeVaultFolder(vaultFolder(), QStringLiteral("Vault"), m_key, sessionKey()));
    m_vault = root->addVault(QStringLiteral("Vault"), vaultFolder(), 1, m_key);
    QVERIFY(m_vault->readVaultVersion() == 0 && m_vault->load() == 0);
    root->addVaultItem(m_vault);
    m_id = m_vault->getId();
    m_backupTime = vaultItems(vaultFolder(), m_key);
    Backup backup;
    QCOMPARE(backup.folderToFolder(vaultFolder(), backupOf(m_id, QStringLiteral("2026-01-02_03-04-05")),
                                   QStringLiteral("Vault"), 1, m_key),
             0);
    // Work after the backup.
    QVERIFY(addVaultFile(m_vault, QStringLiteral("c.txt"), "newer work"));
    QCOMPARE(m_vault->save(), 0);
}

void TestRestoreWizard::cleanup()
{
    delete m_wizard;
    Backup::setFolderHook(nullptr);
    VaultRestore::setFolderWaitHook(nullptr);
    onFolderWait = nullptr;
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
    clearRootVaults();
    VEKFileSystem::getInstance()->getVaultList().clear();
    if (VEKClock::isFrozen())
        VEKClock::unfreeze();
}

RestoreWizard *TestRestoreWizard::openWizard()
{
    m_wizard = new RestoreWizard(nullptr, false);
    m_wizard->setVaultListPath(listPath());
    m_wizard->fillVaultList();
    m_wizard->show();
    return m_wizard;
}

void TestRestoreWizard::chooseVault(int index)
{
    child<QComboBox>("cboListVault")->setCurrentIndex(index);
    click("btnIntroNext");
}

void TestRestoreWizard::chooseBackup(int row)
{
    auto *tree = child<QTreeWidget>("restoreTreeWidget");
    QTreeWidgetItem *item = tree->topLevelItem(row);
    QVERIFY(item);
    tree->setCurrentItem(item);
    emit tree->itemClicked(item, 0);
    QVERIFY(child<QPushButton>("btnRestoreSelectedItem")->isEnabled());
    click("btnRestoreSelectedItem");
}

void TestRestoreWizard::cutBackupIndexShort()
{
    const QString backupIndex = backupOf(m_id, QStringLiteral("2026-01-02_03-04-05")) + QStringLiteral("/index.dat");
    const QByteArray index = readAll(backupIndex);
    QVERIFY(QFile::remove(backupIndex));
    QVERIFY(writeAll(backupIndex, index.left(index.size() - 40)));
}

bool TestRestoreWizard::restoreAndWait()
{
    QSignalSpy ended(m_wizard.data(), &RestoreWizard::restoreEnded);
    click("btnRestore");
    return ended.count() > 0 || ended.wait(30000);
}

QList<VEKVault *> TestRestoreWizard::vaultsOnTheFolder() const
{
    QList<VEKVault *> on;
    for (VEKItem *child : VEKFileSystem::getInstance()->getChildren()) {
        auto *vault = qobject_cast<VEKVault *>(child);
        if (vault && QDir::cleanPath(vault->getPhysicalPath()) == QDir::cleanPath(vaultFolder()))
            on << vault;
    }
    return on;
}

void TestRestoreWizard::listedRoundTrip()
{
    openWizard();
    auto *combo = child<QComboBox>("cboListVault");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(1), QStringLiteral("Vault"));
    QVERIFY(!child<QPushButton>("btnIntroNext")->isEnabled());
    chooseVault(1);
    QCOMPARE(page(), int(RestoreWizard::SelectBackupPage));
    QCOMPARE(child<QTreeWidget>("restoreTreeWidget")->topLevelItem(0)->text(0), QStringLiteral("Vault"));
    chooseBackup(0);
    // The vault's key has not changed since the backup: straight to the confirmation.
    QCOMPARE(page(), int(RestoreWizard::ConfirmPage));

    QSignalSpy changed(m_wizard.data(), &RestoreWizard::fileSystemChanged);
    QSignalSpy ended(m_wizard.data(), &RestoreWizard::restoreEnded);
    click("btnRestore");
    // Escape during the restore is refused.
    QTest::keyClick(m_wizard, Qt::Key_Escape);
    QVERIFY(m_wizard->isVisible());
    QVERIFY(ended.wait(30000));
    QCOMPARE(page(), int(RestoreWizard::DonePage));
    QVERIFY(child<QLabel>("label_13")->text().contains(QStringLiteral("Data restored successfully!")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);

    auto *vault = qobject_cast<VEKVault *>(VEKFileSystem::getInstance()->findContainer(QStringLiteral("Vault")));
    QVERIFY(vault && vault->isLoaded());
    QMap<QString, QByteArray> items;
    collectItems(vault, QString(), items);
    QCOMPARE(items, m_backupTime);
    // The drive's list is written by the restore, with the restore key.
    VEKFileSystemEntryList list;
    QCOMPARE(list.readFromFile(listPath(), sessionKey()), 0);
    QCOMPARE(list.size(), 1);
    QVERIFY(list.first().key == m_key);
    QCOMPARE(list.first().id, m_id);

    QSignalSpy update(m_wizard.data(), &RestoreWizard::updateRestore);
    click("btnClose");
    QCOMPARE(update.count(), 1);
}

void TestRestoreWizard::failingLoadRollsBack_data()
{
    QTest::addColumn<bool>("undoFails");
    QTest::newRow("put back") << false;
    QTest::newRow("putting back fails") << true;
}

void TestRestoreWizard::failingLoadRollsBack()
{
    QFETCH(bool, undoFails);
    // An index that opens with the key but whose content is cut short: the load fails after
    // the swap, and everything comes back.
    cutBackupIndexShort();
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    QMap<QString, QByteArray> itemsBefore;
    collectItems(m_vault, QString(), itemsBefore);
    const VEKFileSystemEntryList listBefore = VEKFileSystem::getInstance()->getVaultList();
    exchangeCount = 0;
    if (undoFails)
        Backup::setFolderHook(&failSecondExchange);

    openWizard();
    chooseVault(1);
    chooseBackup(0);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QVERIFY(restoreAndWait());
    QCOMPARE(page(), int(RestoreWizard::ConfirmPage));
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.contains(QStringLiteral("could not be restored")), qPrintable(asked.first().text));
    if (undoFails) {
        // Not "as it was before": the user learns where the vault's content is, and it is there.
        const QString left = driveFolder() + QStringLiteral("/.Vault.restore");
        QVERIFY2(!asked.first().text.contains(QStringLiteral("as it was before")), qPrintable(asked.first().text));
        QVERIFY2(asked.first().text.contains(QDir::toNativeSeparators(left)), qPrintable(asked.first().text));
        QCOMPARE(folderBytes(left), before);
        return;
    }

    QCOMPARE(folderBytes(vaultFolder()), before);
    // The restored content goes in the background; the next restore waits for it.
    VaultRestore::waitForSettle(vaultFolder());
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
    QVERIFY(VEKFileSystem::getInstance()->getVaultList() == listBefore);
    auto *vault = qobject_cast<VEKVault *>(VEKFileSystem::getInstance()->findContainer(QStringLiteral("Vault")));
    QVERIFY(vault && vault->isLoaded());
    QMap<QString, QByteArray> items;
    collectItems(vault, QString(), items);
    QCOMPARE(items, itemsBefore);
}

void TestRestoreWizard::unlistedBackupBecomesANewVault()
{
    const QString otherFolder = m_dir.filePath(QStringLiteral("elsewhere/Other"));
    const VEKKey otherKey = seededKey(3);
    QVERIFY(makeVaultFolder(otherFolder, QStringLiteral("Other"), otherKey, sessionKey()));
    QUuid otherId;
    QCOMPARE(VEKVault::readVaultID(otherFolder, otherId), 0);
    Backup backup;
    QCOMPARE(backup.folderToFolder(otherFolder, backupOf(otherId, QStringLiteral("2026-01-02_00-00-00")),
                                   QStringLiteral("Other"), 1, otherKey),
             0);
    const QMap<QString, QByteArray> firstVault = folderBytes(vaultFolder());

    openWizard();
    chooseVault(2); // "Other unlisted vault"
    QCOMPARE(page(), int(RestoreWizard::SelectBackupPage));
    QCOMPARE(child<QTreeWidget>("restoreTreeWidget")->topLevelItemCount(), 1);
    chooseBackup(0);
    QCOMPARE(page(), int(RestoreWizard::ConfirmPage));
    QVERIFY(restoreAndWait());
    QCOMPARE(page(), int(RestoreWizard::DonePage));

    QCOMPARE(folderBytes(vaultFolder()), firstVault);
    QCOMPARE(vaultItems(driveFolder() + QStringLiteral("/Other"), otherKey), vaultItems(otherFolder, otherKey));
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QCOMPARE(root->getItemCount(), 2);
    QCOMPARE(root->getVaultList().size(), 2);
    QCOMPARE(root->getVaultList().last().name, QStringLiteral("Other"));
}

void TestRestoreWizard::unlistedNameFromTheHeader_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("path out of the drive") << "../outside/.ssh";
    QTest::newRow("the drive's parent") << "..";
}

void TestRestoreWizard::unlistedNameFromTheHeader()
{
    QFETCH(QString, name);
    // A backup of no listed vault whose header names its vault so; its key fits.
    const QString otherFolder = m_dir.filePath(QStringLiteral("elsewhere/Other"));
    const VEKKey otherKey = seededKey(3);
    QVERIFY(makeVaultFolder(otherFolder, QStringLiteral("Other"), otherKey, sessionKey()));
    Backup backup;
    QCOMPARE(backup.folderToFolder(otherFolder, backupOf(QUuid::createUuid(), QStringLiteral("2026-01-02_00-00-00")),
                                   name, 1, otherKey),
             0);
    const QStringList outside = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    openWizard();
    chooseVault(2); // "Other unlisted vault"
    chooseBackup(0);
    QCOMPARE(page(), int(RestoreWizard::ConfirmPage));
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    click("btnRestore");
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.contains(QStringLiteral("cannot be the name of a vault")), qPrintable(asked.first().text));
    QVERIFY(!m_wizard->isRestoring());
    QCOMPARE(page(), int(RestoreWizard::ConfirmPage));
    // Nothing made, on the drive or beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), outside);
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
    QCOMPARE(VEKFileSystem::getInstance()->getItemCount(), 1);
}

void TestRestoreWizard::closingDuringTheCopyWaitsForNothing()
{
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    openWizard();
    QList<QFuture<int>> adopted;
    m_wizard->setAdopter([&adopted](const QString &, const QFuture<int> &task) { adopted << task; });
    chooseVault(1);
    chooseBackup(0);
    {
        // The copy cannot start: the wizard goes meanwhile, without waiting for it.
        PausedPool paused;
        click("btnRestore");
        QVERIFY(m_wizard->isRestoring());
        delete m_wizard;
        QCOMPARE(adopted.size(), 1);
    }
    adopted.first().waitForFinished();
    QCOMPARE(adopted.first().result(), int(Backup::Cancelled));
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

void TestRestoreWizard::passwordOfTheBackupsTime()
{
    // The vault's key and the drive's password both changed since this backup.
    const QByteArray salt = VEKKey::generateSalt();
    const VEKKey oldPasswordKey(QStringLiteral("old pass"), 1000, salt, true);
    const QString folder = backupOf(m_id, QStringLiteral("2026-01-01_00-00-00"));
    {
        sessionKey() = oldPasswordKey;
        QVERIFY(VEKKey::saveVEKKeyMetaData(vaultFolder(), 1, salt, 1000));
        Backup backup;
        QCOMPARE(backup.folderToFolder(vaultFolder(), folder, QStringLiteral("Vault"), 1, m_key), 0);
        sessionKey() = seededKey(9);
    }
    VEKFileSystem::getInstance()->getVaultList().first().key = seededKey(4);
    const QMap<QString, QByteArray> backupBytes = folderBytes(folder);

    openWizard();
    chooseVault(1);
    auto *tree = child<QTreeWidget>("restoreTreeWidget");
    QCOMPARE(tree->topLevelItemCount(), 2);
    int row = tree->topLevelItem(0)->data(0, Qt::UserRole).toString() == folder ? 0 : 1;
    chooseBackup(row);
    QCOMPARE(page(), int(RestoreWizard::PasswordPage));
    auto *password = child<QLineEdit>("ledPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(!child<QPushButton>("btnPasswordNext")->isEnabled());
    QTest::keyClicks(password, QStringLiteral("wrong"));
    QVERIFY(child<QPushButton>("btnPasswordNext")->isEnabled());
    click("btnPasswordNext");
    QCOMPARE(page(), int(RestoreWizard::WrongPasswordPage));
    click("btnIncorrectPassword");
    QCOMPARE(page(), int(RestoreWizard::PasswordPage));
    QVERIFY(password->text().isEmpty());
    QTest::keyClicks(password, QStringLiteral("old pass"));
    click("btnPasswordNext");
    QCOMPARE(page(), int(RestoreWizard::ConfirmPage));
    // Checking the password wrote nothing into the backup.
    QCOMPARE(folderBytes(folder), backupBytes);

    QVERIFY(restoreAndWait());
    QCOMPARE(page(), int(RestoreWizard::DonePage));
    // The restored vault's key chain is under today's password key.
    VEKKeyChain chain(vaultFolder() + QStringLiteral("/keychain.dat"));
    VEKKey stored;
    QVERIFY(chain.read() == 0 && chain.getKey(QString(), &stored) == 0);
    stored.decryptKey(sessionKey());
    QVERIFY(stored == m_key);
}

void TestRestoreWizard::noBackupAndHostileHeader()
{
    // A vault without backups.
    QVERIFY(QDir(backupPath + QLatin1Char('/') + m_id.toString()).removeRecursively());
    openWizard();
    chooseVault(1);
    QCOMPARE(page(), int(RestoreWizard::NoBackupPage));
    click("btnRestoreErrorBack");
    QCOMPARE(page(), int(RestoreWizard::IntroPage));

    // Only an archive folder: nothing to list.
    QVERIFY(QDir().mkpath(backupOf(m_id, QStringLiteral("archive"))));
    chooseVault(1);
    QCOMPARE(page(), int(RestoreWizard::NoBackupPage));
    click("btnRestoreErrorBack");

    // A damaged header: a row without a name, whose key checks fail.
    const QString folder = backupOf(m_id, QStringLiteral("2026-01-02_00-00-00"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(folder + QStringLiteral("/vaultinfo.dat"), QByteArray::fromHex("00000002")));
    chooseVault(1);
    QCOMPARE(page(), int(RestoreWizard::SelectBackupPage));
    auto *tree = child<QTreeWidget>("restoreTreeWidget");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString());
    chooseBackup(0);
    QCOMPARE(page(), int(RestoreWizard::PasswordPage));
    click("btnPasswordBack");
    QCOMPARE(page(), int(RestoreWizard::SelectBackupPage));
    QVERIFY(!child<QPushButton>("btnRestoreSelectedItem")->isEnabled());
}

void TestRestoreWizard::pairedVaultIsTold_data()
{
    QTest::addColumn<QString>("paired");
    QTest::newRow("never") << "";
    // The backup's list of pairings comes back with it.
    QTest::newRow("when backed up") << "before";
    // A backup without one takes the vault's.
    QTest::newRow("since the backup") << "since";
}

// The synchronisation state stays out of a restore: the last page of a restore of a paired
// vault says what its next synchronisation does.
void TestRestoreWizard::pairedVaultIsTold()
{
    QFETCH(QString, paired);
    const QString folder = m_dir.filePath(QStringLiteral("pc"));
    if (!paired.isEmpty())
        QCOMPARE(VEKSync::addSyncPeer(m_vault, QStringLiteral("alpha"), folder, QStringLiteral("/")), 0);
    if (paired == QLatin1String("before")) {
        // The only backup holds the pairing; the vault has none now.
        const QString old = backupOf(m_id, QStringLiteral("2026-01-02_03-04-05"));
        QVERIFY(QDir(old).removeRecursively());
        Backup backup;
        QCOMPARE(backup.folderToFolder(vaultFolder(), old, QStringLiteral("Vault"), 1, m_key), 0);
        QCOMPARE(VEKSync::delSyncPeer(m_vault, QStringLiteral("alpha"), folder, QStringLiteral("/")), 0);
    }
    openWizard();
    chooseVault(1);
    chooseBackup(0);
    QVERIFY(restoreAndWait());
    QCOMPARE(page(), int(RestoreWizard::DonePage));
    auto *note = child<QLabel>("lblPairedNote");
    QCOMPARE(note->isVisible(), !paired.isEmpty());
    if (!paired.isEmpty())
        QCOMPARE(note->text(), QStringLiteral("This vault is synchronized with folders on a computer. The restore leaves "
                                              "out what the last synchronization recorded, so the next synchronization "
                                              "merges the vault and those folders: it deletes nothing, and files "
                                              "deleted since the backup come back."));
    QVERIFY(child<QLabel>("label_13")->text().contains(QStringLiteral("Data restored successfully!")));
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
}

void TestRestoreWizard::ageColumn()
{
    const QString perVault = backupPath + QLatin1Char('/') + m_id.toString();
    VEKClock::freeze(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    const QList<QPair<QString, QDate>> folders = {
        { QStringLiteral("2026-03-01_00-00-01"), QDate(2026, 3, 9) },
        { QStringLiteral("2026-03-01_00-00-02"), QDate(2026, 3, 10) },
        { QStringLiteral("2026-03-01_00-00-03"), QDate(2026, 3, 7) },
        { QStringLiteral("2026-03-01_00-00-04"), QDate(2026, 3, 12) },
    };
    QVERIFY(QDir(perVault).removeRecursively());
    for (const auto &folder : folders) {
        QVERIFY(QDir().mkpath(perVault + QLatin1Char('/') + folder.first));
        const qint64 seconds = QDateTime(folder.second, QTime(9, 0)).toSecsSinceEpoch();
        const utimbuf times = { time_t(seconds), time_t(seconds) };
        QCOMPARE(::utime(QFile::encodeName(perVault + QLatin1Char('/') + folder.first).constData(), &times), 0);
    }
    openWizard();
    chooseVault(1);
    QMap<QString, QString> ages;
    auto *tree = child<QTreeWidget>("restoreTreeWidget");
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        ages.insert(QFileInfo(tree->topLevelItem(i)->data(0, Qt::UserRole).toString()).fileName(),
                    tree->topLevelItem(i)->text(1));
    QCOMPARE(ages.value(folders[0].first), QStringLiteral("Yesterday"));
    QCOMPARE(ages.value(folders[1].first), QStringLiteral("Today"));
    QCOMPARE(ages.value(folders[2].first), QStringLiteral("3 Days ago"));
    QCOMPARE(ages.value(folders[3].first), QStringLiteral("Today"));
    // Newest first.
    QCOMPARE(QFileInfo(tree->topLevelItem(0)->data(0, Qt::UserRole).toString()).fileName(), folders[3].first);
}

bool TestRestoreWizard::backupListTextsFit() const
{
    auto *tree = child<QTreeWidget>("restoreTreeWidget");
    const QAbstractItemView *items = tree;
    const QHeaderView *header = tree->header();
    for (int column = 0; column < header->count(); ++column) {
        if (qMax(items->sizeHintForColumn(column), header->sectionSizeHint(column)) > header->sectionSize(column))
            return false;
    }
    return true;
}

// The backup list's columns show their whole texts and share the room the window gives them:
// a wider wizard widens every column.
void TestRestoreWizard::backupListColumnsFit()
{
    openWizard();
    chooseVault(1);
    auto *tree = child<QTreeWidget>("restoreTreeWidget");
    QVERIFY(tree->topLevelItemCount() > 0);
    QHeaderView *header = tree->header();
    const auto widths = [&] {
        QVector<int> sizes;
        for (int column = 0; column < header->count(); ++column)
            sizes << header->sectionSize(column);
        return sizes;
    };
    const auto textsFit = [this] { return backupListTextsFit(); };

    m_wizard->resize(600, m_wizard->height());
    QTRY_VERIFY(textsFit());
    const QVector<int> narrow = widths();
    m_wizard->resize(1000, m_wizard->height());
    QTRY_VERIFY(widths() != narrow);
    const QVector<int> wide = widths();
    int used = 0;
    for (int column = 0; column < wide.size(); ++column) {
        QVERIFY2(wide.at(column) > narrow.at(column), qPrintable(QString::number(column)));
        used += wide.at(column);
    }
    QVERIFY(textsFit());
    QCOMPARE(used, tree->viewport()->width());
}

// At the size the wizard opens with, the list shows every column whole without a sideways
// scroll, with backups of every age, and the date in its format.
void TestRestoreWizard::backupListFitsAtTheDefaultSize()
{
    const QString perVault = backupPath + QLatin1Char('/') + m_id.toString();
    const QDateTime now = VEKClock::now();
    for (const int days : {1, 400}) {
        const QString folder = perVault + QStringLiteral("/2025-01-01_00-00-0%1").arg(days % 10);
        QVERIFY(QDir().mkpath(folder));
        const qint64 seconds = now.addDays(-days).toSecsSinceEpoch();
        const utimbuf times = { time_t(seconds), time_t(seconds) };
        QCOMPARE(::utime(QFile::encodeName(folder).constData(), &times), 0);
    }
    openWizard();
    QVERIFY(QTest::qWaitForWindowExposed(m_wizard));
    const QSize opened = m_wizard->size();
    chooseVault(1);
    auto *tree = child<QTreeWidget>("restoreTreeWidget");
    QCOMPARE(tree->topLevelItemCount(), 3);
    QCOMPARE(m_wizard->size(), opened);
    QTRY_VERIFY(backupListTextsFit());
    QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
    const QRegularExpression date(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d \\d\\d \\d\\d [AP]M$"));
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        QVERIFY2(date.match(tree->topLevelItem(row)->text(3)).hasMatch(), qPrintable(tree->topLevelItem(row)->text(3)));
}

void TestRestoreWizard::copyInProgressRefuses()
{
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    openWizard();
    m_wizard->setCopyInProgress(true);
    chooseVault(1);
    chooseBackup(0);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    click("btnRestore");
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.startsWith(QStringLiteral("Copy action in progress.")));
    QCOMPARE(page(), int(RestoreWizard::ConfirmPage));
    QVERIFY(!m_wizard->isRestoring());
    QCOMPARE(folderBytes(vaultFolder()), before);
}

void TestRestoreWizard::swapEndsAfterItsWait_data()
{
    QTest::addColumn<bool>("endsFirst");
    // The swap committed as the wait ran out: its result still counts, the restore goes on.
    QTest::newRow("committed as the wait ran out") << true;
    // The swap commits after the wizard gave up on it: it undoes itself and says so.
    QTest::newRow("committed after the wizard gave up") << false;
}

void TestRestoreWizard::swapEndsAfterItsWait()
{
    QFETCH(bool, endsFirst);
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    LateStep late;
    late.what = QStringLiteral("Putting the restored vault in place");
    late.endsFirst = endsFirst;
    openWizard();
    m_wizard->setRunner(late.runner());
    chooseVault(1);
    chooseBackup(0);
    QVERIFY(restoreAndWait());
    if (endsFirst) {
        QCOMPARE(page(), int(RestoreWizard::DonePage));
        QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
        QCOMPARE(vaultsOnTheFolder().size(), 1);
        QVERIFY(vaultsOnTheFolder().first()->isLoaded());
        QMap<QString, QByteArray> items;
        collectItems(vaultsOnTheFolder().first(), QString(), items);
        QCOMPARE(items, m_backupTime);
        return;
    }
    QVERIFY(late.pending);
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(late.pending(), int(Backup::Ok));
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QTRY_COMPARE(VEKMessageBox::pendingAnswers(), 0);
    const QStringList told = askedTexts();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("was undone")) && told.first().contains(QStringLiteral("as it was before")),
             qPrintable(told.first()));
    // Nothing of the backup is left in the vault's place, nor beside it: the next restore may run.
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
    QCOMPARE(vaultsOnTheFolder().size(), 1);
}

void TestRestoreWizard::putBackEndsAfterItsWait_data()
{
    QTest::addColumn<bool>("stopDuringLoad");
    QTest::addColumn<bool>("openedMeanwhile");
    // The restored index opens with the key but is cut short: its load fails after the swap.
    QTest::newRow("load fails") << false << false;
    // The restore is stopped while the restored vault loads; the user saves into it meanwhile.
    QTest::newRow("stopped during the load") << true << false;
    // The restored vault cannot be opened for a while; the user opens the vault kept as restored
    // and works in it before the put-back's end reaches the tree.
    QTest::newRow("opened before the end reaches the tree") << false << true;
}

void TestRestoreWizard::putBackEndsAfterItsWait()
{
    QFETCH(bool, stopDuringLoad);
    QFETCH(bool, openedMeanwhile);
    if (!stopDuringLoad && !openedMeanwhile)
        cutBackupIndexShort();
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    const VEKFileSystemEntryList listBefore = VEKFileSystem::getInstance()->getVaultList();
    // The wizard gives up on the put-back before it has begun: the restored vault is still open.
    LateStep late;
    late.what = QStringLiteral("Putting the vault back");
    openWizard();
    StopDuringLoad stopper(m_wizard);
    VersionFileAside aside{ vaultFolder() + QStringLiteral("/version.dat") };
    m_wizard->setRunner(stopDuringLoad    ? stopper.around(late.runner())
                        : openedMeanwhile ? aside.around(late.runner())
                                          : late.runner());
    chooseVault(1);
    chooseBackup(0);
    if (!stopDuringLoad)
        VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QVERIFY(restoreAndWait());
    QCOMPARE(stopper.stopped, stopDuringLoad);
    QStringList told = askedTexts();
    QCOMPARE(told.size(), stopDuringLoad ? 0 : 1);
    // Given up on during the unload, nothing is put back: the user is told the vault stays.
    if (!stopDuringLoad)
        QVERIFY2(!told.first().contains(QStringLiteral("as it was before"))
                     && !told.first().contains(QStringLiteral("is being put back"))
                     && told.first().contains(QStringLiteral("stays as restored")),
                 qPrintable(told.first()));
    // Never two vault objects on one folder: the restored one stays until the put-back has ended.
    QCOMPARE(vaultsOnTheFolder().size(), 1);
    QCOMPARE(VEKFileSystem::getInstance()->getItemCount(), 1);
    const QPointer<VEKVault> restored = vaultsOnTheFolder().first();
    if (stopDuringLoad) {
        QVERIFY(restored->isLoaded());
        QVERIFY(addVaultFile(restored, QStringLiteral("meanwhile.txt"), "work in the restored vault"));
        QCOMPARE(restored->save(), 0);
    }

    // It moves nothing under the vault it could not take out of the tree, and says so.
    QVERIFY(late.pending);
    late.pending();
    if (openedMeanwhile) {
        // The work has ended; its end has not reached the tree yet. The user opens the kept
        // vault and adds a file, not saved yet.
        QVERIFY(aside.bringBack());
        QVERIFY(!restored->isLoaded());
        QCOMPARE(restored->readVaultVersion(), 0);
        QCOMPARE(restored->load(), 0);
        QVERIFY(addVaultFile(restored, QStringLiteral("meanwhile.txt"), "work in the restored vault"));
    }
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QTRY_COMPARE(VEKMessageBox::pendingAnswers(), 0);
    told = askedTexts();
    QCOMPARE(told.size(), 1);
    const QString left = driveFolder() + QStringLiteral("/.Vault.restore");
    QVERIFY2(told.first().contains(QStringLiteral("was not undone"))
                 && told.first().contains(QDir::toNativeSeparators(left)),
             qPrintable(told.first()));
    QCOMPARE(folderBytes(left), before);
    // The kept vault stays in the tree, the one object on its folder, until the next unlock
    // settles the swap; the entry is back in the drive's list.
    QCOMPARE(vaultsOnTheFolder().size(), 1);
    QVERIFY(restored && vaultsOnTheFolder().first() == restored);
    QVERIFY(VEKFileSystem::getInstance()->getVaultList() == listBefore);
    if (openedMeanwhile) {
        // What the user did in it is still there and is saved.
        QVERIFY(restored->isLoaded());
        QCOMPARE(restored->save(), 0);
        restored->unload();
    }
    const int settled = VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed);
    if (stopDuringLoad || openedMeanwhile) {
        // What the user saved into the restored vault is kept; the earlier content beside it.
        QCOMPARE(settled, int(VaultRestore::Unresolved));
        QCOMPARE(vaultItems(vaultFolder(), m_key).value(QStringLiteral("meanwhile.txt")),
                 QByteArray("work in the restored vault"));
        QCOMPARE(folderBytes(left), before);
        return;
    }
    QCOMPARE(settled, int(VaultRestore::PutBack));
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

void TestRestoreWizard::latePutBackTouchesOnlyItsVault_data()
{
    QTest::addColumn<bool>("undoFails");
    QTest::newRow("put back") << false;
    QTest::newRow("putting back fails") << true;
}

void TestRestoreWizard::latePutBackTouchesOnlyItsVault()
{
    QFETCH(bool, undoFails);
    // The restored index is cut short: its load fails after the swap, and the put-back is late.
    cutBackupIndexShort();
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QCOMPARE(root->getVaultList().size(), 1);
    // The wizard gives up on the put-back at its exchange, which then fails or not.
    HeldFolderExchange held(1, undoFails ? EIO : 0);
    HeldStep late{ QStringLiteral("Putting the vault back"), held, {} };
    const auto letGo = qScopeGuard([&late, &held] {
        held.release();
        late.task.waitForFinished();
    });
    openWizard();
    m_wizard->setRunner(late.runner());
    chooseVault(1);
    chooseBackup(0);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QVERIFY(restoreAndWait());
    QCOMPARE(askedTexts().size(), 1);
    QVERIFY(held.reached() && !late.task.isFinished());

    // Another vault joins the drive's list meanwhile.
    VEKFileSystemEntry other;
    other.id = QUuid::createUuid();
    other.name = QStringLiteral("Other");
    other.path = QStringLiteral("Other");
    other.key = seededKey(3);
    root->getVaultList().append(other);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    held.release();
    QTRY_VERIFY_WITH_TIMEOUT(late.task.isFinished(), 30000);
    QCOMPARE(late.task.result(), undoFails ? int(Backup::UndoFailed) : int(Backup::Ok));
    QTRY_COMPARE(VEKMessageBox::pendingAnswers(), 0);
    const QStringList told = askedTexts();
    QCOMPARE(told.size(), 1);
    // The vault's own entry is back in its place with its key, the other one kept: either way
    // the drive's list loses nothing.
    QCOMPARE(root->getVaultList().size(), 2);
    QCOMPARE(root->getVaultList().at(0).id, m_id);
    QVERIFY(root->getVaultList().at(0).key == m_key);
    QCOMPARE(root->getVaultList().at(1).id, other.id);
    if (undoFails) {
        // The folder holds the restored copy: no vault object opens it, and the user learns where
        // the earlier content lies, which is there.
        const QString left = driveFolder() + QStringLiteral("/.Vault.restore");
        QVERIFY2(told.first().contains(QStringLiteral("could not be undone"))
                     && told.first().contains(QDir::toNativeSeparators(left)),
                 qPrintable(told.first()));
        QCOMPARE(vaultsOnTheFolder().size(), 0);
        QCOMPARE(folderBytes(left), before);
        return;
    }
    QVERIFY2(told.first().contains(QStringLiteral("as it was before")), qPrintable(told.first()));
    QCOMPARE(vaultsOnTheFolder().size(), 1);
    QVERIFY(vaultsOnTheFolder().first()->getKey() == m_key);
    QCOMPARE(folderBytes(vaultFolder()), before);
}

void TestRestoreWizard::vaultOutOfTheTreeWhileItsFolderMoves_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("earlierSwap");
    QTest::addColumn<bool>("stopDuringLoad");
    // This restore's swap, given up on while it renames the folders.
    QTest::newRow("swap") << QStringLiteral("Putting the restored vault in place") << false << false;
    // The settle of an earlier swap with the vault closed, given up on likewise.
    QTest::newRow("settle of an earlier swap") << QStringLiteral("Settling an earlier restore") << true << false;
    // The put-back of a restore stopped while the restored vault loads, given up on likewise.
    QTest::newRow("put-back after a stopped load") << QStringLiteral("Putting the vault back") << false << true;
}

void TestRestoreWizard::vaultOutOfTheTreeWhileItsFolderMoves()
{
    QFETCH(QString, step);
    QFETCH(bool, earlierSwap);
    QFETCH(bool, stopDuringLoad);
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    if (earlierSwap) {
        m_vault->unload();
        VaultRestore earlier;
        QString staging;
        QCOMPARE(earlier.stageRestore(backupOf(m_id, QStringLiteral("2026-01-02_03-04-05")), vaultFolder(), m_key,
                                      sessionKey(), QByteArray(), 0, staging),
                 0);
        QCOMPARE(earlier.commitRestore(vaultFolder(), staging), 0);
        QCOMPARE(m_vault->load(), 0);
    }
    HeldFolderExchange held;
    HeldStep late{ step, held, {} };
    const auto letGo = qScopeGuard([&late, &held] {
        held.release();
        late.task.waitForFinished();
    });
    openWizard();
    StopDuringLoad stopper(m_wizard);
    // The wizard gives up on the step once it stands at the exchange, the vault unloaded.
    m_wizard->setRunner(stopDuringLoad ? stopper.around(late.runner()) : late.runner());
    chooseVault(1);
    chooseBackup(0);
    QVERIFY(restoreAndWait());
    QCOMPARE(stopper.stopped, stopDuringLoad);
    QVERIFY(held.reached() && !late.task.isFinished());
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
    // Nothing can load the vault and save it over what the step puts in place, nor save into
    // what the step takes away. A swap leaves the drive's list as it is.
    QCOMPARE(vaultsOnTheFolder().size(), 0);
    if (!stopDuringLoad)
        QCOMPARE(root()->getVaultList().size(), 1);

    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    held.release();
    QTRY_VERIFY_WITH_TIMEOUT(late.task.isFinished(), 30000);
    QTRY_COMPARE(VEKMessageBox::pendingAnswers(), 0);
    const QStringList told = askedTexts();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("was undone")), qPrintable(told.first()));
    // Then it is back, unloaded, on its own content, with its entry in the drive's list.
    QCOMPARE(vaultsOnTheFolder().size(), 1);
    QVERIFY(!vaultsOnTheFolder().first()->isLoaded());
    QVERIFY(vaultsOnTheFolder().first()->getKey() == m_key);
    QCOMPARE(root()->getVaultList().size(), 1);
    QCOMPARE(root()->getVaultList().at(0).id, m_id);
    QVERIFY(root()->getVaultList().at(0).key == m_key);
    QCOMPARE(folderBytes(vaultFolder()), before);
    VaultRestore::waitForSettle(vaultFolder());
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

void TestRestoreWizard::lateSwapIsSerialisedWithTheNextRestore()
{
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    // The first restore gives up on its swap before the swap has run.
    LateStep first;
    first.what = QStringLiteral("Putting the restored vault in place");
    openWizard();
    m_wizard->setRunner(first.runner());
    chooseVault(1);
    chooseBackup(0);
    QVERIFY(restoreAndWait());
    QVERIFY(first.pending);
    QCOMPARE(folderBytes(vaultFolder()), before);
    delete m_wizard;

    // The late swap runs while the next restore of the vault is under way: before that
    // restore stages (it waits for it), or at the latest when that one swaps.
    std::atomic_int lateResult{-1};
    const auto runLate = [&first, &lateResult]() {
        if (first.pending) {
            const std::function<int()> late = std::move(first.pending);
            first.pending = nullptr;
            lateResult = late();
        }
    };
    onFolderWait = runLate;
    VaultRestore::setFolderWaitHook(&folderWait);
    openWizard();
    m_wizard->setRunner([&runLate](const QString &what, RestoreWizard::Work work) -> std::optional<int> {
        if (what == QLatin1String("Putting the restored vault in place"))
            runLate();
        const std::atomic_bool stop{false};
        return work(stop);
    });
    chooseVault(1);
    chooseBackup(0);
    // The late swap's report.
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QVERIFY(restoreAndWait());
    QTRY_COMPARE(VEKMessageBox::pendingAnswers(), 0);
    QCOMPARE(lateResult.load(), int(Backup::Ok));
    const QStringList told = askedTexts();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("was undone")), qPrintable(told.first()));
    // The next restore did what it said: the vault holds the backup, and nothing lies beside it.
    QCOMPARE(page(), int(RestoreWizard::DonePage));
    QCOMPARE(vaultsOnTheFolder().size(), 1);
    QMap<QString, QByteArray> items;
    collectItems(vaultsOnTheFolder().first(), QString(), items);
    QCOMPARE(items, m_backupTime);
    QCOMPARE(vaultItems(vaultFolder(), m_key), m_backupTime);
    VaultRestore::waitForSettle(vaultFolder());
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

void TestRestoreWizard::restoreWaitsForALateTreeStep()
{
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    LateStep late;
    late.what = QStringLiteral("Putting the restored vault in place");
    openWizard();
    // The window keeps the tree step of work past its wait until it has settled.
    std::function<void()> treeStep;
    QString told;
    m_wizard->setLateHandler([&treeStep, &told](const std::function<void()> &step, const QString &text) {
        treeStep = step;
        told = text;
    });
    const auto runStep = qScopeGuard([&treeStep] {
        if (treeStep)
            std::exchange(treeStep, nullptr)();
    });
    m_wizard->setRunner(late.runner());
    chooseVault(1);
    chooseBackup(0);
    QVERIFY(restoreAndWait());
    QVERIFY(late.pending);
    QCOMPARE(std::exchange(late.pending, nullptr)(), int(Backup::Ok));
    QTRY_VERIFY(treeStep);
    QVERIFY2(told.contains(QStringLiteral("was undone")), qPrintable(told));

    // Until it has run, no restore moves the vault.
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    click("btnRestore");
    QStringList asked = askedTexts();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("still ending")), qPrintable(asked.first()));
    QCOMPARE(page(), int(RestoreWizard::ConfirmPage));
    QCOMPARE(folderBytes(vaultFolder()), before);

    std::exchange(treeStep, nullptr)();
    m_wizard->setRunner(nullptr);
    QVERIFY(restoreAndWait());
    QCOMPARE(page(), int(RestoreWizard::DonePage));
    QCOMPARE(VEKMessageBox::takeAsked().size(), 0);
    QCOMPARE(vaultItems(vaultFolder(), m_key), m_backupTime);
}

void TestRestoreWizard::pendingSwapSettledWithTheVaultClosed()
{
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    QMap<QString, QByteArray> itemsBefore;
    collectItems(m_vault, QString(), itemsBefore);
    // A swap that was neither undone nor accepted, and the vault loaded since from the copy.
    m_vault->unload();
    VaultRestore earlier;
    QString staging;
    QCOMPARE(earlier.stageRestore(backupOf(m_id, QStringLiteral("2026-01-02_03-04-05")), vaultFolder(), m_key,
                                  sessionKey(), QByteArray(), 0, staging),
             0);
    QCOMPARE(earlier.commitRestore(vaultFolder(), staging), 0);
    QCOMPARE(m_vault->load(), 0);

    openWizard();
    chooseVault(1);
    chooseBackup(0);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QVERIFY(restoreAndWait());
    const QStringList told = askedTexts();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("was undone")), qPrintable(told.first()));
    // Settled under an unloaded vault, which was opened again on its own content.
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
    QVERIFY(m_vault->isLoaded());
    QMap<QString, QByteArray> items;
    collectItems(m_vault, QString(), items);
    QCOMPARE(items, itemsBefore);

    // The restore asked for then runs.
    QVERIFY(restoreAndWait());
    QCOMPARE(page(), int(RestoreWizard::DonePage));
    QCOMPARE(vaultItems(vaultFolder(), m_key), m_backupTime);
}

void TestRestoreWizard::swapRefusedLeavesTheVaultOpen_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("told");
    QTest::newRow("synchronisation scans do not stop") << "scans" << "did not stop in time";
    // A lock held on the vault: its unload gives up, the vault stays loaded.
    QTest::newRow("the vault cannot be closed") << "unload" << "could not be closed";
}

void TestRestoreWizard::swapRefusedLeavesTheVaultOpen()
{
    QFETCH(QString, refusal);
    QFETCH(QString, told);
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    QMap<QString, QByteArray> itemsBefore;
    collectItems(m_vault, QString(), itemsBefore);
    openWizard();
    if (refusal == QLatin1String("scans"))
        m_wizard->setScanStopper([](const QUuid &) { return false; });
    chooseVault(1);
    chooseBackup(0);
    std::unique_ptr<VEKItemTryLocker> held;
    if (refusal == QLatin1String("unload"))
        held = std::make_unique<VEKItemTryLocker>(m_vault, false, VEKItem::LockTimeout);
    VEKMessageBox::pushAnswer(QMessageBox::Ok);
    QVERIFY(restoreAndWait());
    held.reset();
    const auto asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    // Nothing was moved: the truth is that the vault is as it was, still open.
    QVERIFY2(asked.first().text.contains(told), qPrintable(asked.first().text));
    QVERIFY2(asked.first().text.contains(QStringLiteral("as it was before")), qPrintable(asked.first().text));
    QVERIFY2(!asked.first().text.contains(QStringLiteral("opened again")), qPrintable(asked.first().text));
    QVERIFY(m_vault->isLoaded());
    QMap<QString, QByteArray> items;
    collectItems(m_vault, QString(), items);
    QCOMPARE(items, itemsBefore);
    QCOMPARE(folderBytes(vaultFolder()), before);
    VaultRestore::waitForSettle(vaultFolder());
    QCOMPARE(QDir(driveFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

void TestRestoreWizard::screens()
{
    const QString dir = QStringLiteral(LOCKORA_SCREENS_DIR);
    QVERIFY(QDir().mkpath(dir));
    openWizard();
    child<QComboBox>("cboListVault")->setCurrentIndex(1);
    for (int i = 0; i <= RestoreWizard::DonePage; ++i) {
        child<QStackedWidget>("stackedWidget")->setCurrentIndex(i);
        if (i == RestoreWizard::SelectBackupPage)
            chooseVault(1);
        const QImage shot = m_wizard->grab().toImage();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(dir + QStringLiteral("/restore-wizard-page%1.png").arg(i)));
        // Every visible text of the page fits.
        for (QWidget *widget : m_wizard->findChildren<QWidget *>()) {
            auto *button = qobject_cast<QPushButton *>(widget);
            if (button && button->isVisible())
                QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
        }
    }
}

QTEST_MAIN(TestRestoreWizard)
#include "tst_restorewizard.moc"
