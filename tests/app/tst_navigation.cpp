#include "localfilesystemmodel.h"
#include "logcapture.h"
#include "testfiles.h"
#include "vaultwindow.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "veksearchmodel.h"
#include "vekitemtrylocker.h"
#include "veklistview.h"
#include "vekmessagebox.h"
#include "vektreeview.h"

#include <QAction>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <thread>

namespace {

// A text without its direction marks and isolates: what a reader of a left-to-right language sees.
QString withoutMarks(QString text)
{
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u2066', u'\u2067', u'\u2068', u'\u2069'})
        text.remove(QChar(mark));
    return text;
}

} // namespace

// The vault side of the main window and the computer side beside it, over the vaults of
// VaultWindow.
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

    void history();
    void doubleClickedVaultLoadsUnderItsListedName();
    void doubleClickedVaultThatFailsToLoad_data();
    void doubleClickedVaultThatFailsToLoad();
    void viewModes();
    void columnSwitches();
    void vaultContextMenu();
    void searchHitsGiveWayToTheContainer();
    void computerSide();

    void statisticsText_data();
    void statisticsText();
    void statisticsLinesTranslateWhole();
    void statisticsInTheLanguagesWay();
    void statisticsOfSelectedVault();

    void rootCommitWritesListAndChangedVaults();
    void noVaultListBeforeUnlock();
    void folderCommitSavesItsVault();
    void severalCommitsSaveEachVaultOnce();
    void refreshFolder();
    void showAddFileScreenOpensFirstVault();
    void showAddFileScreenWithEmptyRoot();
    void searchRebuildsCoalesce();
    void exitOnlyWhenClosed();

private:
    MainWindow &window() { return *m_fixture->window; }
    VEKFileSystem *root() { return VEKFileSystem::getInstance(); }
    VEKItemContainer *container(const QString &path);
    QLabel *label(const char *name) { return window().findChild<QLabel *>(QLatin1String(name)); }
    QAction *action(const char *name) { return window().findChild<QAction *>(QLatin1String(name)); }
    QAbstractItemView *activeView();
    // Selects the named items of the shown container in the vault view in use.
    void select(const QStringList &names);
    QModelIndex rowOf(const QString &name);
    void doubleClick(const QString &name);
    QString shownPath() { return VEKFileSystemModel::getInstance()->container()->getFullPath(); }
    QString checks();
    static quint64 inode(const QString &path);

    std::unique_ptr<VaultWindow> m_fixture;
    VEKVault *m_work = nullptr;
    VEKVault *m_home = nullptr;
};

void TestNavigation::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    m_work = m_fixture->work;
    m_home = m_fixture->home;
}

