// Synchronisation and repair against plain work on the same files, in one run, on one disk.
// 1. 100,000 files in 1,000 folders: a second scan after a sync against a walk of the tree with
//    a stat of every entry. Target: at most 2 times with the vault's folders not loaded, at most
//    4 times with them loaded.
// 2. First sync of 10,000 files of 10 KiB into the vault against `cp -r` of the tree plus one
//    `sync`. Target: at most 1.5 times.
// 3. Repair of the consistent 100,000-file vault against a walk of the vault folder plus the
//    load of its index. Target: at most 3 times.
// 4. Repair of 10,000 orphans against 1,000. Target: at most 12 times.
// Usage: bench_sync [folder [files [parts]]] (defaults: the current folder, 100000, all parts;
// the other sizes follow the file count; parts is a comma list of scan, repair, copy, orphans,
// where repair needs scan).

#include "benchsupport.h"

#include "systeminfo.h"
#include "utils.h"
#include "vekfilesystem.h"
#include "vekkey.h"
#include "veksync.h"
#include "vekvault.h"
#include "vekvaultrepair.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int fileCount = 100000;

void settleDisk()
{
    QProcess::execute(QStringLiteral("sync"), {});
}

bool makeTree(const QString &root, int files, int folders, int size)
{
    const QByteArray bytes(size, 'x');
    for (int f = 0; f < folders; ++f) {
        const QString folder = root + QStringLiteral("/folder%1").arg(f, 4, 10, QLatin1Char('0'));
        if (!QDir().mkpath(folder))
            return false;
        for (int i = 0; i < files / folders; ++i) {
            QFile file(folder + QStringLiteral("/file%1.txt").arg(i, 4, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
    }
    settleDisk();
    return true;
}

VEKVault *addVault(const QString &name, const QString &folder)
{
    QDir().mkpath(folder);
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(name, folder, 1, VEKKey());
    vault->setLoaded(true);
    return vault->save() == 0 ? vault : nullptr;
}

bool walkWithStat(const QString &root)
{
    qint64 sum = 0;
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        sum += info.size() + info.lastModified().toMSecsSinceEpoch() % 7;
    }
    return sum >= 0;
}

bool reload(VEKVault *vault)
{
    vault->unload();
    return vault->load() == 0;
}

int countOrphansRepair(const QString &base, int orphans, double &secondsTaken)
{
    const QString folder = base + QStringLiteral("/orphans%1").arg(orphans);
    const QString tree = folder + QStringLiteral("-tree");
    if (!makeTree(tree, orphans, qMax(1, orphans / 100), 100))
        return -1;
    VEKVault *vault = addVault(QStringLiteral("Orphans%1").arg(orphans), folder);
    if (!vault || VEKSync::addSyncPeer(vault, Utils::getLocalHostName(), tree, QStringLiteral("/")) != 0)
        return -1;
    VEKSync engine;
    if (engine.syncFolders(vault) != 0)
        return -1;
    // The index forgets every folder: their files become orphans.
    for (VEKItem *child : vault->getChildren())
        vault->detachChild_imp(child->getName());
    vault->setSaveNeeded();
    if (vault->save() != 0)
        return -1;
    settleDisk();
    VEKVaultRepair repair(vault);
    int result = -1;
    secondsTaken = seconds([&] {
        result = repair.run();
        return result == VEKVaultRepair::Done;
    });
    const int restored = repair.restoredCount();
    VEKFileSystem::getInstance()->detachChild_imp(vault);
    return restored;
}

// 1 and 3: scans of a synchronised tree, then repair of its vault.
bool benchScansAndRepair(const QString &base, bool withRepair)
{
    const QString tree = base + QStringLiteral("/tree");
    seconds([&] { return makeTree(tree, fileCount, qMax(1, fileCount / 100), 100); });
    VEKVault *vault = addVault(QStringLiteral("Bench"), base + QStringLiteral("/vault"));
    if (!vault || VEKSync::addSyncPeer(vault, QStringLiteral("bench"), tree, QStringLiteral("/")) != 0)
        return false;
    {
        VEKSync first;
        const double firstSync = seconds([&] { return first.syncFolders(vault) == 0; });
        std::printf("first sync of %d small files: %.2f s\n", fileCount, firstSync);
    }
    settleDisk();
    VEKSync engine;
    const double walk = seconds([&] { return walkWithStat(tree); });
    const double loadedScan = seconds([&] { return engine.scanVault(vault) == 0 && vault->getSyncScanCount() == 0; });
    if (!reload(vault))
        return false;
    const double unloadedScan = seconds([&] { return engine.scanVault(vault) == 0 && vault->getSyncScanCount() == 0; });
    std::printf("walk with stat: %.3f s\n", walk);
    std::printf("second scan, folders not loaded: %.3f s, ratio %.2f (target <= 2)\n", unloadedScan, unloadedScan / walk);
    std::printf("second scan, folders loaded:     %.3f s, ratio %.2f (target <= 4)\n", loadedScan, loadedScan / walk);
    if (!withRepair) {
        VEKFileSystem::getInstance()->detachChild_imp(vault);
        return true;
    }

    if (!reload(vault))
        return false;
    settleDisk();
    const double reference = seconds([&] { return walkWithStat(vault->getPhysicalPath()) && reload(vault); });
    const double preload = seconds([&] {
        vault->preloadFolders();
        return true;
    });
    if (!reload(vault))
        return false;
    VEKVaultRepair repair(vault);
    const double repairTime = seconds([&] { return repair.run() == VEKVaultRepair::Done; });
    std::printf("walk of the vault plus its index load: %.3f s (+ %.3f s for the folder indexes)\n", reference, preload);
    std::printf("repair of a consistent vault: %.3f s, ratio %.2f (target <= 3; %.2f against walk, index and folders)\n",
                repairTime, repairTime / reference, repairTime / (reference + preload));
    VEKFileSystem::getInstance()->detachChild_imp(vault);
    return true;
}

// 2. First sync of 10 KiB files against cp -r and sync.
bool benchFirstCopy(const QString &base)
{
    const int bigFiles = qMax(100, fileCount / 10);
    const QString bigTree = base + QStringLiteral("/big");
    seconds([&] { return makeTree(bigTree, bigFiles, qMax(1, bigFiles / 100), 10240); });
    const double copy = seconds([&] {
        return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), bigTree, base + QStringLiteral("/copy")}) == 0
               && QProcess::execute(QStringLiteral("sync"), {}) == 0;
    });
    VEKVault *bigVault = addVault(QStringLiteral("Big"), base + QStringLiteral("/bigvault"));
    if (!bigVault || VEKSync::addSyncPeer(bigVault, QStringLiteral("bench"), bigTree, QStringLiteral("/")) != 0)
        return false;
    settleDisk();
    VEKSync bigRun;
    const double bigSync = seconds([&] { return bigRun.syncFolders(bigVault) == 0; });
    std::printf("cp -r and sync of %d files of 10 KiB: %.3f s\n", bigFiles, copy);
    std::printf("first sync into the vault: %.3f s, ratio %.2f (target <= 1.5)\n", bigSync, bigSync / copy);
    VEKFileSystem::getInstance()->detachChild_imp(bigVault);
    return true;
}

