// Cut and paste inside a vault through the main window's commands: 10,000 files from one folder
// into another against 1,000 (target: at most 12 times; the index is not saved whole per item).
// Moving inside a vault touches no data file, so the items are made by the engine without any.
#include "coledata.h"
#include "vaultviews.h"
#include "vaultwindow.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "windowbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include <cstdio>

namespace {

QStringList fillFolder(VEKVault *vault, const QString &name, int count)
{
    VEKFolder *folder = vault->addFolder(name);
    require(folder != nullptr, "source folder");
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("document %1.txt").arg(i, 5, 10, QLatin1Char('0'));
        folder->addFile()->setName(names.last());
    }
    require(vault->addFolder(name + QStringLiteral(" target")) != nullptr, "target folder");
    return names;
}

// Cuts every item of the source folder and pastes them into its target folder; the paste's time.
double cutAndPaste(MainWindow &window, VEKVault *vault, const QString &name, const QStringList &names)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    const auto folder = [&](const QString &path) {
        return qobject_cast<VEKItemContainer *>(root->findContainer(vault->getName() + QLatin1Char('/') + path));
    };
    require(selectVaultItems(window, folder(name), names), "selection");
    window.findChild<QAction *>(QStringLiteral("actionCutItem"))->trigger();
    require(COLEData::fromClipboard() != nullptr, "cut");
    window.showContainer(folder(name + QStringLiteral(" target")));
    QAction *paste = window.findChild<QAction *>(QStringLiteral("actionPasteItem"));
    require(paste->isEnabled(), "paste offered");
    const double ms = millisecondsOf([&] { paste->trigger(); });
    require(folder(name)->getItemCount() == 0 && folder(name + QStringLiteral(" target"))->getItemCount() == names.size(),
            "all moved");
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VEKLogger::setMinimumLevel(VEKLogger::Error);
    VEKMessageBox::setAnswersRequired(true);

    VaultWindow fixture;
    require(fixture.start(), "window");
    MainWindow &window = *fixture.window;
    window.resize(900, 580);
    window.show();
    VEKVault *home = fixture.home;
    const QStringList thousand = fillFolder(home, QStringLiteral("thousand"), 1000);
    const QStringList tenThousand = fillFolder(home, QStringLiteral("ten thousand"), 10000);
    require(home->save() == 0, "vault save");
    QCoreApplication::processEvents();

    const double paste1000 = cutAndPaste(window, home, QStringLiteral("thousand"), thousand);
    const double paste10000 = cutAndPaste(window, home, QStringLiteral("ten thousand"), tenThousand);
    std::printf("paste of a cut inside a vault: 1,000 items %.0f ms, 10,000 items %.0f ms (ratio %.2f, target <= 12)\n",
                paste1000, paste10000, paste10000 / paste1000);
    QGuiApplication::clipboard()->clear();
    return 0;
}
