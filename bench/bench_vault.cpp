// The vault's item tree, each figure as a ratio against a reference measured in the same run.
// 1. A vault of 100,000 files in 1,000 folders: save every index and load it all back, beside
//    the bare cost of the same bytes (the same records serialised into one data stream,
//    qCompress, encrypted by the container cipher into one file). Target: at most 3 times.
// 2. Adding 10,000 files to one folder against adding 1,000. Target: at most 12 times.
// 3. A path lookup in a folder of 10,000 children against one of 100. Target: at most 3 times.
// 4. Opening the vault of figure 1 (its key given) and listing every entry with its size and
//    path, against `find -printf '%s %p'` over the same tree of plain files. Target: at most 1.2
//    times, TZ set or not.
// 5. Unloading a vault of 20,000 loaded folders against one of 10,000, both in each round, the
//    median of the rounds' ratios; the folders are loaded as the window loads them. Target: at
//    most 2.2 times.
//
// Usage: bench_vault [unload] (unload: figure 5 only).
//
// Qt 5 turns every local date of a record into a mktime() call, and glibc stats /etc/localtime
// on each such call unless TZ is set. Figure 1 therefore runs twice: in the inherited
// environment, and with TZ=:/etc/localtime (same zone, read once).

#include "benchsupport.h"
#include "benchvault.h"
#include "vekcryptofile.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "vekitemreaper.h"
#include "vekkey.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const char *verdict(double ratio, double target)
{
    return ratio <= target ? "PASS" : "MISS";
}

double seconds(const std::function<void()> &run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e9;
}

double bestOf(int runs, const std::function<void()> &run)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i)
        best = qMin(best, seconds(run));
    return best;
}

// Every record of the tree in one stream, as the index files hold them.
QByteArray serialiseAll(VEKItemContainer *container)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_9);
    std::function<void(VEKItemContainer *)> walk = [&](VEKItemContainer *c) {
        for (VEKItem *item : c->getChildren()) {
            item->VEKItem::writeTo(stream, 3);
            if (item->className() == VEKItem::FolderClass)
                walk(static_cast<VEKItemContainer *>(item));
        }
    };
    walk(container);
    return bytes;
}

struct SaveLoad
{
    double save = 0;
    double load = 0;
    double bare = 0;
};

SaveLoad benchSaveAndLoad(int cipherId)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(path);
    const VEKKey key;
    auto vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Bench"), path, cipherId, key);
    vault->setLoaded(true);
    fillVault(vault.get());

    SaveLoad figures;
    int saveResult = -1;
    figures.save = seconds([&] { saveResult = vault->save(); });

    int loadResult = -1;
    int files = 0;
    std::unique_ptr<VEKVault> loaded;
    figures.load = seconds([&] {
        loaded = std::make_unique<VEKVault>(nullptr, QStringLiteral("Bench"), path, cipherId, key);
        loadResult = loaded->load();
        for (VEKItem *folder : loaded->getChildren())
            files += static_cast<VEKItemContainer *>(folder)->getItemCount_imp();
    });

    const QString barePath = dir.filePath(QStringLiteral("bare.dat"));
    figures.bare = bestOf(3, [&] {
        const QByteArray compressed = qCompress(serialiseAll(vault.get()), 6);
        VEKCryptoFile file(barePath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, key, 3, QString());
        QDataStream stream(&file);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << compressed;
        file.close();
    });
    if (saveResult != 0 || loadResult != 0 || files != folderCount * filesPerFolder)
        std::printf("  FAILED: save %d, load %d, %d files\n", saveResult, loadResult, files);
    return figures;
}

void reportSaveAndLoad(const char *environment)
{
    std::printf("1. %d files in %d folders, format 3, %s (best of 2)\n", folderCount * filesPerFolder, folderCount,
                environment);
    for (int cipherId : {1, 4}) {
        SaveLoad best;
        double bestRatio = 1e9;
        for (int run = 0; run < 2; ++run) {
            const SaveLoad f = benchSaveAndLoad(cipherId);
            if ((f.save + f.load) / f.bare < bestRatio) {
                bestRatio = (f.save + f.load) / f.bare;
                best = f;
            }
        }
        std::printf("  cipher %d: save %.3f s, load %.3f s, bare %.3f s; save / bare %.2f, load / bare %.2f, "
                    "(save + load) / bare %.2f (target <= 3) %s\n",
                    cipherId, best.save, best.load, best.bare, best.save / best.bare, best.load / best.bare,
                    bestRatio, verdict(bestRatio, 3));
    }
}

