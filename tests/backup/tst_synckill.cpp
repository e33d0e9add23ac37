// A synchronisation run killed at any moment leaves a vault that loads, a peer list and a state
// that read, and never turns a copy it made into a deletion offer. A repair killed at any moment
// leaves the index as it was or as the repair made it, and loses no file.
//
// The test runs this executable again as a child ("--sync", "--repair") that works on a vault
// and kills it with SIGKILL at a random moment; the parent then reopens the vault and checks it.
#include "childkill.h"
#include "systeminfo.h"
#include "testfiles.h"
#include "vekcryptothread.h"
#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekkey.h"
#include "vekitemcontainer.h"
#include "veksync.h"
#include "vekvault.h"
#include "vekvaultrepair.h"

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
const char repairArgument[] = "--repair";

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

// The child: one repair.
int runRepair(const QString &vaultFolder)
{
    VEKVault *vault = openInRoot(vaultFolder);
    if (!vault)
        return 2;
    VEKVaultRepair repair(vault);
    std::printf("ready\n");
    std::fflush(stdout);
    const int result = repair.run();
    std::printf("done %d\n", result);
    std::fflush(stdout);
    return result;
}

// Every file of the loaded tree, "/"-separated from the vault's root, sorted.
bool listFiles(VEKItemContainer *container, const QString &prefix, QStringList &files)
{
    try {
        for (VEKItem *child : container->getChildren()) {
            if (child->className() == VEKItem::FolderClass) {
                auto *folder = static_cast<VEKItemContainer *>(child);
                folder->ensureLoaded();
                if (!listFiles(folder, prefix + child->getName() + QLatin1Char('/'), files))
                    return false;
            } else if (child->className() == VEKItem::FileClass) {
                files << prefix + child->getName();
            }
        }
    } catch (const VEKException &) {
        return false;
    }
    files.sort();
    return true;
}

// Stores local files in a vault folder ("Work/A") in one batch; 0 or the batch's result.
int storeAll(const QStringList &locals, const QString &folder)
{
    QList<VEKCryptoThread::Job> jobs;
    for (const QString &local : locals)
        jobs.append({local, QString(), false, QFileInfo(local).size()});
    VEKCryptoThread worker;
    worker.setMode(VEKCryptoThread::Encrypt);
    worker.setTargetFolder(folder);
    worker.setJobs(jobs);
    worker.start();
    return worker.wait(60000) ? worker.result() : -1;
}

} // namespace

class TestSyncKill : public QObject
{
    Q_OBJECT

private slots:
    void killedRunsOfferNoDeletion();
    void killedRepairsLoseNothing();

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

void TestSyncKill::killedRepairsLoseNothing()
{
    QRandomGenerator random(29);
    qint64 runTime = -1;
    for (int round = 1; round <= 12; ++round) {
        // A vault whose index lost a folder and some files of the root: their data files are
        // orphans the repair puts back.
        const QString vaultFolder = m_dir.filePath(QStringLiteral("repair%1").arg(round));
        const QString plain = m_dir.filePath(QStringLiteral("plain%1").arg(round));
        QVERIFY(QDir().mkpath(vaultFolder));
        QHash<QString, QByteArray> contents;
        QStringList before;
        {
            VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Work"), vaultFolder, 1, testKey());
            vault->setLoaded(true);
            QCOMPARE(vault->saveVaultVersion(), 0);
            QVERIFY(vault->addFolder(QStringLiteral("Kept")));
            QVERIFY(vault->addFolder(QStringLiteral("Lost")));
            for (const QString &folder : {QString(), QStringLiteral("Kept"), QStringLiteral("Lost")}) {
                QStringList locals;
                for (int i = 0; i < 30; ++i) {
                    const QString name = QStringLiteral("f%1.txt").arg(i);
                    const QString path = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
                    const QString local = plain + QLatin1Char('/') + path;
                    QVERIFY(QDir().mkpath(QFileInfo(local).path()));
                    contents.insert(path, randomBytes(100 + i * 37));
                    QVERIFY(writeAll(local, contents.value(path)));
                    locals << local;
                }
                QCOMPARE(storeAll(locals, folder.isEmpty() ? QStringLiteral("Work") : QStringLiteral("Work/") + folder), 0);
            }
            vault->detachChild_imp(QStringLiteral("Lost"));
            for (int i = 0; i < 30; i += 2)
                vault->detachChild_imp(QStringLiteral("f%1.txt").arg(i));
            vault->setSaveNeeded();
            QCOMPARE(vault->save(), 0);
            QVERIFY(listFiles(vault, QString(), before));
            VEKFileSystem::getInstance()->detachChild_imp(vault);
        }
        QStringList all = contents.keys();
        all.sort();
        QCOMPARE(before.size(), 45);

        QProcess child;
        runOrKillChild(child, {QString::fromLatin1(repairArgument), vaultFolder}, runTime, random);
        if (QTest::currentTestFailed())
            return;

        VEKVault *vault = openInRoot(vaultFolder);
        QVERIFY2(vault, qPrintable(QStringLiteral("round %1: the vault does not load").arg(round)));
        QStringList after;
        QVERIFY2(listFiles(vault, QString(), after), qPrintable(QStringLiteral("round %1: a folder does not load").arg(round)));
        QVERIFY2(after == before || after == all,
                 qPrintable(QStringLiteral("round %1: %2 files listed").arg(round).arg(after.size())));

        // A repair of what the killed one left ends the work, with every file's bytes intact.
        VEKVaultRepair repair(vault);
        QCOMPARE(repair.run(), int(VEKVaultRepair::Done));
        after.clear();
        QVERIFY(listFiles(vault, QString(), after));
        QCOMPARE(after, all);
        const QString out = m_dir.filePath(QStringLiteral("out%1").arg(round));
        QList<VEKCryptoThread::Job> jobs;
        for (const QString &path : qAsConst(all))
            jobs.append({out + QLatin1Char('/') + path, QStringLiteral("Work/") + path, false, 0});
        VEKCryptoThread worker;
        worker.setMode(VEKCryptoThread::Decrypt);
        worker.setJobs(jobs);
        QVERIFY(QDir().mkpath(out + QStringLiteral("/Kept")) && QDir().mkpath(out + QStringLiteral("/Lost")));
        worker.start();
        QVERIFY(worker.wait(60000));
        QCOMPARE(worker.result(), 0);
        for (const QString &path : qAsConst(all))
            QVERIFY2(readAll(out + QLatin1Char('/') + path) == contents.value(path), qPrintable(path));
        VEKFileSystem::getInstance()->detachChild_imp(vault);
    }
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], syncArgument) == 0)
        return runSync(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], repairArgument) == 0)
        return runRepair(QString::fromLocal8Bit(argv[2]));
    TestSyncKill test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_synckill.moc"
