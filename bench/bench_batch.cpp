// The crypto worker's batches against plain copies of the same files, in one run, on one disk.
// 1. Import of files of 1 to 4 KiB in 1,000 folders, with the folders made and the vault saved,
//    against `cp -r` of the tree plus one `sync`. Target: at most 1.2 times.
// 2. Extract of the same tree into a new folder against the same copy. Target: at most 1.2 times.
//    Both with 10,000 and 100,000 files (the fixed costs and the growth), and 300,000 when
//    BENCH_BATCH_LARGE=1 is set.
// 3. One file of 1 GiB, imported and extracted, against a copy in 4 MiB blocks with an fsync
//    (dd bs=4M plus sync). Target: at most 1.0 times each.
// Usage: bench_batch [folder [files [MiB]]] (defaults: the current folder, the counts above,
// 1024); a count given runs that count only.
// With BENCH_BATCH_EXTRACT=1 only figure 2 runs: the tree is imported once, then extracted and
// copied by turns, and the middle of three runs of each side is compared (10,000 files unless a
// count is given).

#include "localtree.h"
#include "systeminfo.h"
#include "vekcryptothread.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "veksettings.h"
#include "vekvault.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

int fileCount = 0;
const int folderCount = 1000;
const double smallTarget = 1.2;
const double bigTarget = 1.0;
qint64 bigSize = qint64(1024) << 20;

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// Dirty pages of an earlier step must not be paid by the next one.
void settleDisk()
{
    run(QStringLiteral("sync"), {});
}

bool makeTree(const QString &root)
{
    QRandomGenerator random(5);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (int f = 0; f < folderCount; ++f) {
        const QString folder = root + QStringLiteral("/folder%1").arg(f, 4, 10, QLatin1Char('0'));
        if (!QDir().mkpath(folder))
            return false;
        for (int i = 0; i < fileCount / folderCount; ++i) {
            for (int b = 0; b < bytes.size(); b += 4)
                *reinterpret_cast<quint32 *>(bytes.data() + b) = random.generate();
            QFile file(folder + QStringLiteral("/file%1.txt").arg(i, 3, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes.constData(), 1024 + random.bounded(3073)) < 0)
                return false;
        }
    }
    settleDisk();
    return true;
}

// A vault in the root, as after an unlock.
VEKVault *addVault(const QString &folder)
{
    QDir().mkpath(folder);
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Bench"), folder, 1, VEKKey());
    vault->setLoaded(true);
    return vault->save() == 0 ? vault : nullptr;
}

void dropVault(VEKVault *vault)
{
    VEKFileSystem::getInstance()->detachChild_imp(vault);
}

bool runBatch(int mode, const QList<VEKCryptoThread::Job> &jobs, const QStringList &targets)
{
    VEKCryptoThread worker;
    worker.setMode(mode);
    worker.setReplace(false);
    worker.setJobs(jobs, targets);
    worker.start();
    worker.wait();
    if (worker.result() != 0)
        std::fprintf(stderr, "batch result %d\n", worker.result());
    return worker.result() == 0;
}

double listingTime = 0;
double foldersTime = 0;

