// A backup or a restore killed at any moment: every dated backup folder is a whole backup, and
// the vault folder is there, as it was or as restored, with every file decrypting.
//
// The test runs this executable again as a child ("--backup" or "--restore") and kills it with
// SIGKILL at a random moment of its copy; the first round of each kind runs to its end and
// tells how long one takes.
#include "backup.h"
#include "childkill.h"
#include "backupvault.h"
#include "processvalues.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

const char backupArgument[] = "--backup";
const char restoreArgument[] = "--restore";

void announce()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

// The child: one backup of the vault folder.
int runBackup(const QString &vaultFolder, const QString &target)
{
    sessionKey() = seededKey(9);
    Backup backup;
    announce();
    return backup.folderToFolder(vaultFolder, target, QStringLiteral("Vault"), 1, seededKey(1));
}

// The child: one restore of a backup over the vault folder, the old content dropped after.
int runRestore(const QString &backupFolder, const QString &vaultFolder)
{
    Backup backup;
    QString staging;
    announce();
    if (backup.stageRestore(backupFolder, vaultFolder, seededKey(1), seededKey(9), QByteArray(), 0, staging) != 0
        || backup.commitRestore(vaultFolder, staging) != 0)
        return 1;
    Backup::dropStaging(staging);
    return 0;
}

} // namespace

class TestBackupCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedBackupLeavesWholeBackupsOnly();
    void killedRestoreLeavesTheVaultWhole();

private:
    QString vaultFolder() const { return m_dir.filePath(QStringLiteral("drive/Vault")); }
    QString perVault() const { return m_dir.filePath(QStringLiteral("backup/{id}")); }
    // Runs the child rounds; check is called after each.
    void killRounds(const char *argument, const std::function<QStringList(int)> &arguments,
                    const std::function<void(int)> &check);

    QTemporaryDir m_dir;
    QMap<QString, QByteArray> m_stateA;
    QMap<QString, QByteArray> m_stateB;
};

void TestBackupCrash::initTestCase()
{
    QVERIFY(m_dir.isValid());
    sessionKey() = seededKey(9);
    QVERIFY(makeVaultFolder(vaultFolder(), QStringLiteral("Vault"), seededKey(1), sessionKey()));
    VEKVault vault(nullptr, QStringLiteral("Vault"), vaultFolder(), 1, seededKey(1));
    QVERIFY(vault.readVaultVersion() == 0 && vault.load() == 0);
    for (int i = 0; i < 40; ++i)
        QVERIFY(addVaultFile(&vault, QStringLiteral("file %1").arg(i), randomBytes(60000 + i)));
    QCOMPARE(vault.save(), 0);
    m_stateA = vaultItems(vaultFolder(), seededKey(1));
    Backup a;
    QCOMPARE(a.folderToFolder(vaultFolder(), perVault() + QStringLiteral("/2026-01-01_00-00-00"),
                              QStringLiteral("Vault"), 1, seededKey(1)),
             0);
    QVERIFY(addVaultFile(&vault, QStringLiteral("later"), randomBytes(3000000)));
    QCOMPARE(vault.save(), 0);
    m_stateB = vaultItems(vaultFolder(), seededKey(1));
    Backup b;
    QCOMPARE(b.folderToFolder(vaultFolder(), perVault() + QStringLiteral("/2026-01-02_00-00-00"),
                              QStringLiteral("Vault"), 1, seededKey(1)),
             0);
    QVERIFY(m_stateA != m_stateB);
}

void TestBackupCrash::killRounds(const char *argument, const std::function<QStringList(int)> &arguments,
                                 const std::function<void(int)> &check)
{
    QRandomGenerator random(23);
    qint64 runTime = -1;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        runOrKillChild(child, QStringList(QString::fromLatin1(argument)) << arguments(round), runTime, random);
        if (QTest::currentTestFailed())
            return;
        check(round);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestBackupCrash::killedBackupLeavesWholeBackupsOnly()
{
    const QMap<QString, QByteArray> vaultFiles = folderBytes(vaultFolder());
    killRounds(
        backupArgument,
        [this](int round) {
            return QStringList({ vaultFolder(), perVault() + QStringLiteral("/2026-02-01_00-00-%1").arg(round, 2, 10, QLatin1Char('0')) });
        },
        [&](int round) {
            // Every dated folder is a whole copy with its header; partial ones are hidden.
            const QStringList dated = QDir(perVault()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString &name : dated) {
                if (!name.startsWith(QLatin1String("2026-02")))
                    continue;
                QMap<QString, QByteArray> copy = folderBytes(perVault() + QLatin1Char('/') + name);
                QString vaultName;
                QVERIFY2(Backup::getVaultNameFromFile(perVault() + QLatin1Char('/') + name, vaultName) == 0,
                         qPrintable(QStringLiteral("round %1: %2 has no header").arg(round).arg(name)));
                copy.remove(QStringLiteral("/vaultinfo.dat"));
                QVERIFY2(copy == vaultFiles, qPrintable(QStringLiteral("round %1: %2 is not whole").arg(round).arg(name)));
            }
        });
    // The next backup takes away what a killed one left.
    Backup backup;
    QCOMPARE(backup.folderToFolder(vaultFolder(), perVault() + QStringLiteral("/2026-03-01_00-00-00"),
                                   QStringLiteral("Vault"), 1, seededKey(1)),
             0);
    QVERIFY(QDir(perVault()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).filter(QStringLiteral(".partial")).isEmpty());
}

void TestBackupCrash::killedRestoreLeavesTheVaultWhole()
{
    const QStringList backups = { perVault() + QStringLiteral("/2026-01-01_00-00-00"),
                                  perVault() + QStringLiteral("/2026-01-02_00-00-00") };
    QList<QMap<QString, QByteArray>> backupBytes;
    for (const QString &folder : backups)
        backupBytes.append(folderBytes(folder));
    killRounds(
        restoreArgument, [&](int round) { return QStringList({ backups[round % 2], vaultFolder() }); },
        [&](int round) {
            QVERIFY2(QFileInfo(vaultFolder()).isDir(), qPrintable(QStringLiteral("round %1: the vault folder is gone").arg(round)));
            bool loaded = false;
            // Every item decrypts (collectItems decrypts them all) and the tree is one of the two.
            const QMap<QString, QByteArray> items = vaultItems(vaultFolder(), seededKey(1), &loaded);
            QVERIFY2(loaded, qPrintable(QStringLiteral("round %1: the vault does not load").arg(round)));
            QVERIFY2(items == m_stateA || items == m_stateB,
                     qPrintable(QStringLiteral("round %1: the vault holds neither state").arg(round)));
        });
    // The backups were only read.
    for (int i = 0; i < backups.size(); ++i)
        QCOMPARE(folderBytes(backups[i]), backupBytes[i]);
    // A later restore takes away what a killed one left beside the vault.
    Backup backup;
    QString staging;
    QCOMPARE(backup.stageRestore(backups[1], vaultFolder(), seededKey(1), sessionKey(), QByteArray(), 0, staging), 0);
    QCOMPARE(backup.commitRestore(vaultFolder(), staging), 0);
    Backup::dropStaging(staging);
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("drive"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "Vault" }));
    QCOMPARE(vaultItems(vaultFolder(), seededKey(1)), m_stateB);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], backupArgument) == 0)
        return runBackup(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && qstrcmp(argv[1], restoreArgument) == 0)
        return runRestore(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestBackupCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backupcrash.moc"
