// A restore is all or nothing: staged beside the vault, swapped in one step, undone in one step,
// and the backup folder is never written.
#include "vaultrestore.h"
#include "backupvault.h"
#include "filesizelimit.h"
#include "fileutils.h"
#include "processvalues.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QtConcurrent>
#include <QtTest>

#include <cerrno>
#include <utime.h>

namespace {

// The folder steps of a restore, failed as a stick without exchange (FAT) or with an I/O error
// does: every exchange with exchangeError, the exchange numbered failExchange and the rename
// numbered failRename (counted from 1) with EIO, every hard link with linkError.
struct FolderFaults
{
    int exchangeError = 0;
    int failExchange = 0;
    int failRename = 0;
    int linkError = 0;
    int exchanges = 0;
    int renames = 0;
    qint64 freeBytes = -1;
};
FolderFaults faults;

int failFolderStep(Backup::FolderStep step, const QString &, const QString &)
{
    switch (step) {
    case Backup::ExchangeStep:
        if (++faults.exchanges == faults.failExchange)
            return EIO;
        return faults.exchangeError;
    case Backup::RenameStep:
        return faults.failRename > 0 && ++faults.renames >= faults.failRename ? EIO : 0;
    case Backup::LinkStep:
        return faults.linkError;
    }
    return 0;
}

qint64 freeBytes(const QString &)
{
    return faults.freeBytes;
}

QSemaphore folderWaits;
void countFolderWait(const QString &)
{
    folderWaits.release();
}

} // namespace

class TestRestore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTripAndUndo();
    void failedStagingChangesNothing_data();
    void failedStagingChangesNothing();
    void newVaultFolder();
    void restoreWhileTheLastOneIsRemoved();
    void failedUndoKeepsTheOldContent_data();
    void failedUndoKeepsTheOldContent();
    void freeSpaceCountsWhatIsWritten_data();
    void freeSpaceCountsWhatIsWritten();
    void unwrittenStagingIsThrownAway_data();
    void unwrittenStagingIsThrownAway();
    void swapTakesOnlyItsOwnStaging();
    void restoreWaitsForWorkOnTheFolder();

private:
    QStringList driveEntries() const
    {
        return QDir(m_dir.filePath(QStringLiteral("drive"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString vaultFolder() const { return m_dir.filePath(QStringLiteral("drive/Vault")); }
    QString backupFolder() const { return m_dir.filePath(QStringLiteral("backup/{id}/2026-01-02_03-04-05")); }

    QTemporaryDir m_dir;
    const VEKKey m_key = seededKey(1);
    QMap<QString, QByteArray> m_backupTime;
};

void TestRestore::init()
{
    faults = FolderFaults();
    Backup::setFolderHook(&failFolderStep);
    VaultRestore::setSpaceHook(nullptr);
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    sessionKey() = seededKey(9);
    QVERIFY(makeVaultFolder(vaultFolder(), QStringLiteral("Vault"), m_key, sessionKey()));
    m_backupTime = vaultItems(vaultFolder(), m_key);
    QCOMPARE(m_backupTime.size(), 3);
    Backup backup;
    QCOMPARE(backup.folderToFolder(vaultFolder(), backupFolder(), QStringLiteral("Vault"), 1, m_key), 0);

    // Work after the backup: a new file, synchronisation state, the folder's icon file.
    VEKVault vault(nullptr, QStringLiteral("Vault"), vaultFolder(), 1, m_key);
    QVERIFY(vault.readVaultVersion() == 0 && vault.load() == 0);
    QVERIFY(addVaultFile(&vault, QStringLiteral("c.txt"), "newer work"));
    QCOMPARE(vault.save(), 0);
    QVERIFY(writeAll(vaultFolder() + QStringLiteral("/0123456789abcdef0123456789abcdef.sync"), "state"));
    QVERIFY(writeAll(vaultFolder() + QStringLiteral("/desktop.ini"), "icon"));
}

void TestRestore::roundTripAndUndo()
{
    const QMap<QString, QByteArray> backupBytes = folderBytes(backupFolder());
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    const QByteArray salt = VEKKey::generateSalt();

    VaultRestore backup;
    QString staging;
    QCOMPARE(backup.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), salt, 1000, staging), 0);
    QVERIFY(!staging.isEmpty());
    QCOMPARE(folderBytes(vaultFolder()), before); // nothing of the vault changed yet
    QCOMPARE(backup.commitRestore(vaultFolder(), staging), 0);

    QCOMPARE(vaultItems(vaultFolder(), m_key), m_backupTime);
    const QMap<QString, QByteArray> after = folderBytes(vaultFolder());
    QVERIFY(after.contains(QStringLiteral("/desktop.ini")));
    QVERIFY(!after.contains(QStringLiteral("/0123456789abcdef0123456789abcdef.sync")));
    QVERIFY(!after.contains(QStringLiteral("/vaultinfo.dat")));
    // The newer work's data file comes along, as the vault kept it.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!it.key().endsWith(QLatin1String(".sync")) && !backupBytes.contains(it.key()))
            QCOMPARE(after.value(it.key()), it.value());
    }
    // The drive's keys: the restore key under the session key, the drive's derivation.
    VEKKeyChain chain(vaultFolder() + QStringLiteral("/keychain.dat"));
    QCOMPARE(chain.read(), 0);
    VEKKey stored;
    QCOMPARE(chain.getKey(QString(), &stored), 0);
    stored.decryptKey(sessionKey());
    QVERIFY(stored == m_key);
    QByteArray readSalt;
    int iterations = 0;
    QVERIFY(VEKKey::getVEKKeyMetaData(vaultFolder(), readSalt, iterations));
    QCOMPARE(readSalt, salt);
    QCOMPARE(iterations, 1000);

    // Undone, the old folder is back byte for byte.
    QCOMPARE(backup.undoRestore(vaultFolder(), staging), 0);
    QCOMPARE(folderBytes(vaultFolder()), before);
    // Done again, accepted and the old content dropped: the carried files stay whole.
    QCOMPARE(backup.commitRestore(vaultFolder(), staging), 0);
    QCOMPARE(backup.acceptRestore(vaultFolder()), 0);
    QCOMPARE(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed), int(VaultRestore::Settled));
    QVERIFY(!QFileInfo::exists(staging));
    QCOMPARE(driveEntries(), QStringList({ "Vault" }));
    // The mark that told the copy from the vault's own content goes with the restore's record.
    QMap<QString, QByteArray> accepted = after;
    QVERIFY(accepted.remove(QStringLiteral("/.lockora-restore")) == 1);
    QCOMPARE(folderBytes(vaultFolder()), accepted);
    QCOMPARE(folderBytes(backupFolder()), backupBytes);
}