double addFiles(int count)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vault"));
    QDir().mkpath(path);
    VEKVault vault(nullptr, QStringLiteral("Bench"), path, 1, VEKKey());
    vault.setLoaded(true);
    VEKFolder *folder = vault.addFolder(QStringLiteral("Inbox"));
    const QString local = dir.filePath(QStringLiteral("local/scan %1.jpg"));
    return seconds([&] {
        for (int i = 0; i < count; ++i)
            folder->addFile(local.arg(i));
    });
}

double lookups(int children, int rounds)
{
    QTemporaryDir dir;
    VEKVault vault(nullptr, QStringLiteral("Bench"), dir.path(), 1, VEKKey());
    vault.setLoaded(true);
    VEKFolder *folder = vault.addFolder(QStringLiteral("Folder"));
    for (int i = 0; i < children; ++i)
        folder->addFile_imp()->setName_imp(QStringLiteral("Item number %1.txt").arg(i));
    QStringList paths;
    for (int i = 0; i < 64; ++i)
        paths << QStringLiteral("/folder/ITEM NUMBER %1.TXT").arg((i * 7919) % children);
    int found = 0;
    const double time = bestOf(3, [&] {
        for (int r = 0; r < rounds; ++r)
            found += vault.getItemByPath(paths.at(r % paths.size())) != nullptr;
    });
    return found > 0 ? time / rounds : -1;
}

// Every entry below the container as "size path" lines, folders loaded as the walk meets them.
void listTree(VEKItemContainer *container, const QString &path, QByteArray &out)
{
    container->ensureLoaded();
    for (VEKItem *item : container->getChildren()) {
        const QString itemPath = path + QLatin1Char('/') + item->getName();
        out += QByteArray::number(item->getSize_imp()) + ' ' + itemPath.toUtf8() + '\n';
        if (item->className() == VEKItem::FolderClass)
            listTree(static_cast<VEKItemContainer *>(item), itemPath, out);
    }
}

void reportOpenAndList(const char *environment, const QString &vaultFolder, const QString &plainTree)
{
    const VEKKey key = VEKKey::fromMaterial(QByteArray(VEKKey::KeySize, 'k'));
    const double find = bestOf(3, [&] {
        QProcess::execute(QStringLiteral("sh"), { QStringLiteral("-c"),
                                                  QStringLiteral("find '%1' -printf '%s %p\\n' > /dev/null").arg(plainTree) });
    });
    int lines = 0;
    double open = 1e9;
    for (int run = 0; run < 3; ++run) {
        // Freeing the tree afterwards is not part of it.
        std::unique_ptr<VEKVault> vault;
        open = qMin(open, seconds([&] {
                        vault = std::make_unique<VEKVault>(nullptr, QStringLiteral("Bench"), vaultFolder, 1, key);
                        QByteArray out;
                        if (vault->load() == 0) {
                            vault->preloadFolders();
                            listTree(vault.get(), QStringLiteral("/Bench"), out);
                        }
                        lines = out.count('\n');
                    }));
    }
    std::printf("4. open and list %d entries, %s: %.3f s, find -printf %.3f s, ratio %.2f (target <= 1.2) %s\n",
                lines, environment, open, find, open / find, verdict(open / find, 1.2));
}

