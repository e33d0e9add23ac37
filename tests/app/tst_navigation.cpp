#include "drivefixture.h"
#include "mainwindow.h"
#include "navigationaccess.h"
#include "processvalues.h"
#include "rootvaults.h"
#include "testfiles.h"
#include "vekfile.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "veklistview.h"
#include "vekmessagebox.h"
#include "vektreeview.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <thread>

// The vault side of the main window over vaults made by the engine and placed in the root as
// an unlock leaves them: Work (a.txt, Letters with b.txt, Taxes) and Home (empty).
class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showContainerTable_data();
    void showContainerTable();
    void selectionRule_data();
    void selectionRule();
    void dirViewFollowsShownContainer();
    void busyVaultKeepsWindowWorking();

    void rootCommitWritesListAndChangedVaults();
    void noVaultListBeforeUnlock();
    void folderCommitSavesItsVault();
    void showAddFileScreenOpensFirstVault();
    void showAddFileScreenWithEmptyRoot();

private:
    MainWindow &window() { return *m_window; }
    VEKFileSystem *root() { return VEKFileSystem::getInstance(); }
    VEKItemContainer *container(const QString &path);
    QLabel *label(const char *name) { return m_window->findChild<QLabel *>(QLatin1String(name)); }
    QAction *action(const char *name) { return m_window->findChild<QAction *>(QLatin1String(name)); }
    QAbstractItemView *activeView();
    // Selects the named items of the shown container in the vault view in use.
    void select(const QStringList &names);
    static quint64 inode(const QString &path);

    std::unique_ptr<DriveFixture> m_drive;
    std::unique_ptr<MainWindow> m_window;
    VEKVault *m_work = nullptr;
    VEKVault *m_home = nullptr;
};

void TestNavigation::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_drive = std::make_unique<DriveFixture>();
    m_drive->setUp();
    m_window = std::make_unique<MainWindow>();
    QCOMPARE(m_window->init(m_drive->environment()), 0);
    NavigationTestAccess::openVaultPage(*m_window);
    markSessionKeySet();

    m_work = addRootVault(m_drive->root(), QStringLiteral("Work"));
    m_home = addRootVault(m_drive->root(), QStringLiteral("Home"));
    QVERIFY(m_work && m_home);
    m_work->addFile()->setName(QStringLiteral("a.txt"));
    m_work->addFolder(QStringLiteral("Letters"))->addFile()->setName(QStringLiteral("b.txt"));
    m_work->addFolder(QStringLiteral("Taxes"));
    QCOMPARE(m_work->save(), 0);
    m_window->showContainer(root());
}

void TestNavigation::cleanup()
{
    m_window.reset();
    clearRootVaults();
    m_drive.reset();
    markSessionKeySet(false);
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

VEKItemContainer *TestNavigation::container(const QString &path)
{
    return qobject_cast<VEKItemContainer *>(root()->findContainer(path));
}

QAbstractItemView *TestNavigation::activeView()
{
    auto *stack = m_window->findChild<QStackedWidget *>("vekViewStackedWidget");
    return stack->currentIndex() == 1 ? static_cast<QAbstractItemView *>(m_window->findChild<VEKListView *>("listView"))
                                      : static_cast<QAbstractItemView *>(m_window->findChild<VEKTreeView *>("treeView"));
}

void TestNavigation::select(const QStringList &names)
{
    QAbstractItemView *view = activeView();
    QAbstractItemModel *model = view->model();
    QItemSelection selection;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (names.contains(VEKFileSystemModel::itemFromIndex(index)->getName()))
            selection.select(index, index);
    }
    QCOMPARE(selection.size(), names.size());
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit view->clicked(view->currentIndex());
}

quint64 TestNavigation::inode(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

// ---- The shown container and the commands ----

void TestNavigation::showContainerTable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("unload");
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("addFiles");
    QTest::addColumn<bool>("home");

    QTest::newRow("root") << "" << false << "My Vault" << false << false;
    QTest::newRow("vault") << "Work" << false << "My Protected Files" << true << true;
    QTest::newRow("folder") << "Work/Letters" << false << "My Protected Files - /Work/Letters" << true << true;
    QTest::newRow("vault not loaded") << "Work" << true << "My Vault" << false << true;
}

