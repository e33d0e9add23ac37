#ifndef VAULTWINDOW_H
#define VAULTWINDOW_H

#include "drivefixture.h"
#include "mainwindow.h"
#include "navigationaccess.h"
#include "processvalues.h"
#include "rootvaults.h"
#include "treefiles.h"
#include "vekcryptothread.h"
#include "vekfile.h"
#include "vekfolder.h"

#include <memory>

// The main window on a drive folder of its own, as an unlock leaves it, over vaults made by the
// engine and placed in the root: Work (a.txt, Letters with b.txt, Taxes) and Home (empty).
// The session key counts as set. The vaults leave the root with the fixture.
class VaultWindow
{
public:
    ~VaultWindow()
    {
        window.reset();
        clearRootVaults();
        markSessionKeySet(false);
    }

    // False when the window or a vault could not be made. settings go into the drive's
    // settings file before the start.
    bool start(const QStringList &switches = {}, const QMap<QString, QVariant> &settings = {})
    {
        drive.setUp(settings);
        window = std::make_unique<MainWindow>();
        if (window->init(drive.environment(switches)) != 0)
            return false;
        NavigationTestAccess::openVaultPage(*window);
        markSessionKeySet();
        work = addRootVault(drive.root(), QStringLiteral("Work"));
        home = addRootVault(drive.root(), QStringLiteral("Home"));
        if (!work || !home)
            return false;
        work->addFile()->setName(QStringLiteral("a.txt"));
        work->addFolder(QStringLiteral("Letters"))->addFile()->setName(QStringLiteral("b.txt"));
        work->addFolder(QStringLiteral("Taxes"));
        if (work->save() != 0)
            return false;
        window->showContainer(VEKFileSystem::getInstance());
        return true;
    }

    // start(), then a computer folder local/tree (a.txt, b/c.txt, b/d/e.txt) added to Home
    // through the window's command.
    bool startWithTree(const QMap<QString, QVariant> &settings = {})
    {
        if (!start({}, settings) || !writeTree(local(QStringLiteral("tree")),
                                   {{"a.txt", "alpha"}, {"b/c.txt", "charlie"}, {"b/d/e.txt", "echo"}}))
            return false;
        if (!window->encryptItems(QStringLiteral("Home"), {local(QStringLiteral("tree"))}))
            return false;
        window->showContainer(VEKFileSystem::getInstance());
        return true;
    }

    // A file of that name stored in Home as the add command stores it.
    bool storeInHome(const QString &name)
    {
        const QString file = drive.root() + QLatin1Char('/') + name;
        if (!writeAll(file, name.toUtf8()))
            return false;
        VEKCryptoThread worker;
        worker.setMode(VEKCryptoThread::Encrypt);
        worker.setTargetFolder(QStringLiteral("Home"));
        worker.setJob({file, QString(), false, 4});
        worker.start();
        return worker.wait() && worker.result() == 0 && home->childByName(name);
    }

    // An orphan in Home (a data file no index entry names), so a repair has something to put
    // back and an index to save. False when it could not be made.
    bool addOrphanToHome()
    {
        if (!storeInHome(QStringLiteral("lost.txt")))
            return false;
        home->detachChild_imp(QStringLiteral("lost.txt"));
        return home->save() == 0;
    }

    // A path in the computer folder beside the vaults.
    QString local(const QString &name) const { return drive.root() + QStringLiteral("/local/") + name; }

    DriveFixture drive;
    std::unique_ptr<MainWindow> window;
    VEKVault *work = nullptr;
    VEKVault *home = nullptr;
};

#endif // VAULTWINDOW_H