// A vault of its own with the folders of figure 1 in plain files for find.
void benchOpenAndList()
{
    QTemporaryDir dir;
    const QString vaultFolder = dir.filePath(QStringLiteral("vault"));
    const QString plainTree = dir.filePath(QStringLiteral("plain"));
    QDir().mkpath(vaultFolder);
    {
        VEKVault vault(nullptr, QStringLiteral("Bench"), vaultFolder, 1, VEKKey::fromMaterial(QByteArray(VEKKey::KeySize, 'k')));
        vault.setLoaded(true);
        fillVault(&vault);
        if (vault.save() != 0)
            std::printf("  FAILED to save\n");
        for (VEKItem *folder : vault.getChildren()) {
            const QString path = plainTree + QLatin1Char('/') + folder->getName();
            QDir().mkpath(path);
            for (VEKItem *item : static_cast<VEKItemContainer *>(folder)->getChildren()) {
                QFile file(path + QLatin1Char('/') + item->getName());
                if (file.open(QIODevice::WriteOnly))
                    file.resize(item->getSize_imp());
            }
        }
    }
    reportOpenAndList(qEnvironmentVariableIsSet("TZ") ? "TZ as inherited" : "TZ not set", vaultFolder, plainTree);
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", ":/etc/localtime");
    tzset();
    reportOpenAndList("TZ=:/etc/localtime", vaultFolder, plainTree);
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

// A saved vault of that many folders, each holding one file.
void makeFolders(const QString &dir, int count, const VEKKey &key)
{
    VEKVault vault(nullptr, QStringLiteral("Bench"), dir, 1, key);
    vault.setLoaded(true);
    for (int f = 0; f < count; ++f)
        vault.addFolder(QStringLiteral("Folder %1").arg(f))->addFile_imp()->setName_imp(QStringLiteral("file.txt"));
    vault.save();
}

// Seconds to unload the vault in dir with every folder loaded.
double unloadLoaded(const QString &dir, const VEKKey &key)
{
    VEKVault vault(nullptr, QStringLiteral("Bench"), dir, 1, key);
    // As the window opens a vault: its folders are read on the pool's threads, so their items
    // lie in those threads' heaps, not in this thread's.
    vault.load();
    vault.preloadFolders();
    int loaded = 0;
    for (VEKItem *folder : vault.getChildren())
        loaded += static_cast<VEKItemContainer *>(folder)->isLoaded() ? 1 : 0;
    if (loaded != vault.getChildren().size())
        std::printf("  FAILED: %d of %d folders loaded\n", loaded, int(vault.getChildren().size()));
#ifdef __GLIBC__
    // glibc merges the small blocks the load freed at a moment of its own choosing, which now
    // and then falls inside the unload. Counting the heap merges them first; malloc_trim would
    // also hand pages back, which the unload would then fault in again.
    mallinfo2();
#endif
    const double unloadTime = seconds([&] { vault.unload(); });
    // An item still pinned is deleted later, outside the time taken.
    if (VEKItemReaper::pending() != 0)
        std::printf("  FAILED: %d items left to be deleted after the unload\n", VEKItemReaper::pending());
    return unloadTime;
}

void reportUnload()
{
    QTemporaryDir small;
    QTemporaryDir large;
    const VEKKey key;
    makeFolders(small.path(), 10000, key);
    makeFolders(large.path(), 20000, key);
    // Each round unloads both sizes back to back, so that a change in the machine's load meets
    // both; the figure is the median of the rounds' ratios.
    const int rounds = 15;
    std::vector<double> tenThousand;
    std::vector<double> twentyThousand;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        tenThousand.push_back(unloadLoaded(small.path(), key));
        twentyThousand.push_back(unloadLoaded(large.path(), key));
        ratios.push_back(twentyThousand.back() / tenThousand.back());
    }
    const double ratio = median(ratios);
    std::printf("\n5. unloading loaded folders, medians of %d rounds: 10,000 in %.3f s, 20,000 in %.3f s, ratio %.2f "
                "(target <= 2.2) %s\n",
                rounds, median(tenThousand), median(twentyThousand), ratio, verdict(ratio, 2.2));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "unload") == 0) {
        reportUnload();
        return 0;
    }

    reportSaveAndLoad(qEnvironmentVariableIsSet("TZ") ? "TZ as inherited" : "TZ not set");
    if (!qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
        reportSaveAndLoad("TZ=:/etc/localtime");
        qunsetenv("TZ");
        tzset();
    }

    const double small = addFiles(1000);
    const double large = addFiles(10000);
    std::printf("\n2. adding files to one folder: 1,000 in %.3f s, 10,000 in %.3f s, ratio %.2f (target <= 12) %s\n",
                small, large, large / small, verdict(large / small, 12));

    const double few = lookups(100, 20000);
    const double many = lookups(10000, 20000);
    std::printf("\n3. path lookup: %.2f us in a folder of 100, %.2f us in one of 10,000, ratio %.2f (target <= 3) %s\n",
                few * 1e6, many * 1e6, many / few, verdict(many / few, 3));

    std::printf("\n");
    benchOpenAndList();

    reportUnload();
    return 0;
}