void TestNavigation::showContainerTable()
{
    QFETCH(QString, path);
    QFETCH(bool, unload);
    QFETCH(QString, location);
    QFETCH(bool, addFiles);
    QFETCH(bool, home);

    if (unload) {
        VEKFileSystemTreeModel::getInstance()->refresh();
        m_work->unload();
    }
    window().showContainer(container(path));

    QCOMPARE(VEKFileSystemModel::getInstance()->container(), container(path));
    QCOMPARE(label("lblVaultLocation")->text(), location);
    QCOMPARE(action("actionAdd_Files")->isEnabled(), addFiles);
    QCOMPARE(action("actionNew_Folder")->isEnabled(), addFiles);
    QCOMPARE(action("actionMoveHome")->isEnabled(), home);
    QVERIFY(!action("actionDecrypt_File")->isEnabled());
    QVERIFY(!action("actionRenameItem")->isEnabled());
    QVERIFY(!action("actionDeleteItem")->isEnabled());
    QVERIFY(action("actionDeleteItem")->isVisible());
    QVERIFY(action("actionSelectAll")->isEnabled());
    QVERIFY(action("actionLock")->isEnabled());
    QVERIFY(!action("actionMoveBack")->isEnabled());
    QVERIFY(!action("actionMoveForward")->isEnabled());
    QCOMPARE(window().currentContainer(), container(path));
    // The vault's line shows for a loaded vault's content only.
    QCOMPARE(label("lblVaultStatistics")->isVisibleTo(&window()), addFiles);
}

void TestNavigation::selectionRule_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("current");
    // Save File(s) to, Rename, Delete, Delete shown, New Folder, Add File(s).
    QTest::addColumn<QString>("states");

    QTest::newRow("root, nothing") << "" << QStringList{} << "" << "--- v --";
    QTest::newRow("root, one vault") << "" << QStringList{"Work"} << "Work" << "-R- - NA";
    QTest::newRow("root, two vaults") << "" << QStringList{"Work", "Home"} << "" << "--D v --";
    QTest::newRow("vault, nothing") << "Work" << QStringList{} << "Work" << "--- v NA";
    QTest::newRow("vault, one file") << "Work" << QStringList{"a.txt"} << "Work" << "SRD v NA";
    QTest::newRow("vault, one folder") << "Work" << QStringList{"Letters"} << "Work/Letters" << "SRD v NA";
    QTest::newRow("vault, two items") << "Work" << QStringList{"a.txt", "Taxes"} << "Work" << "S-D v --";
}

void TestNavigation::selectionRule()
{
    QFETCH(QString, shown);
    QFETCH(QStringList, selected);
    QFETCH(QString, current);
    QFETCH(QString, states);

    window().showContainer(container(shown));
    select(selected);

    const QString actual = QString(action("actionDecrypt_File")->isEnabled() ? "S" : "-")
                           + (action("actionRenameItem")->isEnabled() ? "R" : "-")
                           + (action("actionDeleteItem")->isEnabled() ? "D" : "-") + " "
                           + (action("actionDeleteItem")->isVisible() ? "v" : "-") + " "
                           + (action("actionNew_Folder")->isEnabled() ? "N" : "-")
                           + (action("actionAdd_Files")->isEnabled() ? "A" : "-");
    QCOMPARE(actual, states);
    QCOMPARE(window().selectedItems().size(), selected.size());
    QCOMPARE(window().currentContainer(), container(current));
    QCOMPARE(window().activeModel(), VEKFileSystemModel::getInstance());
    // The local pair never competes for F2 and Delete after work on the vault side.
    QVERIFY(!window().actions().contains(action("actionLocalRenameItem")));
    QVERIFY(!window().actions().contains(action("actionLocalDeleteItem")));
    if (selected == QStringList{"Work"}) {
        QCOMPARE(window().currentVault(), m_work);
        QVERIFY(label("lblVaultStatistics")->text().startsWith("Work, Vault Protection: AES128\n"));
    }
}

void TestNavigation::dirViewFollowsShownContainer()
{
    auto *dirView = window().findChild<QTreeView *>("dirView");
    window().showContainer(container("Work/Letters"));
    window().selectCurrentDirViewItem();
    QCOMPARE(VEKFileSystemTreeModel::containerFromIndex(dirView->currentIndex()), container("Work/Letters"));
    QVERIFY(dirView->isExpanded(dirView->currentIndex().parent()));

    window().showContainer(root());
    window().selectCurrentDirViewItem();
    QCOMPARE(VEKFileSystemTreeModel::containerFromIndex(dirView->currentIndex()), container("Work/Letters"));
    window().showContainer(m_home);
    window().selectCurrentDirViewItem();
    QCOMPARE(VEKFileSystemTreeModel::containerFromIndex(dirView->currentIndex()), m_home);
}