void TestNavigation::cleanup()
{
    m_fixture.reset();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

VEKItemContainer *TestNavigation::container(const QString &path)
{
    return qobject_cast<VEKItemContainer *>(root()->findContainer(path));
}

QAbstractItemView *TestNavigation::activeView()
{
    auto *stack = window().findChild<QStackedWidget *>("vekViewStackedWidget");
    return stack->currentIndex() == 1 ? static_cast<QAbstractItemView *>(window().findChild<VEKListView *>("listView"))
                                      : static_cast<QAbstractItemView *>(window().findChild<VEKTreeView *>("treeView"));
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

QModelIndex TestNavigation::rowOf(const QString &name)
{
    QAbstractItemModel *model = activeView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (VEKFileSystemModel::itemFromIndex(index)->getName() == name)
            return index;
    }
    return QModelIndex();
}

void TestNavigation::doubleClick(const QString &name)
{
    const QModelIndex index = rowOf(name);
    QVERIFY2(index.isValid(), qPrintable(name));
    emit activeView()->doubleClicked(index);
}

// The check marks of Details, List and Icons, and the page and mode that show the container.
QString TestNavigation::checks()
{
    auto *list = window().findChild<VEKListView *>("listView");
    const bool listPage = window().findChild<QStackedWidget *>("vekViewStackedWidget")->currentIndex() == 1;
    return QString(action("actionDetails")->isChecked() ? "D" : "-") + (action("actionList")->isChecked() ? "L" : "-")
           + (action("actionThumbnail")->isChecked() ? "I" : "-") + " "
           + (!listPage ? "details" : list->viewMode() == QListView::IconMode ? "icons" : "list")
           + (VEKFileSystemModel::getInstance()->wrapNames() ? " wrapped" : "");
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
        QVERIFY(withoutMarks(label("lblVaultStatistics")->text()).startsWith("Work, Vault Protection: AES128\n"));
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

    // A re-sort by the user reads the tree anew; the shown container stays selected in it.
    window().showContainer(container("Work/Taxes"));
    window().findChild<VEKTreeView *>("treeView")->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(VEKFileSystemTreeModel::containerFromIndex(dirView->currentIndex()), container("Work/Taxes"));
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

// ---- Moving around ----

void TestNavigation::history()
{
    const auto expect = [this](const QStringList &entries, int position, const QString &shown) {
        QCOMPARE(NavigationTestAccess::history(window()), entries);
        QCOMPARE(NavigationTestAccess::historyPosition(window()), position);
        QCOMPARE(shownPath(), shown);
        QCOMPARE(action("actionMoveBack")->isEnabled(), position > 0);
        QCOMPARE(action("actionMoveForward")->isEnabled(), position < entries.size());
    };
    const QString letters = QStringLiteral("Work/Letters");
    const QString taxes = QStringLiteral("Work/Taxes");

    doubleClick("Work");
    expect({"Work"}, 1, "Work");
    doubleClick("Letters");
    expect({"Work", letters}, 2, letters);
    action("actionMoveBack")->trigger();
    expect({"Work", letters}, 1, "Work");
    action("actionMoveForward")->trigger();
    expect({"Work", letters}, 2, letters);

    // Entering after Back appends: the entries ahead stay in the list.
    action("actionMoveBack")->trigger();
    doubleClick("Taxes");
    expect({"Work", letters, taxes}, 3, taxes);
    // The same container twice in a row is one entry.
    action("actionMoveBack")->trigger();
    doubleClick("Taxes");
    expect({"Work", letters, taxes}, 3, taxes);

    action("actionMoveBack")->trigger();
    action("actionMoveBack")->trigger();
    QCOMPARE(checks(), QStringLiteral("D-- details"));
    action("actionMoveBack")->trigger();
    expect({"Work", letters, taxes}, 0, "");
    QCOMPARE(checks(), QStringLiteral("D-- icons wrapped"));
    QVERIFY(!action("actionMoveHome")->isEnabled());

    // An entry that no longer leads anywhere is stepped over without a word.
    m_work->renameItem(QStringLiteral("Taxes"), QStringLiteral("Receipts"));
    action("actionMoveForward")->trigger();
    expect({"Work", letters, taxes}, 1, "Work");
    action("actionMoveForward")->trigger();
    action("actionMoveForward")->trigger();
    expect({"Work", letters, taxes}, 2, letters);

    action("actionMoveHome")->trigger();
    expect({"Work", letters, taxes}, 2, "");
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestNavigation::doubleClickedVaultLoadsUnderItsListedName()
{
    // index.dat names the vault Work; the vault list calls it Office.
    m_work->setName(QStringLiteral("Office"));
    VEKFileSystemTreeModel::getInstance()->refresh();
    m_work->unload();
    const quint64 before = inode(m_work->indexFilePath());

    doubleClick("Office");

    QVERIFY(m_work->isLoaded());
    QCOMPARE(m_work->getName(), QStringLiteral("Office"));
    QCOMPARE(shownPath(), QStringLiteral("Office"));
    QCOMPARE(NavigationTestAccess::history(window()), QStringList{"Office"});
    QCOMPARE(VEKFileSystemModel::getInstance()->rowCount(), 3);
    // Saved under its listed name.
    QVERIFY(inode(m_work->indexFilePath()) != before);
    QCOMPARE(window().activeModel(), VEKFileSystemModel::getInstance());
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestNavigation::doubleClickedVaultThatFailsToLoad_data()
{
    QTest::addColumn<bool>("folderMissing");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("history");
    QTest::newRow("folder missing") << true
        << "This vault could not be loaded, it may be located on another computer or the original vault file has "
           "been manually removed."
        << QStringList{};
    QTest::newRow("damaged index") << false
        << "This vault could not be loaded, it may be located on another computer or the original vault file has "
           "been manually removed. The error is: General error."
        << QStringList{"Home"};
}

void TestNavigation::doubleClickedVaultThatFailsToLoad()
{
    QFETCH(bool, folderMissing);
    QFETCH(QString, message);
    QFETCH(QStringList, history);

    VEKFileSystemTreeModel::getInstance()->refresh();
    m_home->unload();
    const QString index = m_home->indexFilePath();
    QByteArray damaged;
    if (folderMissing) {
        QVERIFY(QDir(m_home->getPhysicalPath()).removeRecursively());
    } else {
        damaged = readAll(index);
        damaged.chop(10);
        QVERIFY(writeAll(index, damaged));
    }
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));

    doubleClick("Home");

    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, message);
    QCOMPARE(asked.first().icon, QMessageBox::Warning);
    QVERIFY(!m_home->isLoaded());
    QCOMPARE(m_home->getName(), QStringLiteral("Home"));
    QCOMPARE(shownPath(), QString());
    QCOMPARE(NavigationTestAccess::history(window()), history);
    // Nothing was written over the damaged index.
    if (!folderMissing)
        QCOMPARE(readAll(index), damaged);
}

void TestNavigation::viewModes()
{
    // The root stays in the icon view whatever the choice.
    action("actionList")->trigger();
    QCOMPARE(checks(), QStringLiteral("-L- icons wrapped"));
    doubleClick("Work");
    QCOMPARE(checks(), QStringLiteral("-L- list"));

    // The item the user is on stays current across the pages.
    auto *list = window().findChild<VEKListView *>("listView");
    auto *tree = window().findChild<VEKTreeView *>("treeView");
    list->setCurrentIndex(rowOf("Taxes"));
    action("actionDetails")->trigger();
    QCOMPARE(checks(), QStringLiteral("D-- details"));
    QCOMPARE(VEKFileSystemModel::itemFromIndex(tree->currentIndex())->getName(), QStringLiteral("Taxes"));
    tree->setCurrentIndex(rowOf("a.txt"));
    action("actionThumbnail")->trigger();
    QCOMPARE(checks(), QStringLiteral("--I icons wrapped"));
    QCOMPARE(VEKFileSystemModel::itemFromIndex(list->currentIndex())->getName(), QStringLiteral("a.txt"));
    QCOMPARE(list->iconSize(), QSize(48, 48));
    action("actionList")->trigger();
    QCOMPARE(checks(), QStringLiteral("-L- list"));
    QCOMPARE(list->iconSize(), QSize(16, 16));

    action("actionMoveHome")->trigger();
    QCOMPARE(checks(), QStringLiteral("-L- icons wrapped"));
}

void TestNavigation::columnSwitches()
{
    auto *tree = window().findChild<VEKTreeView *>("treeView");
    QAction *created = action("actionShowDateCreated");
    QVERIFY(tree->isColumnHidden(3));
    QVERIFY(!created->isChecked());
    created->trigger();
    QVERIFY(!tree->isColumnHidden(3));
    created->trigger();
    QVERIFY(tree->isColumnHidden(3));
    action("actionShowOriginalSize")->trigger();
    QVERIFY(tree->isColumnHidden(4));
}

void TestNavigation::vaultContextMenu()
{
    window().showContainer(m_work);
    select({"a.txt"});
    QStringList shown;
    QTimer::singleShot(0, this, [&shown] {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        for (QAction *entry : popup->actions()) {
            if (entry->isVisible())
                shown << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        }
        popup->close();
    });
    auto *tree = window().findChild<VEKTreeView *>("treeView");
    emit tree->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(shown, (QStringList{"actionCopyItem", "actionCutItem", "actionPasteItem", "actionMoveItem", "-",
                                 "actionBackupVault", "actionAdd_Files", "actionDecrypt_File", "-",
                                 "actionNew_Folder", "-", "actionRenameItem", "-", "actionDeleteItem",
                                 "actionVaultProperty"}));
}

void TestNavigation::searchHitsGiveWayToTheContainer()
{
    auto *tree = window().findChild<VEKTreeView *>("treeView");
    auto *list = window().findChild<VEKListView *>("listView");
    VEKSearchModel *hits = VEKSearchModel::getInstance(&window());
    hits->setItems({m_work->childByName("a.txt")});
    tree->setModel(hits);
    list->setModel(hits);

    window().showContainer(container("Work/Letters"));

    QCOMPARE(tree->model(), VEKFileSystemModel::getInstance());
    QCOMPARE(list->model(), VEKFileSystemModel::getInstance());
    QCOMPARE(shownPath(), QStringLiteral("Work/Letters"));
    // The new selection models reach the selection rule.
    select({"b.txt"});
    QVERIFY(action("actionRenameItem")->isEnabled());
    tree->clearSelection();
    QVERIFY(!action("actionRenameItem")->isEnabled());
}

void TestNavigation::computerSide()
{
    auto *list = window().findChild<QTreeView *>("fsTreeView");
    auto *model = qobject_cast<LocalFileSystemModel *>(list->model());
    const QString folder = m_fixture->drive.root() + "/local";
    QVERIFY(QDir().mkpath(folder + "/sub"));
    QVERIFY(writeAll(folder + "/f.txt", "text"));

    // Computer lists the drives; there the local Rename and Delete go away.
    action("actionBrowseComputer")->trigger();
    QCOMPARE(model->rootPath(), QString());
    QVERIFY(model->rowCount() > 0);
    emit list->clicked(model->index(0, 0));
    QVERIFY(!action("actionLocalRenameItem")->isVisible());
    QVERIFY(!action("actionLocalDeleteItem")->isVisible());
    QCOMPARE(window().activeModel(), model);

    // A double click enters a folder; the folder tree follows.
    model->setRootPath(folder);
    const auto row = [model](const QString &name) {
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->getFileInfo(model->index(r, 0)).fileName() == name)
                return model->index(r, 0);
        }
        return QModelIndex();
    };
    emit list->doubleClicked(row("sub"));
    QCOMPARE(model->rootPath(), folder + "/sub/");
    auto *folders = window().findChild<QTreeView *>("fsDirView");
    auto *folderModel = qobject_cast<QFileSystemModel *>(folders->model());
    QCOMPARE(folderModel->filePath(folders->currentIndex()), folder + "/sub");

    // A file made from outside shows once the list is read again.
    QVERIFY(writeAll(folder + "/sub/new.txt", "new"));
    window().refreshLocalFileList(QString());
    QCOMPARE(model->rowCount(), 1);

    // Without a program for the file the user is told so.
    model->setRootPath(folder);
    VEKMessageBox::pushAnswer(QStringLiteral("OK"));
    emit list->doubleClicked(row("f.txt"));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("The application can not open it because it can not find any "
                                                "editors for this type of file."));

    // A folder of the folder tree fills the list; the vault selection goes.
    window().showContainer(m_work);
    select({"a.txt"});
    emit folders->clicked(folderModel->index(folder));
    QCOMPARE(model->rootPath(), folder + "/");
    QVERIFY(window().selectedItems().isEmpty());
    QVERIFY(!action("actionRenameItem")->isEnabled());
    QVERIFY(action("actionNew_Folder")->isEnabled());
    QCOMPARE(window().activeModel(), model);
}

