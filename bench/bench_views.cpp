// The vault views, each figure as a ratio against a reference measured in the same run.
// 1. Showing a folder of 50,000 files: set the container (which sorts it), reset, and the first
//    paint of the detail view, against the engine's sortChildren plus one locked walk over the
//    children (each child read under its own lock). Target: at most 3 times.
// 2. Expanding a vault of 5,000 folders in the folder tree (read, sort, lay out and paint),
//    against one locked walk over its children. Target: at most 3 times.
// 3. The same expansion with 20,000 folders against 5,000. Target: at most 5 times.

#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "vektreeview.h"
#include "vekvault.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

double bestOf(int runs, const std::function<void()> &prepare, const std::function<void()> &run)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = qMin(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

// Every child fetched and read under its own lock, as a view reads its rows.
qint64 lockedWalk(VEKItemContainer *container)
{
    qint64 total = 0;
    const int count = container->getItemCount();
    for (int i = 0; i < count; ++i) {
        VEKItem *child = container->getItemAt(i);
        VEKItemTryLocker locker(child, false, VEKItem::LockTimeout);
        total += child->getName().size();
    }
    return total;
}

// The children in another order (newest first), so every run sorts the same work.
void scramble(VEKItemContainer *container)
{
    container->sortChildren(2, 1);
}

VEKVault *makeVault(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(path);
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(name, path, 1, VEKKey());
    vault->setLoaded(true);
    return vault;
}

// A figure whose work did not happen ends the benchmark.
void require(bool done, const char *what)
{
    if (!done) {
        std::fprintf(stderr, "benchmark step did not happen: %s\n", what);
        std::exit(1);
    }
}

double expandSeconds(VEKVault *vault, VEKTreeView &view)
{
    auto *tree = VEKFileSystemTreeModel::getInstance();
    QModelIndex row;
    const double seconds = bestOf(5, [&] {
        tree->refresh();
        view.viewport()->grab();
    }, [&] {
        for (int i = 0; i < tree->rowCount(); ++i) {
            if (VEKFileSystemTreeModel::containerFromIndex(tree->index(i, 0)) == vault)
                row = tree->index(i, 0);
        }
        view.expand(row);
        view.viewport()->grab();
    });
    require(view.visualRect(tree->index(0, 0, row)).isValid(), "folders laid out");
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));

    // 1. A folder of 50,000 files.
    VEKVault *files = makeVault(dir, QStringLiteral("Files"));
    VEKFolder *folder = files->addFolder(QStringLiteral("Big"));
    for (int i = 0; i < 50000; ++i) {
        VEKFile *file = folder->addFile_imp();
        file->setName_imp(QStringLiteral("Scan %1 of the archive.pdf").arg(i));
        file->setSize(1000 + i);
        file->setFileSize(1512 + i);
        file->setModified(base.addSecs(i));
    }
    auto *model = VEKFileSystemModel::getInstance(&app);
    VEKTreeView details;
    details.setModel(model);
    details.resize(900, 700);
    details.show();
    model->sort(0, Qt::AscendingOrder);

    const double reference = bestOf(5, [&] { scramble(folder); }, [&] {
        folder->sortChildren(0, 0);
        lockedWalk(folder);
    });
    const double shown = bestOf(5, [&] {
        scramble(folder);
        model->setContainer(VEKFileSystem::getInstance());
        details.viewport()->grab();
    }, [&] {
        model->setContainer(folder);
        details.viewport()->grab();
    });
    require(details.visualRect(model->index(0, 0)).isValid() && model->rowCount() == 50000, "rows laid out");
    std::printf("show 50,000 files: %.1f ms, reference (sort + locked walk) %.1f ms, ratio %.2f (target <= 3)\n",
                shown * 1e3, reference * 1e3, shown / reference);
    model->setContainer(VEKFileSystem::getInstance());

    // 2 and 3. Vaults of 5,000 and 20,000 folders in the folder tree.
    VEKVault *small = makeVault(dir, QStringLiteral("Small"));
    VEKVault *large = makeVault(dir, QStringLiteral("Large"));
    for (int i = 0; i < 20000; ++i) {
        const QString name = QStringLiteral("Project %1").arg((i * 7919) % 20000);
        if (i < 5000)
            small->addFolder(name);
        large->addFolder(name);
    }
    VEKTreeView dirView;
    dirView.setObjectName(QStringLiteral("dirView"));
    dirView.setModel(VEKFileSystemTreeModel::getInstance(&app));
    dirView.resize(300, 700);
    dirView.show();

    const double walk5k = bestOf(5, [] {}, [&] { lockedWalk(small); });
    const double expand5k = expandSeconds(small, dirView);
    const double expand20k = expandSeconds(large, dirView);
    std::printf("expand 5,000 folders: %.1f ms, reference (locked walk) %.1f ms, ratio %.2f (target <= 3)\n",
                expand5k * 1e3, walk5k * 1e3, expand5k / walk5k);
    std::printf("expand 20,000 folders: %.1f ms, ratio to 5,000 %.2f (target <= 5)\n", expand20k * 1e3,
                expand20k / expand5k);

    VEKFileSystemTreeModel::getInstance()->refresh();
    VEKFileSystem *root = VEKFileSystem::getInstance();
    while (root->getItemCount() > 0)
        root->detachChild_imp(root->getItemAt(0));
    return 0;
}