void TestRestore::failedStagingChangesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("write fault") << "write";
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("index does not open with the key") << "key";
    QTest::newRow("backup folder gone") << "missing";
}

void TestRestore::failedStagingChangesNothing()
{
    QFETCH(QString, fault);
    // A large file, so a size limit and a cancel hit in the middle of a copy.
    VEKVault vault(nullptr, QStringLiteral("Vault"), vaultFolder(), 1, m_key);
    QVERIFY(vault.readVaultVersion() == 0 && vault.load() == 0);
    QVERIFY(addVaultFile(&vault, QStringLiteral("large.bin"), randomBytes(300000)));
    QCOMPARE(vault.save(), 0);
    Backup earlier;
    const QString source = m_dir.filePath(QStringLiteral("backup/{id}/2026-01-03_00-00-00"));
    QCOMPARE(earlier.folderToFolder(vaultFolder(), source, QStringLiteral("Vault"), 1, m_key), 0);

    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    const QMap<QString, QByteArray> backupBytes = folderBytes(source);
    VaultRestore backup;
    QString staging = QStringLiteral("unset");
    int result = 0;
    if (fault == QLatin1String("write")) {
        FileSizeLimit limit(200000);
        result = backup.stageRestore(source, vaultFolder(), m_key, sessionKey(), QByteArray(), 0, staging);
        QCOMPARE(result, int(Backup::CopyFailed));
    } else if (fault == QLatin1String("cancel")) {
        connect(&backup, &Backup::progress, &backup, [&](qint64) { backup.cancel(); }, Qt::DirectConnection);
        result = backup.stageRestore(source, vaultFolder(), m_key, sessionKey(), QByteArray(), 0, staging);
        QCOMPARE(result, int(Backup::Cancelled));
    } else if (fault == QLatin1String("key")) {
        result = backup.stageRestore(source, vaultFolder(), seededKey(2), sessionKey(), QByteArray(), 0, staging);
        QCOMPARE(result, int(Backup::NotVerified));
    } else {
        result = backup.stageRestore(source + QStringLiteral("x"), vaultFolder(), m_key, sessionKey(), QByteArray(),
                                     0, staging);
        QCOMPARE(result, int(Backup::SourceMissing));
    }
    QVERIFY(staging.isEmpty());
    QVERIFY(!backup.errorText().isEmpty());
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(folderBytes(source), backupBytes);
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("drive"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

void TestRestore::newVaultFolder()
{
    const QString target = m_dir.filePath(QStringLiteral("drive/Vault_1"));
    VaultRestore backup;
    QString staging;
    QCOMPARE(backup.stageRestore(backupFolder(), target, m_key, sessionKey(), QByteArray(), 0, staging), 0);
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(backup.commitRestore(target, staging), 0);
    QCOMPARE(vaultItems(target, m_key), m_backupTime);
    QCOMPARE(backup.undoRestore(target, staging), 0);
    QCOMPARE(VaultRestore::settleRestore(target, VaultRestore::VaultClosed), int(VaultRestore::Settled));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("drive"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

void TestRestore::restoreWhileTheLastOneIsRemoved()
{
    // Enough files that removing the replaced content is still running when the next restore
    // of the vault stages into the same name.
    QVERIFY(QDir().mkpath(vaultFolder() + QStringLiteral("/ff")));
    for (int i = 0; i < 200; ++i)
        QVERIFY(writeAll(vaultFolder() + QStringLiteral("/ff/ff%1").arg(i, 30, 10, QLatin1Char('0')), randomBytes(2048)));
    const QString second = m_dir.filePath(QStringLiteral("backup/{id}/2026-01-03_00-00-00"));
    VaultRestore backup;
    QCOMPARE(backup.folderToFolder(vaultFolder(), second, QStringLiteral("Vault"), 1, m_key), 0);
    const QMap<QString, QByteArray> expected = vaultItems(vaultFolder(), m_key);
    QMap<QString, QByteArray> files = folderBytes(second);
    files.remove(QStringLiteral("/vaultinfo.dat"));

    for (int round = 0; round < 2; ++round) {
        QString staging;
        QCOMPARE(backup.stageRestore(second, vaultFolder(), m_key, sessionKey(), QByteArray(), 0, staging), 0);
        QCOMPARE(backup.commitRestore(vaultFolder(), staging), 0);
        QCOMPARE(backup.acceptRestore(vaultFolder()), 0);
        VaultRestore::settleRestoreLater(vaultFolder());
        const QMap<QString, QByteArray> now = folderBytes(vaultFolder());
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (it.key() != QLatin1String("/keychain.dat"))
                QVERIFY2(now.value(it.key()) == it.value(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(it.key())));
        }
        QCOMPARE(vaultItems(vaultFolder(), m_key), expected);
    }
    // The next restore waits for the last removal: nothing is left beside the vault.
    VaultRestore::waitForSettle(vaultFolder());
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("drive"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

void TestRestore::failedUndoKeepsTheOldContent_data()
{
    QTest::addColumn<int>("exchangeError");
    QTest::addColumn<int>("failExchange");
    QTest::addColumn<int>("failRename");
    QTest::addColumn<bool>("inCommit");
    QTest::addColumn<QString>("oldAt");
    QTest::addColumn<bool>("copyUsed");
    // Without exchange the swap is three renames (vault aside, copy in, old to the staging
    // name); the undo's second rename fails: the old content lies under the staging name.
    QTest::newRow("no exchange, undo cut short") << EINVAL << 0 << 5 << false << ".Vault.restore" << false;
    // The swap's second rename fails and so does putting the vault back.
    QTest::newRow("no exchange, swap and put-back cut short") << EINVAL << 0 << 2 << true << ".Vault.replaced" << false;
    QTest::newRow("I/O error in the undo's exchange") << 0 << 2 << 0 << false << ".Vault.restore" << false;
    // The restored copy was opened and changed since: nothing is touched.
    QTest::newRow("copy changed since") << 0 << 2 << 0 << false << ".Vault.restore" << true;
}

void TestRestore::failedUndoKeepsTheOldContent()
{
    QFETCH(int, exchangeError);
    QFETCH(int, failExchange);
    QFETCH(int, failRename);
    QFETCH(bool, inCommit);
    QFETCH(QString, oldAt);
    QFETCH(bool, copyUsed);
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    const QMap<QString, QByteArray> newest = vaultItems(vaultFolder(), m_key);
    faults = FolderFaults();
    faults.exchangeError = exchangeError;
    faults.failExchange = failExchange;
    faults.failRename = failRename;

    VaultRestore backup;
    QString staging;
    QCOMPARE(backup.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), QByteArray(), 0, staging), 0);
    if (inCommit) {
        QCOMPARE(backup.commitRestore(vaultFolder(), staging), int(Backup::UndoFailed));
    } else {
        QCOMPARE(backup.commitRestore(vaultFolder(), staging), 0);
        QCOMPARE(backup.undoRestore(vaultFolder(), staging), int(Backup::UndoFailed));
    }
    // The user is told where the old content lies, and it lies there whole.
    const QString left = m_dir.filePath(QStringLiteral("drive/") + oldAt);
    QCOMPARE(backup.leftContent(), left);
    QCOMPARE(folderBytes(left), before);

    faults = FolderFaults();
    QString copyAt;
    QMap<QString, QByteArray> copyBytes;
    if (copyUsed) {
        copyAt = vaultFolder();
        const QString index = copyAt + QStringLiteral("/index.dat");
        const utimbuf times = { time_t(1000000), time_t(1000000) };
        QCOMPARE(::utime(QFile::encodeName(index).constData(), &times), 0);
        copyBytes = folderBytes(copyAt);
    }
    // The next restore of the vault, which may be loaded meanwhile: its staging must not take
    // the old content, nor move a folder under the loaded vault.
    const QStringList entries = driveEntries();
    const QMap<QString, QByteArray> atVault = folderBytes(vaultFolder());
    VaultRestore next;
    QString nextStaging;
    QCOMPARE(next.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), QByteArray(), 0, nextStaging),
             int(Backup::Leftover));
    QCOMPARE(next.leftContent(), left);
    QCOMPARE(folderBytes(left), before);
    QCOMPARE(driveEntries(), entries);
    QCOMPARE(folderBytes(vaultFolder()), atVault);
    if (copyUsed) {
        QCOMPARE(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed), int(VaultRestore::Unresolved));
        QCOMPARE(folderBytes(left), before);
        QCOMPARE(folderBytes(copyAt), copyBytes);
        return;
    }
    // The unlock, before the vaults load: the old content is back in the vault's place.
    QString told;
    QCOMPARE(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed, &told), int(VaultRestore::PutBack));
    QCOMPARE(driveEntries(), QStringList({ "Vault" }));
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(vaultItems(vaultFolder(), m_key), newest);
    QCOMPARE(next.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), QByteArray(), 0, nextStaging), 0);
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed), int(VaultRestore::Settled));
    QCOMPARE(driveEntries(), QStringList({ "Vault" }));
    QCOMPARE(folderBytes(vaultFolder()), before);
}