// ---- Status bar ----

void TestNavigation::statisticsText_data()
{
    const quint64 gib = quint64(1) << 30;
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<bool>("known");
    QTest::addColumn<quint64>("freeBytes");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<QString>("disk");

    QTest::newRow("half used") << qint64(4096) << true << 50 * gib << 100 * gib
                               << "50.00 GB free on disk out of 100.00 GB (50.00% used)";
    QTest::newRow("under a thousandth") << qint64(4096) << true << 100 * gib - 50 * (gib >> 10) << 100 * gib
                                        << "99.95 GB free on disk out of 100.00 GB (0.049% used)";
    // The disk's share, also beside an empty vault.
    QTest::newRow("nothing stored") << qint64(0) << true << 74 * gib << 100 * gib
                                    << "74.00 GB free on disk out of 100.00 GB (26.00% used)";
    QTest::newRow("no size") << qint64(4096) << true << quint64(0) << quint64(0) << " (0.00% used)";
    QTest::newRow("disk not asked") << qint64(4096) << false << quint64(0) << quint64(0) << "";
}

void TestNavigation::statisticsText()
{
    QFETCH(qint64, stored);
    QFETCH(bool, known);
    QFETCH(quint64, freeBytes);
    QFETCH(quint64, total);
    QFETCH(QString, disk);
    QCOMPARE(withoutMarks(MainWindow::vaultStatisticsText("Work", 4, stored, known, freeBytes, total)),
             "Work, Vault Protection: AES1024\n" + disk);
}