void TestNavigation::busyVaultKeepsWindowWorking()
{
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    QSemaphore held;
    QSemaphore release;
    std::thread worker([&] {
        VEKItemTryLocker locker(m_work, true, VEKItem::LockTimeout, true);
        held.release();
        release.acquire();
    });
    held.acquire();
    // The views paint and the tree reads while the worker holds the vault.
    window().grab();
    VEKFileSystemTreeModel::getInstance()->refresh();
    window().selectCurrentDirViewItem();
    window().grab();
    // The window waits for the vault with its events running: this timer lets the worker go.
    QTimer::singleShot(0, [&] { release.release(); });
    window().showContainer(m_work);
    worker.join();

    QCOMPARE(label("lblVaultLocation")->text(), QStringLiteral("My Protected Files"));
    window().selectCurrentDirViewItem();
    window().grab();
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

// ---- Commit ----

void TestNavigation::rootCommitWritesListAndChangedVaults()
{
    const QString list = m_drive->settingsFolder() + "/filesystem.dat";
    const QString workIndex = m_work->indexFilePath();
    const QString homeIndex = m_home->indexFilePath();
    const quint64 workBefore = inode(workIndex);
    const quint64 homeBefore = inode(homeIndex);
    m_work->addFolder(QStringLiteral("New"));
    QVERIFY(m_work->isSaveNeeded());
    QVERIFY(!m_home->isSaveNeeded());
    QVERIFY(!QFile::exists(list));

    window().commitContainerChange(root());

    QVERIFY(QFile::exists(list));
    QCOMPARE(root()->readVaultFile(list, sessionKey()), 0);
    QVERIFY(inode(workIndex) != workBefore);
    QVERIFY(!m_work->isSaveNeeded());
    QCOMPARE(inode(homeIndex), homeBefore);
    // The root is shown as icons, the user's choice of mode stays.
    QVERIFY(action("actionDetails")->isChecked());
    QCOMPARE(window().findChild<QStackedWidget *>("vekViewStackedWidget")->currentIndex(), 1);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());

    // Unchanged vaults: the list is written all the same.
    QVERIFY(QFile::remove(list));
    window().commitContainerChange(root());
    QVERIFY(QFile::exists(list));
}

void TestNavigation::noVaultListBeforeUnlock()
{
    markSessionKeySet(false);
    const QString list = m_drive->settingsFolder() + "/filesystem.dat";
    m_home->addFolder(QStringLiteral("New"));
    window().commitContainerChange(root());
    QVERIFY(!QFile::exists(list));
    // The vaults' own changes are saved with their own keys.
    QVERIFY(!m_home->isSaveNeeded());
}

void TestNavigation::folderCommitSavesItsVault()
{
    const QString workIndex = m_work->indexFilePath();
    const quint64 before = inode(workIndex);
    window().showContainer(m_work);
    window().findChild<QAction *>("actionThumbnail")->trigger();
    QVERIFY(!m_work->isSaveNeeded());

    window().commitContainerChange(container("Work/Letters"));

    QVERIFY(inode(workIndex) != before);
    QCOMPARE(window().findChild<VEKListView *>("listView")->viewMode(), QListView::IconMode);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

// ---- After the unlock ----

void TestNavigation::showAddFileScreenOpensFirstVault()
{
    // The first vault in the root's order, which the views' sort keeps by name.
    auto *first = qobject_cast<VEKVault *>(root()->getItemAt(0));
    QCOMPARE(first, m_home);
    m_home->addFile()->setName(QStringLiteral("c.txt"));
    QCOMPARE(m_home->save(), 0);
    VEKFileSystemTreeModel::getInstance()->refresh();
    m_home->unload();
    currentCipherType = 4;

    window().showAddFileScreen();

    QVERIFY(m_home->isLoaded());
    QCOMPARE(VEKFileSystemModel::getInstance()->container(), m_home);
    QCOMPARE(VEKFileSystemModel::getInstance()->rowCount(), 1);
    QCOMPARE(NavigationTestAccess::history(window()), QStringList{"Home"});
    QCOMPARE(NavigationTestAccess::historyPosition(window()), 1);
    QCOMPARE(currentCipherType, 1);
    QCOMPARE(label("lblVaultLocation")->text(), QStringLiteral("My Protected Files"));
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestNavigation::showAddFileScreenWithEmptyRoot()
{
    window().showContainer(m_work);
    m_window.reset();
    clearRootVaults();
    m_window = std::make_unique<MainWindow>();
    QCOMPARE(m_window->init(m_drive->environment()), 0);
    NavigationTestAccess::openVaultPage(*m_window);

    window().showAddFileScreen();

    QCOMPARE(VEKFileSystemModel::getInstance()->container(), root());
    QVERIFY(NavigationTestAccess::history(window()).isEmpty());
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
