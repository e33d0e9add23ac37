// A synchronisation run killed at any moment leaves a vault that loads, a peer list and a state
// that read, and never turns a copy it made into a deletion offer.
//
// The test runs this executable again as a child ("--sync") that synchronises a vault with a
// computer folder (new files both ways) and kills it with SIGKILL at a random moment; the parent
// then reopens the vault and synchronises it itself: nothing may be offered for deletion.
#include "childkill.h"
#include "systeminfo.h"
#include "testfiles.h"
#include "vekcryptothread.h"
#include "vekfilesystem.h"
#include "vekkey.h"
#include "veksync.h"
#include "vekvault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

const char syncArgument[] = "--sync";

VEKKey testKey()
{
    QByteArray material(VEKKey::KeySize, '\0');
    for (int i = 0; i < material.size(); ++i)
        material[i] = char(i * 29 + 3);
    return VEKKey::fromMaterial(material);
}

VEKVault *openInRoot(const QString &vaultFolder)
{
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Work"), vaultFolder, 1, testKey());
    if (vault->readVaultVersion() != 0 || vault->load() != 0)
        return nullptr;
    return vault;
}

// The child: one run.
int runSync(const QString &vaultFolder)
{
    SystemInfo::setHostName(QStringLiteral("alpha"));
    VEKVault *vault = openInRoot(vaultFolder);
    if (!vault)
        return 2;
    VEKSync engine;
    std::printf("ready\n");
    std::fflush(stdout);
    const int result = engine.syncFolders(vault);
    std::printf("done %d\n", result);
    std::fflush(stdout);
    return result;
}

} // namespace

class TestSyncKill : public QObject
{
    Q_OBJECT

private slots:
    void killedRunsOfferNoDeletion();

private:
    QTemporaryDir m_dir;
};

void TestSyncKill::killedRunsOfferNoDeletion()
{
    SystemInfo::setHostName(QStringLiteral("alpha"));
    const QString vaultFolder = m_dir.filePath(QStringLiteral("vault"));
    const QString pc = m_dir.filePath(QStringLiteral("pc"));
    QVERIFY(QDir().mkpath(vaultFolder));
    QVERIFY(QDir().mkpath(pc + QStringLiteral("/A")));
    {
        VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Work"), vaultFolder, 1, testKey());
        vault->setLoaded(true);
        QCOMPARE(vault->saveVaultVersion(), 0);
        QCOMPARE(vault->save(), 0);
        QCOMPARE(VEKSync::addSyncPeer(vault, QStringLiteral("alpha"), pc, QStringLiteral("/")), 0);
        VEKFileSystem::getInstance()->detachChild_imp(vault);
    }

    QRandomGenerator random(17);
    qint64 runTime = -1;
    for (int round = 1; round <= 12; ++round) {
        // New files on both sides for the child to copy.
        for (int i = 0; i < 25; ++i)
            QVERIFY(writeAll(pc + QStringLiteral("/A/d%1_%2.txt").arg(round).arg(i), randomBytes(3000)));
        {
            VEKVault *vault = openInRoot(vaultFolder);
            QVERIFY(vault);
            for (int i = 0; i < 10; ++i) {
                const QString local = m_dir.filePath(QStringLiteral("v%1_%2.txt").arg(round).arg(i));
                QVERIFY(writeAll(local, randomBytes(3000)));
                VEKCryptoThread worker;
                worker.setMode(VEKCryptoThread::Encrypt);
                worker.setTargetFolder(QStringLiteral("Work"));
                worker.setJob({local, QString(), false, 3000});
                worker.start();
                QVERIFY(worker.wait());
                QCOMPARE(worker.result(), 0);
            }
            QCOMPARE(vault->save(), 0);
            VEKFileSystem::getInstance()->detachChild_imp(vault);
        }

        QProcess child;
        runOrKillChild(child, {QString::fromLatin1(syncArgument), vaultFolder}, runTime, random);
        if (QTest::currentTestFailed())
            return;

        VEKVault *vault = openInRoot(vaultFolder);
        QVERIFY2(vault, qPrintable(QStringLiteral("round %1: the vault does not load").arg(round)));
        QList<SyncPeer> peers;
        QCOMPARE(VEKSync::readSyncList(peers, vault), 0);
        QCOMPARE(peers.size(), 1);
        VEKSync::State state;
        QCOMPARE(VEKSync::readSyncDBList(VEKSync::syncStatePath(vault, peers.first().id), vault, state), 0);

        VEKSync engine;
        QSignalSpy reports(&engine, &VEKSync::syncItemRemove);
        QCOMPARE(engine.syncFolders(vault), 0);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().at(2).toStringList().isEmpty(),
                 qPrintable(QStringLiteral("round %1 offers %2").arg(round).arg(reports.first().at(2).toStringList().join(' '))));
        QVERIFY2(reports.first().at(3).toStringList().isEmpty(),
                 qPrintable(QStringLiteral("round %1 offers %2").arg(round).arg(reports.first().at(3).toStringList().join(' '))));
        VEKFileSystem::getInstance()->detachChild_imp(vault);
    }
    SystemInfo::setHostName(QString());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], syncArgument) == 0)
        return runSync(QString::fromLocal8Bit(argv[2]));
    TestSyncKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_synckill.moc"
