// A backup, a restore or the restore of an earlier revision killed at any moment: every dated
// backup folder is a whole backup, and the vault folder is there, as it was or as restored,
// with every file decrypting.
//
// The test runs this executable again as a child ("--backup", "--restore" or "--revision")
// and kills it with SIGKILL at a random moment of its copy; the first round of each kind runs
// to its end and tells how long one takes.
#include "vaultrestore.h"
#include "childkill.h"
#include "backupvault.h"
#include "fileutils.h"
#include "processvalues.h"
#include "restoteitemdialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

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
const char revisionArgument[] = "--revision";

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
    VaultRestore backup;
    QString staging;
    announce();
    // As the unlock does before the vaults load: a swap that a kill cut short is undone.
    if (VaultRestore::settleRestore(vaultFolder, VaultRestore::VaultClosed) == VaultRestore::Unresolved)
        return 1;
    if (backup.stageRestore(backupFolder, vaultFolder, seededKey(1), seededKey(9), QByteArray(), 0, staging) != 0
        || backup.commitRestore(vaultFolder, staging) != 0 || backup.acceptRestore(vaultFolder) != 0)
        return 1;
    return VaultRestore::settleRestore(vaultFolder, VaultRestore::VaultClosed) == VaultRestore::Settled ? 0 : 1;
}

// The child: the restore-item dialog puts the revision in place of the data file of "big".
int runRevision(const QString &vaultFolder, const QString &backups, const QString &revision)
{
    backupPath = backups;
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Vault"), vaultFolder, 1, seededKey(1));
    if (vault->readVaultVersion() != 0 || vault->load() != 0)
        return 2;
    auto *file = qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer(QStringLiteral("Vault/big")));
    if (!file)
        return 3;
    auto *dialog = new RestoteItemDialog(nullptr);
    dialog->fillRevisions(vault, file);
    auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("treeItemList"));
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == revision)
            tree->setCurrentItem(tree->topLevelItem(i));
    }
    if (!tree->currentItem() || tree->currentItem()->data(0, Qt::UserRole).toString() != revision)
        return 4;
    QObject::connect(dialog, &RestoteItemDialog::restoreEnded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    dialog->show();
    announce();
    dialog->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
    QApplication::exec();
    return readAll(file->getFullPhysicalFileName()) == readAll(revision) ? 0 : 5;
}

} // namespace

class TestBackupCrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedBackupLeavesWholeBackupsOnly();
    void killedRestoreLeavesTheVaultWhole();
    void killedRevisionCopyLeavesOldOrNew();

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
    // The next unlock and a later restore take away what a killed one left beside the vault.
    QVERIFY(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed) != VaultRestore::Unresolved);
    VaultRestore backup;
    QString staging;
    QCOMPARE(backup.stageRestore(backups[1], vaultFolder(), seededKey(1), sessionKey(), QByteArray(), 0, staging), 0);
    QCOMPARE(backup.commitRestore(vaultFolder(), staging), 0);
    QCOMPARE(backup.acceptRestore(vaultFolder()), 0);
    QCOMPARE(VaultRestore::settleRestore(vaultFolder(), VaultRestore::VaultClosed), int(VaultRestore::Settled));
    const QStringList left = QDir(m_dir.filePath(QStringLiteral("drive"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(left == QStringList({ "Vault" }), qPrintable(left.join(QLatin1Char(','))));
    QCOMPARE(vaultItems(vaultFolder(), seededKey(1)), m_stateB);
}

void TestBackupCrash::killedRevisionCopyLeavesOldOrNew()
{
    const QString folder = m_dir.filePath(QStringLiteral("drive/Revisions"));
    const QString backups = m_dir.filePath(QStringLiteral("revision-backups"));
    QVERIFY(makeVaultFolder(folder, QStringLiteral("Vault"), seededKey(1), sessionKey()));
    QString dataFile;
    QString archive;
    const QByteArray original = randomBytes(3000000);
    {
        VEKVault vault(nullptr, QStringLiteral("Vault"), folder, 1, seededKey(1));
        QVERIFY(vault.readVaultVersion() == 0 && vault.load() == 0);
        VEKFile *big = addVaultFile(&vault, QStringLiteral("big"), original);
        QVERIFY(big);
        QCOMPARE(vault.save(), 0);
        dataFile = big->getFullPhysicalFileName();
        const QString id = Hollin::FileUtils::fileNameFromUuid(big->getId());
        archive = backups + QLatin1Char('/') + vault.getId().toString() + QStringLiteral("/archive/") + id.left(2)
                  + QLatin1Char('/') + id;
    }
    // Two revisions of other lengths, made under the vault's key, restored in turn.
    QStringList revisions;
    const QList<QByteArray> contents = { randomBytes(8000000), randomBytes(5000000) };
    QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
    for (int i = 0; i < contents.size(); ++i) {
        QTemporaryDir scratch;
        VEKVault maker(nullptr, QStringLiteral("Maker"), scratch.path(), 1, seededKey(1));
        maker.setLoaded(true);
        VEKFile *made = addVaultFile(&maker, QStringLiteral("big"), contents.at(i));
        QVERIFY(made);
        revisions << archive + QStringLiteral(".%1").arg(i + 1);
        QVERIFY(QFile::copy(made->getFullPhysicalFileName(), revisions.last()));
    }
    const QMap<QString, QByteArray> others = [&] {
        QMap<QString, QByteArray> items = vaultItems(folder, seededKey(1));
        items.remove(QStringLiteral("big"));
        return items;
    }();
    QList<QByteArray> revisionBytes;
    for (const QString &revision : qAsConst(revisions))
        revisionBytes << readAll(revision);
    QByteArray before = readAll(dataFile);
    QByteArray beforePlain = original;
    killRounds(
        revisionArgument, [&](int round) { return QStringList({ folder, backups, revisions.at(round % 2) }); },
        [&](int round) {
            const QByteArray now = readAll(dataFile);
            const bool replaced = now != before;
            QVERIFY2(!replaced || now == revisionBytes.at(round % 2),
                     qPrintable(QStringLiteral("round %1: the data file is neither old nor new").arg(round)));
            bool loaded = false;
            QMap<QString, QByteArray> items = vaultItems(folder, seededKey(1), &loaded);
            QVERIFY2(loaded, qPrintable(QStringLiteral("round %1: the vault does not load").arg(round)));
            // The file decrypts to the content of what lies on disk, whatever the index said.
            const QByteArray plain = replaced ? contents.at(round % 2) : beforePlain;
            QVERIFY2(items.take(QStringLiteral("big")) == plain,
                     qPrintable(QStringLiteral("round %1: the file does not decrypt").arg(round)));
            QVERIFY2(items == others, qPrintable(QStringLiteral("round %1: another file changed").arg(round)));
            before = now;
            beforePlain = plain;
        });
    for (int i = 0; i < revisions.size(); ++i)
        QCOMPARE(readAll(revisions.at(i)), revisionBytes.at(i));
}

int main(int argc, char *argv[])
{
    if (argc == 5 && qstrcmp(argv[1], revisionArgument) == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return runRevision(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QString::fromLocal8Bit(argv[4]));
    }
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
