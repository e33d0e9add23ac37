// Cut and paste inside a vault through the main window's commands: 10,000 files from one folder
// into another against 1,000 (target: at most 12 times; the index is not saved whole per item),
// and the largest GUI gap of the paste of 1,000 (target: one frame, 16 ms). Moving inside a
// vault touches no data file, so the items are made by the engine without any.
//
// A cut of 1,000 files delivered to another program: once the receiver took the decrypted
// copies, the items leave the vault through the window. Its largest GUI gap (target: one
// frame) and its time against the engine removing and saving the same items (target: at most
// 2 times).
#include "coledata.h"
#include "vaultviews.h"
#include "vaultwindow.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "windowbench.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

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

// Cuts every item of the source folder and pastes them into its target folder; the paste's time
// and gaps.
GuiGaps cutAndPaste(MainWindow &window, VEKVault *vault, const QString &name, const QStringList &names)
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
    const GuiGaps gaps = measureGuiGaps([&] { paste->trigger(); });
    require(folder(name)->getItemCount() == 0 && folder(name + QStringLiteral(" target"))->getItemCount() == names.size(),
            "all moved");
    return gaps;
}

// A folder of count small files with their data, made by the engine.
QStringList fillStoredFolder(VEKVault *vault, const QString &name, int count, const QString &scratch)
{
    VEKFolder *folder = vault->addFolder(name);
    require(folder != nullptr, "stored folder");
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("letter %1.txt").arg(i, 5, 10, QLatin1Char('0'));
        const QString local = scratch + QLatin1Char('/') + names.last();
        QFile file(local);
        require(file.open(QIODevice::WriteOnly) && file.write(QByteArray(200, 'x')) == 200, "local file");
        file.close();
        VEKFile *stored = folder->addFile(local);
        require(stored != nullptr, "stored file");
        stored->encrypt(local);
    }
    return names;
}

// The cut's copies taken away by the receiver, and the window's delivery timed.
GuiGaps deliverCut(MainWindow &window, VEKVault *vault, const QString &name, const QStringList &names,
                   const QString &receiver)
{
    auto *folder = qobject_cast<VEKItemContainer *>(
        VEKFileSystem::getInstance()->findContainer(vault->getName() + QLatin1Char('/') + name));
    require(selectVaultItems(window, folder, names), "selection to deliver");
    window.findChild<QAction *>(QStringLiteral("actionCutItem"))->trigger();
    const COLEData *data = COLEData::fromClipboard();
    require(data != nullptr, "cut to deliver");
    const QList<QUrl> urls = data->urls();
    require(urls.size() == names.size() && data->transfer(), "copies for the receiver");
    bool delivered = false;
    QObject::connect(data->transfer(), &TransferFolder::delivered, [&delivered] { delivered = true; });
    for (const QUrl &url : urls) {
        const QString entry = url.toLocalFile();
        require(QFile::rename(entry, receiver + QLatin1Char('/') + QFileInfo(entry).fileName()), "taken away");
    }
    // The receiver's moves reach the window through its watcher, in the event loop.
    const GuiGaps gaps = measureGuiGaps([&] {
        QElapsedTimer deadline;
        deadline.start();
        while (!delivered && deadline.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        require(delivered, "delivered");
    });
    require(folder->getItemCount() == 0, "all delivered");
    return gaps;
}

// The engine's own removal of the items and the vault's save, without the window.
double engineRemoval(VEKVault *vault, const QString &name, const QStringList &names)
{
    auto *folder = qobject_cast<VEKItemContainer *>(
        VEKFileSystem::getInstance()->findContainer(vault->getName() + QLatin1Char('/') + name));
    return millisecondsOf([&] {
        for (const QString &item : names)
            require(folder->removeItem(item), "engine removal");
        vault->setSaveNeeded();
        require(vault->save() == 0, "engine save");
    });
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

    const GuiGaps paste1000 = cutAndPaste(window, home, QStringLiteral("thousand"), thousand);
    const GuiGaps paste10000 = cutAndPaste(window, home, QStringLiteral("ten thousand"), tenThousand);
    std::printf("paste of a cut inside a vault: 1,000 items %.0f ms, 10,000 items %.0f ms (ratio %.2f, target <= 12)\n",
                paste1000.duration, paste10000.duration, paste10000.duration / paste1000.duration);
    printGap("paste of 1,000 items inside a vault", paste1000);
    QGuiApplication::clipboard()->clear();

    QTemporaryDir scratch;
    const QString receiver = scratch.filePath(QStringLiteral("receiver"));
    require(QDir().mkpath(receiver), "receiver folder");
    const QStringList delivered = fillStoredFolder(home, QStringLiteral("delivered"), 1000, scratch.path());
    const QStringList removed = fillStoredFolder(home, QStringLiteral("removed"), 1000, scratch.path());
    require(home->save() == 0, "vault save with data");
    window.showContainer(VEKFileSystem::getInstance());
    QCoreApplication::processEvents();
    const double engine = engineRemoval(home, QStringLiteral("removed"), removed);
    const GuiGaps delivery = deliverCut(window, home, QStringLiteral("delivered"), delivered, receiver);
    std::printf("delivered cut of 1,000 items: %.0f ms against the engine's %.0f ms (ratio %.2f, target <= 2)\n",
                delivery.duration, engine, delivery.duration / engine);
    printGap("delivered cut of 1,000 items", delivery);
    COLEData::endTransfers();
    QGuiApplication::clipboard()->clear();
    return 0;
}
