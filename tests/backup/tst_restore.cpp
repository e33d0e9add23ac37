// A restore is all or nothing: staged beside the vault, swapped in one step, undone in one step,
// and the backup folder is never written.
#include "backup.h"
#include "backupvault.h"
#include "filesizelimit.h"
#include "processvalues.h"

#include <QtTest>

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

private:
    QString vaultFolder() const { return m_dir.filePath(QStringLiteral("drive/Vault")); }
    QString backupFolder() const { return m_dir.filePath(QStringLiteral("backup/{id}/2026-01-02_03-04-05")); }

    QTemporaryDir m_dir;
    const VEKKey m_key = seededKey(1);
    QMap<QString, QByteArray> m_backupTime;
};

void TestRestore::init()
{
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

    Backup backup;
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
    // Done again and the old content dropped: the carried files stay whole.
    QCOMPARE(backup.commitRestore(vaultFolder(), staging), 0);
    Backup::dropStaging(staging);
    QVERIFY(!QFileInfo::exists(staging));
    QCOMPARE(folderBytes(vaultFolder()), after);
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
    Backup backup;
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
    Backup backup;
    QString staging;
    QCOMPARE(backup.stageRestore(backupFolder(), target, m_key, sessionKey(), QByteArray(), 0, staging), 0);
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(backup.commitRestore(target, staging), 0);
    QCOMPARE(vaultItems(target, m_key), m_backupTime);
    QCOMPARE(backup.undoRestore(target, staging), 0);
    Backup::dropStaging(staging);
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
    Backup backup;
    QCOMPARE(backup.folderToFolder(vaultFolder(), second, QStringLiteral("Vault"), 1, m_key), 0);
    const QMap<QString, QByteArray> expected = vaultItems(vaultFolder(), m_key);
    QMap<QString, QByteArray> files = folderBytes(second);
    files.remove(QStringLiteral("/vaultinfo.dat"));

    for (int round = 0; round < 2; ++round) {
        QString staging;
        QCOMPARE(backup.stageRestore(second, vaultFolder(), m_key, sessionKey(), QByteArray(), 0, staging), 0);
        QCOMPARE(backup.commitRestore(vaultFolder(), staging), 0);
        Backup::dropStagingLater(staging);
        const QMap<QString, QByteArray> now = folderBytes(vaultFolder());
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (it.key() != QLatin1String("/keychain.dat"))
                QVERIFY2(now.value(it.key()) == it.value(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(it.key())));
        }
        QCOMPARE(vaultItems(vaultFolder(), m_key), expected);
    }
    // The next staging name waits for the last removal: nothing is left beside the vault.
    Backup::stagingFolder(vaultFolder());
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("drive"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
}

QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
