// Decrypting vault items for the file manager (the copies a drag or a paste hands over)
// against the engine's own decrypt of the same files in a plain loop:
//   one file of 1 GiB: at least 0.8 of VEKFile::decrypt's speed;
//   10,000 files of 10 KiB in 100 folders: at most 1.5 times the plain loop's time.
// Each side runs twice, alternately; the faster run of each counts.
// Usage: bench_transfer [folder [MiB]] (defaults: the current folder, 1024).

#include "coledata.h"
#include "fileutils.h"
#include "transferfolder.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekvault.h"

#include "benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

bool writeFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 131 + 7);
    for (qint64 left = size; left > 0; left -= block.size()) {
        const qint64 n = qMin<qint64>(left, block.size());
        if (file.write(block.constData(), n) != n)
            return false;
    }
    return true;
}

VEKFile *store(VEKItemContainer *folder, const QString &local, const QString &name)
{
    VEKFile *file = folder->addFile(local);
    file->setName(name);
    file->encrypt(local);
    return file;
}

// The engine's decrypt of every file below the items, folders made alike.
bool plainLoop(VEKItemContainer *container, const QString &target)
{
    if (!QDir().mkdir(target))
        return false;
    for (VEKItem *child : container->getChildren()) {
        const QString path = target + QLatin1Char('/') + child->getName();
        if (child->className() == VEKItem::FileClass)
            static_cast<VEKFile *>(child)->decrypt(path);
        else if (!plainLoop(static_cast<VEKItemContainer *>(child), path))
            return false;
    }
    return true;
}

// The transfer as a drag or a paste makes it, worker and event loop included; its folder
// stays until the clean-up, which a lock does and which is not timed.
bool transfer(const QList<VEKItem *> &items)
{
    COLEData data(false);
    if (!data.setItems(items))
        return false;
    data.setMode(COLEData::CopyMode);
    return data.urls().size() == items.size();
}

void compare(const char *what, const std::function<bool()> &reference, const std::function<bool()> &measured,
             const std::function<void()> &clear, bool asSpeed, double target)
{
    double best[2] = { 1e300, 1e300 };
    for (int round = 0; round < 2; ++round) {
        best[0] = qMin(best[0], seconds(reference));
        clear();
        best[1] = qMin(best[1], seconds(measured));
        clear();
    }
    if (asSpeed) {
        const double ratio = best[0] / best[1];
        std::printf("%s: decrypt %.3f s, for the file manager %.3f s; speed ratio %.2f (target >= %.2f) %s\n", what,
                    best[0], best[1], ratio, target, ratio >= target ? "met" : "MISSED");
    } else {
        const double ratio = best[1] / best[0];
        std::printf("%s: plain loop %.3f s, for the file manager %.3f s; time ratio %.2f (target <= %.2f) %s\n",
                    what, best[0], best[1], ratio, target, ratio <= target ? "met" : "MISSED");
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const qint64 bigSize = (argc > 2 ? std::atoll(argv[2]) : 1024) * 1024 * 1024;
    QTemporaryDir dir(base + QStringLiteral("/bench_transfer-XXXXXX"));
    if (!dir.isValid() || !QDir(dir.path()).mkpath("vault") || !QDir(dir.path()).mkpath("out")
        || !Hollin::FileUtils::setTempPath(dir.filePath("private"))) {
        std::fprintf(stderr, "cannot create folders in %s\n", qPrintable(base));
        return 1;
    }
    VEKVault *vault = VEKFileSystem::getInstance()->addVault("Bench", dir.filePath("vault"), 1, VEKKey());
    vault->setLoaded(true);
    vault->setLocationType(VEKVault::LocalDisk);

    const QString out = dir.filePath("out/copy");
    auto clearOut = [&]() {
        COLEData::endTransfers();
        if (QFileInfo(out).isDir())
            Hollin::FileUtils::removeDir(out, false);
        else
            QFile::remove(out);
    };

    // One large file.
    const QString big = dir.filePath("big.bin");
    if (!writeFile(big, bigSize))
        return 1;
    VEKFile *bigFile = store(vault, big, "big.bin");
    QFile::remove(big);
    compare(
        "one file of 1 GiB", [&]() { bigFile->decrypt(out); return true; },
        [&]() { return transfer({ bigFile }); }, clearOut, true, 0.8);
    vault->removeItem("big.bin");

    // Many small files in folders.
    const QString small = dir.filePath("small.bin");
    if (!writeFile(small, 10 * 1024))
        return 1;
    VEKFolder *top = vault->addFolder("Many");
    QList<VEKItem *> folders;
    for (int f = 0; f < 100; ++f) {
        VEKFolder *folder = top->addFolder(QStringLiteral("folder%1").arg(f));
        for (int i = 0; i < 100; ++i)
            store(folder, small, QStringLiteral("file%1.bin").arg(i));
        folders << folder;
    }
    compare(
        "10,000 files of 10 KiB in 100 folders", [&]() { return plainLoop(top, out); },
        [&]() { return transfer(folders); }, clearOut, false, 1.5);

    VEKFileSystem::getInstance()->detachChild_imp(vault);
    return 0;
}