// 4. Repair of many orphans against a tenth of them.
bool benchOrphans(const QString &base)
{
    const int many = qMax(1000, fileCount / 10);
    double fewTime = 0;
    double manyTime = 0;
    if (countOrphansRepair(base, many / 10, fewTime) != many / 10 || countOrphansRepair(base, many, manyTime) != many)
        return false;
    std::printf("repair of %d orphans: %.3f s; of %d: %.3f s, ratio %.2f (target <= 12)\n", many / 10, fewTime, many,
                manyTime, manyTime / fewTime);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    if (argc > 2)
        fileCount = QString::fromLocal8Bit(argv[2]).toInt();
    const QStringList parts = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','))
                                       : QStringList{"scan", "repair", "copy", "orphans"};
    QTemporaryDir dir(base + QStringLiteral("/bench_sync-XXXXXX"));
    if (!dir.isValid())
        return 1;
    SystemInfo::setHostName(QStringLiteral("bench"));
    if (parts.contains(QLatin1String("scan")) && !benchScansAndRepair(dir.path(), parts.contains(QLatin1String("repair"))))
        return 1;
    if (parts.contains(QLatin1String("copy")) && !benchFirstCopy(dir.path()))
        return 1;
    if (parts.contains(QLatin1String("orphans")) && !benchOrphans(dir.path()))
        return 1;
    return 0;
}