void TestRestore::freeSpaceCountsWhatIsWritten_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("hidden files of the backup") << "hidden";
    QTest::newRow("full copies where links fail") << "nolinks";
}

void TestRestore::freeSpaceCountsWhatIsWritten()
{
    QFETCH(QString, what);
    if (what == QLatin1String("hidden")) {
        QVERIFY(writeAll(backupFolder() + QStringLiteral("/.large.dat"), randomBytes(300000)));
    } else {
        // The vault's own data the backup lacks is copied in full when no second name can be made.
        QVERIFY(QDir().mkpath(vaultFolder() + QStringLiteral("/ff")));
        QVERIFY(writeAll(vaultFolder() + QStringLiteral("/ff/ffffffffffffffffffffffffffffffff"), randomBytes(300000)));
        faults.linkError = EPERM;
    }
    // As much room as the backup's visible files and the margin take.
    faults.freeBytes = qint64(Hollin::FileUtils::getDirSize(backupFolder())) + 1024 * 1024;
    VaultRestore::setSpaceHook(&freeBytes);
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    VaultRestore backup;
    QString staging;
    QCOMPARE(backup.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), QByteArray(), 0, staging),
             int(Backup::NoSpace));
    QVERIFY(backup.errorText().contains(QStringLiteral("not enough free space")));
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(driveEntries(), QStringList({ "Vault" }));
    VaultRestore::setSpaceHook(nullptr);
}

