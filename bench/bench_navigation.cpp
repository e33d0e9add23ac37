// Committing a change in a vault of 100,000 items (1,000 folders of 100 files) from the main
// window: the GUI thread must never stop for more than 100 ms, measured as the largest gap
// between the ticks of a 10 ms timer on it while the commit, the showing of the folder and
// the search-index rebuild that follows run. Two changes: one file added to one folder, and
// every folder changed at once (a save of the whole tree). Each commit's duration is printed
// against the engine's save of the same change alone, measured in the same run.
#include "windowbench.h"
#include "navigationaccess.h"
#include "vaultwindow.h"
#include "vekfilesystemmodel.h"
#include "veklogger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The rebuild of the search index runs on after the commit.
GuiGaps measure(MainWindow &window, const std::function<void()> &step)
{
    return measureGuiGaps(step, [&window] { return NavigationTestAccess::searchRebuildIdle(window); });
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VEKLogger::setMinimumLevel(VEKLogger::Error);

    VaultWindow fixture;
    require(fixture.start(), "window");
    MainWindow &window = *fixture.window;
    VEKVault *vault = addRootVault(fixture.drive.root(), QStringLiteral("Big"));
    require(vault, "vault");
    QList<VEKFolder *> folders;
    for (int f = 0; f < 1000; ++f) {
        VEKFolder *folder = vault->addFolder(QStringLiteral("Folder %1").arg(f, 4, 10, QLatin1Char('0')));
        for (int i = 0; i < 99; ++i)
            folder->addFile()->setName(QStringLiteral("document number %1 of folder %2.txt").arg(i).arg(f));
        folders << folder;
    }
    require(vault->save() == 0, "first save");
    window.resize(900, 580);
    window.show();
    window.showContainer(folders.first());
    QCoreApplication::processEvents();

    // References: the engine's own save of each change, on this thread, nothing else running.
    folders.at(1)->addFile()->setName(QStringLiteral("reference.txt"));
    const double saveOne = millisecondsOf([&] { require(vault->save() == 0, "reference save"); });
    for (VEKFolder *folder : folders)
        folder->setChanged();
    const double saveAll = millisecondsOf([&] { require(vault->save() == 0, "reference save of all"); });

    const GuiGaps one = measure(window, [&] {
        folders.first()->addFile()->setName(QStringLiteral("added.txt"));
        window.commitContainerChange(folders.first());
        window.showContainer(folders.first());
        window.selectCurrentDirViewItem();
    });
    require(!vault->isSaveNeeded(), "commit saved the change");
    require(VEKFileSystemModel::getInstance()->rowCount() == 100, "folder shown");

    const GuiGaps all = measure(window, [&] {
        for (VEKFolder *folder : folders)
            folder->setChanged();
        window.commitContainerChange(folders.first());
        window.showContainer(folders.first());
        window.selectCurrentDirViewItem();
    });
    require(!vault->isSaveNeeded(), "commit saved every folder");

    std::printf("vault of %d items in %d folders\n", 1000 * 99 + 1000, 1000);
    std::printf("one folder changed: commit + show %.1f ms, engine save alone %.1f ms (ratio %.2f); "
                "largest GUI gap %.1f ms (target <= 100)\n",
                one.duration, saveOne, one.duration / saveOne, one.largest);
    std::printf("every folder changed: commit + show %.1f ms, engine save alone %.1f ms (ratio %.2f); "
                "largest GUI gap %.1f ms (target <= 100)\n",
                all.duration, saveAll, all.duration / saveAll, all.largest);
    return 0;
}
