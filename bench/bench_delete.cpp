// Deleting from a large folder, as a ratio between two folder sizes measured in the same run:
// every second file of a folder of 50,000 against every second one of a folder of 25,000,
// removed in one delete and followed by the save that writes the folder's index. A delete
// that costs the folder's size once gives a ratio near 2; one that walks the folder per item
// removed, near 4. Target: at most 2.5.

#include "vekfile.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

struct Figures
{
    double remove = 1e9;
    double save = 1e9;
};

// Best of three: the removal of every second file of a folder of that many, and its save.
Figures deleteHalf(int count)
{
    Figures best;
    for (int run = 0; run < 3; ++run) {
        QTemporaryDir dir;
        VEKVault vault(nullptr, QStringLiteral("Bench"), dir.path(), 1, VEKKey());
        vault.setLoaded(true);
        VEKFolder *folder = vault.addFolder(QStringLiteral("Folder"));
        QStringList doomed;
        for (int i = 0; i < count; ++i) {
            VEKFile *file = folder->addFile_imp();
            file->setName_imp(QStringLiteral("Document %1.pdf").arg(i));
            file->setSize(1000 + i);
            file->setFileSize(1512 + i);
            if (i % 2 == 0)
                doomed << file->getName();
        }
        if (vault.save() != 0) {
            std::fprintf(stderr, "the first save failed\n");
            std::exit(1);
        }
        QElapsedTimer timer;
        timer.start();
        const int removed = folder->removeItems(doomed);
        const double remove = timer.nsecsElapsed() / 1e9;
        timer.restart();
        const int saved = vault.save();
        const double save = timer.nsecsElapsed() / 1e9;
        if (removed != doomed.size() || saved != 0 || folder->getItemCount() != count - removed) {
            std::fprintf(stderr, "the delete failed: %d of %d removed, save %d\n", removed, int(doomed.size()), saved);
            std::exit(1);
        }
        best.remove = qMin(best.remove, remove);
        best.save = qMin(best.save, save);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Figures small = deleteHalf(25000);
    const Figures large = deleteHalf(50000);
    std::printf("deleting every second file: of 25,000 in %.3f s (save %.3f s), of 50,000 in %.3f s (save %.3f s)\n",
                small.remove, small.save, large.remove, large.save);
    std::printf("ratio of the deletes %.2f, of delete and save %.2f (target <= 2.5)\n", large.remove / small.remove,
                (large.remove + large.save) / (small.remove + small.save));
    return 0;
}