void TestNavigation::statisticsLinesTranslateWhole()
{
    // Each line of the status bar is one text, so a language (Arabic, right to left) puts the
    // name and the figures where its own word order wants them.
    class ReorderingTranslator : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            if (qstrcmp(context, "MainWindowClass") != 0)
                return QString();
            if (qstrcmp(source, "%1, Vault Protection: %2") == 0)
                return QStringLiteral("[%2] <- %1");
            if (qstrcmp(source, "%1 free on disk out of %2 (%3% used)") == 0)
                return QStringLiteral("%3% <- %2 <- %1");
            return QString();
        }
    } reordering;
    QCoreApplication::installTranslator(&reordering);
    const quint64 gib = quint64(1) << 30;
    const QString text = MainWindow::vaultStatisticsText("Work", 4, 4096, true, 50 * gib, 100 * gib);
    QCoreApplication::removeTranslator(&reordering);
    QCOMPARE(withoutMarks(text), QStringLiteral("[AES1024] <- Work\n50.00% <- 100.00 GB <- 50.00 GB"));
}

// Arabic: each line starts right to left and the name and the figures are isolated, so a Latin
// vault name first does not turn the line around and the free space stays where the sentence
// puts it. German: the figures carry the German decimal comma.
void TestNavigation::statisticsInTheLanguagesWay()
{
    const quint64 gib = quint64(1) << 30;
    const QLocale before;
    const auto restore = qScopeGuard([before] {
        QLocale::setDefault(before);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(MainWindow::vaultStatisticsText("USB Flash Drive", 4, 0, true, quint64(62.39 * gib), 100 * gib),
             QStringLiteral("\u200F\u2068USB Flash Drive\u2069, Vault Protection: \u2068AES1024\u2069\n"
                            "\u200F\u206862.39 GB\u2069 free on disk out of \u2068100.00 GB\u2069 (\u206837.61\u2069% used)"));

    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(withoutMarks(MainWindow::vaultStatisticsText("Work", 4, 0, true, quint64(62.41 * gib), 1200 * gib)),
             QStringLiteral("Work, Vault Protection: AES1024\n"
                            "62,41 GB free on disk out of 1200,00 GB (94,80% used)"));
}

void TestNavigation::statisticsOfSelectedVault()
{
    const quint64 gib = quint64(1) << 30;
    NavigationTestAccess::setDiskSpace(window(), std::make_unique<FixedDiskSpace>(50 * gib, 100 * gib));
    select({"Work"});
    // Work's files hold no data yet; the disk is half full all the same.
    QCOMPARE(withoutMarks(label("lblVaultStatistics")->text()),
             QStringLiteral("Work, Vault Protection: AES128\n50.00 GB free on disk out of 100.00 GB (50.00% used)"));
    QVERIFY(label("lblVaultStatistics")->isVisibleTo(&window()));
    QVERIFY(label("lblVaultIcon")->isVisibleTo(&window()));

    action("actionMoveHome")->trigger();
    QVERIFY(label("lblVaultStatistics")->text().isEmpty());
    QVERIFY(!label("lblVaultIcon")->isVisibleTo(&window()));
}

// ---- Commit ----

void TestNavigation::rootCommitWritesListAndChangedVaults()
{
    const QString list = m_fixture->drive.settingsFolder() + "/filesystem.dat";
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
    const QString list = m_fixture->drive.settingsFolder() + "/filesystem.dat";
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

void TestNavigation::severalCommitsSaveEachVaultOnce()
{
    const QString list = m_fixture->drive.settingsFolder() + "/filesystem.dat";
    const quint64 workBefore = inode(m_work->indexFilePath());
    const quint64 homeBefore = inode(m_home->indexFilePath());
    LogCapture log;

    // Two folders and the vault itself of Work, Home, a container gone meanwhile, the root twice.
    window().commitContainerChanges({container("Work/Letters"), container("Work/Taxes"), m_work,
                                     QPointer<VEKItemContainer>(), m_home, root(), root()});

    QCOMPARE(log.newLines().filter(QStringLiteral("saving vault")).size(), 2);
    QVERIFY(inode(m_work->indexFilePath()) != workBefore);
    QVERIFY(inode(m_home->indexFilePath()) != homeBefore);
    QVERIFY(QFile::exists(list));
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestNavigation::refreshFolder()
{
    const quint64 before = inode(m_work->indexFilePath());
    window().refreshFolder(QStringLiteral("Work/Gone"));
    QCOMPARE(shownPath(), QString());
    QCOMPARE(inode(m_work->indexFilePath()), before);

    window().refreshFolder(QStringLiteral("work/letters"));
    QCOMPARE(shownPath(), QStringLiteral("Work/Letters"));
    QVERIFY(inode(m_work->indexFilePath()) != before);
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
    m_fixture->window.reset();
    clearRootVaults();
    m_fixture->window = std::make_unique<MainWindow>();
    QCOMPARE(window().init(m_fixture->drive.environment()), 0);
    NavigationTestAccess::openVaultPage(window());

    window().showAddFileScreen();

    QCOMPARE(VEKFileSystemModel::getInstance()->container(), root());
    QVERIFY(NavigationTestAccess::history(window()).isEmpty());
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestNavigation::searchRebuildsCoalesce()
{
    LogCapture log;
    // A worker holds Home: the first rebuild waits there while five commits ask for more.
    QSemaphore held;
    QSemaphore release;
    std::thread worker([&] {
        VEKItemTryLocker locker(m_home, true, VEKItem::LockTimeout);
        held.release();
        release.acquire();
    });
    held.acquire();
    for (int i = 0; i < 5; ++i)
        window().commitContainerChange(container("Work/Letters"));
    release.release();
    worker.join();
    QTRY_VERIFY_WITH_TIMEOUT(NavigationTestAccess::searchRebuildIdle(window()), 20000);
    // The first, and one for the four that asked while it ran.
    QCOMPARE(log.newLines().filter("Search index build complete").size(), 2);
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

void TestNavigation::exitOnlyWhenClosed()
{
    window().show();
    QEventLoop loop;
    QTimer refuse;
    refuse.setSingleShot(true);
    connect(&refuse, &QTimer::timeout, &loop, [&loop] { loop.exit(7); });

    // A running copy refuses the close: the program goes on.
    window().copyInProgress = true;
    QTimer::singleShot(0, action("actionExit"), &QAction::trigger);
    refuse.start(0);
    QCOMPARE(loop.exec(), 7);
    QVERIFY(window().isVisible());

    window().copyInProgress = false;
    QTimer::singleShot(0, action("actionExit"), &QAction::trigger);
    QCOMPARE(loop.exec(), 0);
    QVERIFY(!window().isVisible());
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