// The tree listed as the window lists what is added, its folders made, then every file in one
// batch (the batch saves the vault).
bool importTree(const QString &tree, VEKVault *vault)
{
    QElapsedTimer listing;
    listing.start();
    QStringList given;
    for (const QString &name : QDir(tree).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        given << tree + QLatin1Char('/') + name;
    const LocalTree::Listing listed = LocalTree::list(given, QString());
    QList<VEKCryptoThread::Job> jobs;
    QStringList targets;
    for (const DirTreeEntry &entry : listed.entries) {
        if (entry.isFolder) {
            vault->addFolder(entry.targetPath.mid(1));
            continue;
        }
        jobs.append({ entry.sourcePath, QString(), false, entry.size });
        targets << QStringLiteral("Bench") + entry.targetPath.left(entry.targetPath.lastIndexOf(QLatin1Char('/')));
    }
    listingTime = listing.nsecsElapsed() / 1e9;
    return runBatch(VEKCryptoThread::Encrypt, jobs, targets);
}

bool extractTree(VEKVault *vault, const QString &target)
{
    QElapsedTimer listing;
    listing.start();
    QList<VEKCryptoThread::Job> jobs;
    for (VEKItem *folder : vault->getChildren()) {
        const QString local = target + QLatin1Char('/') + folder->getName();
        if (!QDir().mkpath(local))
            return false;
        auto *container = static_cast<VEKItemContainer *>(folder);
        container->ensureLoaded();
        for (VEKItem *item : container->getChildren())
            jobs.append({ local + QLatin1Char('/') + item->getName(), item->getPath(), false, 0 });
    }
    foldersTime = listing.nsecsElapsed() / 1e9;
    return runBatch(VEKCryptoThread::Decrypt, jobs, {});
}

const char *verdict(double ratio, double target)
{
    return ratio <= target ? "PASS" : "MISS";
}

// A folder of the bench's own in base, with the tree of count files made in it; none when
// that failed.
std::unique_ptr<QTemporaryDir> treeFolder(const QString &base, int count)
{
    fileCount = count;
    auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/bench_batch-XXXXXX"));
    if (!dir->isValid()) {
        std::fprintf(stderr, "cannot create a folder in %s\n", qPrintable(base));
        return nullptr;
    }
    return makeTree(dir->filePath(QStringLiteral("tree"))) ? std::move(dir) : nullptr;
}

// Figures 1 and 2 for one count of files, in a folder of their own that goes afterwards.
bool benchSmallFiles(const QString &base, int count)
{
    const std::unique_ptr<QTemporaryDir> folder = treeFolder(base, count);
    if (!folder)
        return false;
    QTemporaryDir &dir = *folder;
    const QString tree = dir.filePath(QStringLiteral("tree"));

    // Nothing is removed until the end: freeing many files makes the disk busy for a while
    // (discards), which the next step would pay. Each step starts with the disk synced, and the
    // order of the two sides changes between rounds. The best of three runs of each side.
    double copy = 1e9, import = 1e9, extract = 1e9, listed = 1e9, made = 1e9;
    for (int round = 0; round < 3; ++round) {
        const auto copySide = [&] {
            settleDisk();
            const QString copied = dir.filePath(QStringLiteral("copy%1").arg(round));
            copy = qMin(copy, seconds([&] {
                            return run(QStringLiteral("cp"), { QStringLiteral("-r"), tree, copied })
                                && run(QStringLiteral("sync"), {});
                        }));
        };
        if (round != 1)
            copySide();
        settleDisk();
        VEKVault *vault = nullptr;
        import = qMin(import, seconds([&] {
                          vault = addVault(dir.filePath(QStringLiteral("vault%1").arg(round)));
                          return vault && importTree(tree, vault);
                      }));
        listed = qMin(listed, listingTime);
        settleDisk();
        extract = qMin(extract, seconds([&] { return extractTree(vault, dir.filePath(QStringLiteral("out%1").arg(round))); }));
        made = qMin(made, foldersTime);
        dropVault(vault);
        if (round == 1)
            copySide();
    }
    std::printf("%d files of 1 to 4 KiB in %d folders, best of 3\n", fileCount, folderCount);
    std::printf("  cp -r + sync:           %7.3f s\n", copy);
    std::printf("1. batch import + save:   %7.3f s  ratio %.2f (target <= %.1f) %s; listing the tree and making\n"
                "   the folders took %.3f s of it\n",
                import, import / copy, smallTarget, verdict(import / copy, smallTarget), listed);
    std::printf("2. batch extract:         %7.3f s  ratio %.2f (target <= %.1f) %s; making the local folders\n"
                "   and listing the items took %.3f s of it\n",
                extract, extract / copy, smallTarget, verdict(extract / copy, smallTarget), made);
    std::fflush(stdout);
    return true;
}

// Figure 2 alone: three extracts of one vault and three copies of its tree, by turns.
bool benchExtract(const QString &base, int count)
{
    const std::unique_ptr<QTemporaryDir> folder = treeFolder(base, count);
    if (!folder)
        return false;
    QTemporaryDir &dir = *folder;
    const QString tree = dir.filePath(QStringLiteral("tree"));
    VEKVault *vault = nullptr;
    if (!(vault = addVault(dir.filePath(QStringLiteral("vault")))) || !importTree(tree, vault))
        return false;
    std::vector<double> copies, extracts;
    for (int round = 0; round < 3; ++round) {
        const auto copySide = [&] {
            settleDisk();
            const QString copied = dir.filePath(QStringLiteral("copy%1").arg(round));
            copies.push_back(seconds([&] {
                return run(QStringLiteral("cp"), { QStringLiteral("-r"), tree, copied }) && run(QStringLiteral("sync"), {});
            }));
        };
        if (round != 1)
            copySide();
        settleDisk();
        extracts.push_back(seconds([&] { return extractTree(vault, dir.filePath(QStringLiteral("out%1").arg(round))); }));
        if (round == 1)
            copySide();
    }
    dropVault(vault);
    const double copy = median(copies);
    const double extract = median(extracts);
    std::printf("%d files of 1 to 4 KiB in %d folders, middle of 3 runs by turns\n", fileCount, folderCount);
    std::printf("  cp -r + sync:     %7.3f s  (%.3f %.3f %.3f)\n", copy, copies[0], copies[1], copies[2]);
    std::printf("2. batch extract:   %7.3f s  (%.3f %.3f %.3f) ratio %.2f (target <= %.1f) %s\n", extract,
                extracts[0], extracts[1], extracts[2], extract / copy, smallTarget, verdict(extract / copy, smallTarget));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // As in the program: the limit of open files raised, and its settings object sizes Qt's
    // global thread pool.
    SystemInfo::raiseOpenFileLimit();
    QCoreApplication app(argc, argv);
    VEKSettings::getInstance();
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QList<int> counts = { 10000, 100000 };
    if (qEnvironmentVariableIntValue("BENCH_BATCH_LARGE") == 1)
        counts << 300000;
    if (argc > 2)
        counts = { std::atoi(argv[2]) };
    if (argc > 3)
        bigSize = std::atoll(argv[3]) << 20;
    std::printf("folder %s\n", qPrintable(base));
    if (qEnvironmentVariableIntValue("BENCH_BATCH_EXTRACT") == 1)
        return benchExtract(base, argc > 2 ? std::atoi(argv[2]) : 10000) ? 0 : 1;
    for (int count : counts) {
        if (!benchSmallFiles(base, count))
            return 1;
    }
    QTemporaryDir dir(base + QStringLiteral("/bench_batch-XXXXXX"));
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a folder in %s\n", qPrintable(base));
        return 1;
    }

    // 3. One large file.
    const QString big = dir.filePath(QStringLiteral("big.bin"));
    if (!writeRandomFile(big, bigSize, false))
        return 1;
    double plain = 1e9, bigImport = 1e9, bigExtract = 1e9;
    for (int round = 0; round < 3; ++round) {
        const auto copySide = [&] {
            settleDisk();
            plain = qMin(plain, seconds([&] { return plainCopy(big, dir.filePath(QStringLiteral("big.copy%1").arg(round)), true, 4 << 20); }));
        };
        if (round != 1)
            copySide();
        settleDisk();
        VEKVault *vault = addVault(dir.filePath(QStringLiteral("bigvault%1").arg(round)));
        if (!vault)
            return 1;
        bigImport = qMin(bigImport, seconds([&] {
                             return runBatch(VEKCryptoThread::Encrypt, { { big, QString(), false, bigSize } },
                                             { QStringLiteral("Bench") });
                         }));
        settleDisk();
        const QString out = dir.filePath(QStringLiteral("big.out%1").arg(round));
        bigExtract = qMin(bigExtract, seconds([&] {
                              return runBatch(VEKCryptoThread::Decrypt,
                                              { { out, QStringLiteral("Bench/big.bin"), false, 0 } }, {});
                          }));
        dropVault(vault);
        if (round == 1)
            copySide();
    }
    std::printf("%lld MiB in one file, best of 3\n", bigSize >> 20);
    std::printf("  copy in 4 MiB blocks + fsync: %7.3f s\n", plain);
    std::printf("3. import:                      %7.3f s  ratio %.2f (target <= %.1f) %s\n", bigImport,
                bigImport / plain, bigTarget, verdict(bigImport / plain, bigTarget));
    std::printf("   extract:                     %7.3f s  ratio %.2f (target <= %.1f) %s\n", bigExtract,
                bigExtract / plain, bigTarget, verdict(bigExtract / plain, bigTarget));
    return 0;
}