void TestRestore::unwrittenStagingIsThrownAway_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<bool>("foreign");
    // A kill just after the marker was made: nothing or part of the token written.
    QTest::newRow("empty marker") << 0 << false;
    QTest::newRow("short marker") << 11 << false;
    // Bytes that are no part of the token say nothing about whose the folder is.
    QTest::newRow("foreign marker") << 11 << true;
}

void TestRestore::unwrittenStagingIsThrownAway()
{
    QFETCH(int, keep);
    QFETCH(bool, foreign);
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    VaultRestore killed;
    QString staging;
    QCOMPARE(killed.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), QByteArray(), 0, staging), 0);
    // Left as the kill would have: the intent at its staging step, the marker its only entry.
    const QString marker = staging + QStringLiteral("/.lockora-restore");
    QByteArray token = readAll(marker);
    QCOMPARE(token.size(), 32);
    for (const QString &name : QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (name != QLatin1String(".lockora-restore"))
            QVERIFY(QFileInfo(staging + QLatin1Char('/') + name).isDir() ? QDir(staging + QLatin1Char('/') + name).removeRecursively()
                                                                          : QFile::remove(staging + QLatin1Char('/') + name));
    }
    QVERIFY(writeAll(marker, foreign ? QByteArray(keep, 'z') : token.left(keep)));

    VaultRestore next;
    QString nextStaging;
    const int staged = next.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), QByteArray(), 0, nextStaging);
    QCOMPARE(folderBytes(vaultFolder()), before);
    if (foreign) {
        QCOMPARE(staged, int(Backup::Leftover));
        QCOMPARE(readAll(marker), QByteArray(keep, 'z'));
        return;
    }
    QCOMPARE(staged, 0);
    QCOMPARE(next.commitRestore(vaultFolder(), nextStaging), 0);
    QCOMPARE(next.acceptRestore(vaultFolder()), 0);
    QCOMPARE(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed), int(VaultRestore::Settled));
    QCOMPARE(driveEntries(), QStringList({ "Vault" }));
    QCOMPARE(vaultItems(vaultFolder(), m_key), m_backupTime);
}

void TestRestore::swapTakesOnlyItsOwnStaging()
{
    const QMap<QString, QByteArray> before = folderBytes(vaultFolder());
    // An earlier restore's staging was given up and settled; a later one staged since.
    VaultRestore earlier;
    QString earlierStaging;
    QCOMPARE(earlier.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), QByteArray(), 0, earlierStaging), 0);
    QCOMPARE(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultMayBeOpen), int(VaultRestore::Settled));
    VaultRestore later;
    QString laterStaging;
    QCOMPARE(later.stageRestore(backupFolder(), vaultFolder(), m_key, sessionKey(), QByteArray(), 0, laterStaging), 0);
    QCOMPARE(laterStaging, earlierStaging);
    // The earlier one's swap, late, neither takes the later copy nor undoes or accepts it.
    QCOMPARE(earlier.commitRestore(vaultFolder(), earlierStaging), int(Backup::CopyFailed));
    QCOMPARE(folderBytes(vaultFolder()), before);
    QCOMPARE(later.commitRestore(vaultFolder(), laterStaging), 0);
    QCOMPARE(earlier.undoRestore(vaultFolder(), earlierStaging), int(Backup::UndoFailed));
    QCOMPARE(earlier.acceptRestore(vaultFolder()), int(Backup::CopyFailed));
    QCOMPARE(vaultItems(vaultFolder(), m_key), m_backupTime);
    QCOMPARE(later.undoRestore(vaultFolder(), laterStaging), 0);
    QCOMPARE(folderBytes(vaultFolder()), before);
}

void TestRestore::restoreWaitsForWorkOnTheFolder()
{
    VaultRestore::setFolderWaitHook(&countFolderWait);
    const auto hookGone = qScopeGuard([] { VaultRestore::setFolderWaitHook(nullptr); });
    folderWaits.acquire(folderWaits.available());
    // A swap that outlived its wait still holds the folder.
    std::shared_ptr<VaultRestore::FolderHold> hold = VaultRestore::holdFolder(vaultFolder());
    const QString backup = backupFolder();
    const QString vault = vaultFolder();
    const VEKKey key = m_key;
    const VEKKey wrapping = sessionKey();
    QFuture<int> staged = QtConcurrent::run([backup, vault, key, wrapping]() {
        VaultRestore next;
        QString staging;
        return next.stageRestore(backup, vault, key, wrapping, QByteArray(), 0, staging);
    });
    QVERIFY(folderWaits.tryAcquire(1, 10000));
    // Nothing is made beside the vault while the work runs.
    QVERIFY(!staged.isFinished());
    QCOMPARE(driveEntries(), QStringList({ "Vault" }));
    hold.reset();
    staged.waitForFinished();
    QCOMPARE(staged.result(), 0);
    QCOMPARE(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed), int(VaultRestore::Settled));
}

QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
