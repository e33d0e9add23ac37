#include "askedboxes.h"
#include "coledata.h"
#include "dialogdriver.h"
#include "logcapture.h"
#include "openedcopies.h"
#include "treefiles.h"
#include "vaultdrops.h"
#include "vaultviews.h"
#include "vaultwindow.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfilewatcher.h"
#include "vekmessagebox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileSystemWatcher>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// Copy, cut, paste and move of vault items through the main window's commands, over the vaults
// of VaultWindow: Home holds tree (a.txt, b/c.txt, b/d/e.txt) and the empty folder Dest.
class TestClipboardCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void canPasteItems_data();
    void canPasteItems();
    void canPasteLocalFiles_data();
    void canPasteLocalFiles();
    void pasteAfterBackIntoAnotherVaultIsRefused();

    void pasteInsideVault_data();
    void pasteInsideVault();
    void vanishedItemsAreSkipped();
    void replaceQuestion_data();
    void replaceQuestion();
    void lockDuringPasteStopsTheLoop();
    void copyTakesTheOpenedFilesEdit_data();
    void copyTakesTheOpenedFilesEdit();

    void move_data();
    void move();

private:
    MainWindow &window() { return *m_fixture->window; }
    QString local(const QString &name) const { return m_fixture->local(name); }
    VEKItem *item(const QString &path) { return VEKFileSystem::getInstance()->findContainer(path); }
    VEKItemContainer *container(const QString &path) { return qobject_cast<VEKItemContainer *>(item(path)); }
    QAction *action(const char *name) { return window().findChild<QAction *>(QLatin1String(name)); }
    // Selects the named items of the folder and copies or cuts them through the command.
    bool takeItems(const QString &folder, const QStringList &names, bool cut);
    // Shows the folder with the named item (or nothing) selected.
    bool showTarget(const QString &folder, const QString &selected);
    // Pastes into the folder through the command; false when Paste is not offered there.
    bool pasteInto(const QString &folder);
    // Drags the items from a view of the window and drops them on the named row of the shown
    // container (the root when empty), as a copy; false when the view refuses them there.
    bool dropItemsOn(const QStringList &itemPaths, const QString &shown, const QString &row);
    // Moves the selection through the command, choosing the target in the folder picker.
    bool moveTo(const QString &target);
    // Home read again from its folder, as the next unlock reads it.
    void reloadHome();

    std::unique_ptr<VaultWindow> m_fixture;
};

void TestClipboardCommands::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->startWithTree());
    m_fixture->home->addFolder(QStringLiteral("Dest"));
    QCOMPARE(m_fixture->home->save(), 0);
    window().showContainer(VEKFileSystem::getInstance());
    QVERIFY(askedTexts().isEmpty());
}

void TestClipboardCommands::cleanup()
{
    COLEData::endTransfers();
    QGuiApplication::clipboard()->clear();
    m_fixture.reset();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

bool TestClipboardCommands::takeItems(const QString &folder, const QStringList &names, bool cut)
{
    if (!selectVaultItems(window(), container(folder), names))
        return false;
    QAction *command = action(cut ? "actionCutItem" : "actionCopyItem");
    if (!command->isEnabled() || !action("actionMoveItem")->isEnabled())
        return false;
    command->trigger();
    const COLEData *data = COLEData::fromClipboard();
    return data && data->mode() == (cut ? COLEData::CutMode : COLEData::CopyMode);
}

bool TestClipboardCommands::showTarget(const QString &folder, const QString &selected)
{
    if (!container(folder))
        return false;
    window().showContainer(container(folder));
    if (selected.isEmpty())
        return true;
    return selectRows(activeVaultView(window()), {selected});
}

bool TestClipboardCommands::pasteInto(const QString &folder)
{
    if (!showTarget(folder, QString()) || !action("actionPasteItem")->isEnabled())
        return false;
    action("actionPasteItem")->trigger();
    return true;
}

bool TestClipboardCommands::dropItemsOn(const QStringList &itemPaths, const QString &shown, const QString &row)
{
    return dropVaultItemsOn(window(), itemPaths, shown, row);
}

bool TestClipboardCommands::moveTo(const QString &target)
{
    if (!action("actionMoveItem")->isEnabled())
        return false;
    bool found = false;
    DialogDriver pick(QStringLiteral("VEKBrowseFolderDialog"), [&](QWidget *dialog) {
        auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("folderTreeView"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == target) {
                tree->setCurrentItem(*it);
                found = true;
            }
        }
        if (found)
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        else
            static_cast<QDialog *>(dialog)->reject();
    });
    action("actionMoveItem")->trigger();
    return pick.wasRun() && found;
}

void TestClipboardCommands::reloadHome()
{
    window().showContainer(VEKFileSystem::getInstance());
    VEKFileSystemTreeModel::getInstance()->refresh();
    m_fixture->home->unload();
    QCOMPARE(m_fixture->home->load(), 0);
}

// ---- What Paste offers ----

void TestClipboardCommands::canPasteItems_data()
{
    QTest::addColumn<QStringList>("copied"); // items of Home/tree
    QTest::addColumn<QString>("target");     // the shown container
    QTest::addColumn<QString>("selected");   // the item selected in it, if any
    QTest::addColumn<bool>("offered");

    QTest::newRow("into the vault") << QStringList{"b"} << "Home" << "" << true;
    QTest::newRow("into a selected sibling folder") << QStringList{"a.txt"} << "Home/tree" << "b" << true;
    QTest::newRow("into the selected vault at the root") << QStringList{"a.txt"} << "" << "Home" << true;
    QTest::newRow("into itself") << QStringList{"b"} << "Home/tree/b" << "" << false;
    QTest::newRow("into a sub-folder of itself") << QStringList{"b"} << "Home/tree/b/d" << "" << false;
    QTest::newRow("into its own folder") << QStringList{"a.txt", "b"} << "Home/tree" << "" << false;
    QTest::newRow("one of several into itself") << QStringList{"a.txt", "b"} << "Home/tree/b" << "" << false;
    QTest::newRow("a file as target") << QStringList{"a.txt"} << "Home/tree/b" << "c.txt" << false;
    QTest::newRow("the root as target") << QStringList{"a.txt"} << "" << "" << false;
    QTest::newRow("another vault") << QStringList{"a.txt"} << "Work/Letters" << "" << false;
    QTest::newRow("another vault selected at the root") << QStringList{"a.txt"} << "" << "Work" << false;
}

void TestClipboardCommands::canPasteItems()
{
    QFETCH(QStringList, copied);
    QFETCH(QString, target);
    QFETCH(QString, selected);
    QFETCH(bool, offered);

    QVERIFY(takeItems(QStringLiteral("Home/tree"), copied, false));
    QVERIFY(showTarget(target, selected));
    QCOMPARE(window().canPaste(), offered);
    QCOMPARE(action("actionPasteItem")->isEnabled(), offered);
}

void TestClipboardCommands::canPasteLocalFiles_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("removeWork");
    QTest::addColumn<bool>("offered");

    const QString file = QStringLiteral("file:///tmp/report.txt");
    QTest::newRow("into a folder") << file << "Home/tree" << "" << false << true;
    QTest::newRow("into the selected vault") << file << "" << "Work" << false << true;
    QTest::newRow("into a vault whose folder is missing") << file << "" << "Work" << true << false;
    QTest::newRow("the root as target") << file << "" << "" << false << false;
    QTest::newRow("a file as target") << file << "Home/tree" << "a.txt" << false << false;
    QTest::newRow("a file on another host") << "file://server/share/report.txt" << "Home/tree" << "" << false << false;
    QTest::newRow("a web link") << "https://example.com/report.txt" << "Home/tree" << "" << false << false;
}

void TestClipboardCommands::canPasteLocalFiles()
{
    QFETCH(QString, url);
    QFETCH(QString, target);
    QFETCH(QString, selected);
    QFETCH(bool, removeWork);
    QFETCH(bool, offered);

    if (removeWork)
        QVERIFY(QDir(m_fixture->work->getPhysicalPath()).removeRecursively());
    // Another program's copy (in this process: the offscreen clipboard has no other).
    auto *mime = new QMimeData;
    mime->setUrls({QUrl(url)});
    QGuiApplication::clipboard()->setMimeData(mime);
    QVERIFY(showTarget(target, selected));
    QCOMPARE(window().canPaste(), offered);
    QCOMPARE(action("actionPasteItem")->isEnabled(), offered);
}

void TestClipboardCommands::pasteAfterBackIntoAnotherVaultIsRefused()
{
    auto *tree = activeVaultView(window());
    const auto enter = [&](const QString &name) {
        QVERIFY(selectRows(tree, {name}));
        emit tree->doubleClicked(tree->currentIndex());
        tree = activeVaultView(window());
    };
    QVERIFY(takeItems(QStringLiteral("Home/tree"), {QStringLiteral("b")}, false));
    window().showContainer(VEKFileSystem::getInstance());
    tree = activeVaultView(window());
    enter(QStringLiteral("Home"));
    enter(QStringLiteral("Dest"));
    action("actionMoveBack")->trigger();
    action("actionMoveBack")->trigger();
    QCOMPARE(qobject_cast<VEKFileSystemModel *>(tree->model())->container(), VEKFileSystem::getInstance());
    tree = activeVaultView(window());
    enter(QStringLiteral("Work"));
    QCOMPARE(VEKFileSystemModel::getInstance()->container(), static_cast<VEKItemContainer *>(m_fixture->work));
    QVERIFY(!action("actionPasteItem")->isEnabled());
    // Ctrl+V reaches the command even so: it refuses too.
    QMetaObject::invokeMethod(&window(), "on_actionPasteItem_triggered");
    QVERIFY(!item("Work/b"));
    QVERIFY(askedTexts().isEmpty());

    // Back in the items' own vault, Paste is offered again.
    QVERIFY(pasteInto(QStringLiteral("Home/Dest")));
    QCOMPARE(vaultFileContent("Home/Dest/b/c.txt"), QByteArray("charlie"));
}

// ---- Paste ----

void TestClipboardCommands::pasteInsideVault_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("copy") << false;
    QTest::newRow("cut") << true;
}

void TestClipboardCommands::pasteInsideVault()
{
    QFETCH(bool, cut);

    QVERIFY(takeItems(QStringLiteral("Home/tree"), {QStringLiteral("a.txt"), QStringLiteral("b")}, cut));
    QVERIFY(pasteInto(QStringLiteral("Home/Dest")));
    QVERIFY(askedTexts().isEmpty());
    QCOMPARE(window().cursor().shape(), Qt::ArrowCursor);
    // A pasted cut is gone from the clipboard; a copy can be pasted again.
    QCOMPARE(COLEData::fromClipboard() == nullptr, cut);
    if (cut)
        QVERIFY(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());

    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(vaultFileContent("Home/Dest/a.txt"), QByteArray("alpha"));
        QCOMPARE(vaultFileContent("Home/Dest/b/c.txt"), QByteArray("charlie"));
        QCOMPARE(vaultFileContent("Home/Dest/b/d/e.txt"), QByteArray("echo"));
        QCOMPARE(item("Home/tree/a.txt") == nullptr, cut);
        QCOMPARE(item("Home/tree/b/d/e.txt") == nullptr, cut);
        // What the commands saved is what the vault holds on disk.
        reloadHome();
    }
}

void TestClipboardCommands::vanishedItemsAreSkipped()
{
    LogCapture log;
    QVERIFY(takeItems(QStringLiteral("Home/tree"), {QStringLiteral("a.txt"), QStringLiteral("b")}, true));
    // Renamed after the cut: the clipboard still names the old path.
    QVERIFY(selectVaultItems(window(), container(QStringLiteral("Home/tree")), {QStringLiteral("a.txt")}));
    DialogDriver rename(QStringLiteral("itemNameDialog"),
                        [](QWidget *dialog) { answerNameDialog(dialog, QStringLiteral("z.txt")); });
    action("actionRenameItem")->trigger();
    QVERIFY(rename.wasRun());
    QVERIFY(log.saw(QStringLiteral("flush clipboard")));

    QVERIFY(pasteInto(QStringLiteral("Home/Dest")));
    const QStringList texts = askedTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(QLatin1String("Home/tree/a.txt")), qPrintable(texts.first()));
    QCOMPARE(vaultFileContent("Home/tree/z.txt"), QByteArray("alpha"));
    QVERIFY(!item("Home/Dest/a.txt"));
    QVERIFY(!item("Home/Dest/z.txt"));
    QCOMPARE(vaultFileContent("Home/Dest/b/c.txt"), QByteArray("charlie"));
}

void TestClipboardCommands::replaceQuestion_data()
{
    QTest::addColumn<bool>("move"); // the move command, else copy and paste
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("asked");

    QTest::newRow("paste, yes answers all") << false << "Yes" << 1;
    QTest::newRow("paste, no each time") << false << "No" << 3;
    QTest::newRow("move, yes answers all") << true << "Yes" << 1;
    QTest::newRow("move, no each time") << true << "No" << 3;
}

void TestClipboardCommands::replaceQuestion()
{
    QFETCH(bool, move);
    QFETCH(QString, answer);
    QFETCH(int, asked);

    const QStringList names{"f1.txt", "f2.txt", "f3.txt"};
    QVERIFY(writeTree(local("src"), {{"f1.txt", "new 1"}, {"f2.txt", "new 2"}, {"f3.txt", "new 3"}}));
    QVERIFY(writeTree(local("dst"), {{"f1.txt", "old 1"}, {"f2.txt", "old 2"}, {"f3.txt", "old 3"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("src"), local("dst")}));
    for (int i = 0; i < asked; ++i)
        VEKMessageBox::pushAnswer(answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No);

    if (move) {
        QVERIFY(selectVaultItems(window(), container(QStringLiteral("Home/src")), names));
        QVERIFY(moveTo(QStringLiteral("Home/dst")));
    } else {
        QVERIFY(takeItems(QStringLiteral("Home/src"), names, false));
        QVERIFY(pasteInto(QStringLiteral("Home/dst")));
    }
    const QList<VEKMessageBox::Asked> boxes = VEKMessageBox::takeAsked();
    QCOMPARE(boxes.size(), asked);
    for (const VEKMessageBox::Asked &box : boxes)
        QCOMPARE(box.icon, QMessageBox::Question);

    const bool replaced = answer == QLatin1String("Yes");
    reloadHome();
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("f%1.txt").arg(i);
        QCOMPARE(vaultFileContent("Home/dst/" + name), (replaced ? "new " : "old ") + QByteArray::number(i));
        // Moved away only when replaced; a copy keeps its source.
        QCOMPARE(item("Home/src/" + name) != nullptr, !(move && replaced));
    }
}

void TestClipboardCommands::lockDuringPasteStopsTheLoop()
{
    QVERIFY(writeTree(local("src"), {{"f1.txt", "new 1"}, {"f2.txt", "new 2"}, {"f3.txt", "new 3"}}));
    QVERIFY(writeTree(local("dst"), {{"f1.txt", "old 1"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {local("src"), local("dst")}));
    QVERIFY(takeItems(QStringLiteral("Home/src"), {"f1.txt", "f2.txt", "f3.txt"}, true));

    // The lock comes while the question about f1 is open: the box closes and nothing more moves.
    VEKMessageBox::setAnswersRequired(false);
    bool locked = false;
    QTimer lock;
    lock.setInterval(0);
    connect(&lock, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!locked && widget->isVisible() && qobject_cast<VEKMessageBox *>(widget)) {
                locked = true;
                window().on_actionLock_triggered();
            }
        }
    });
    lock.start();
    QVERIFY(pasteInto(QStringLiteral("Home/dst")));
    lock.stop();
    VEKMessageBox::setAnswersRequired(true);
    VEKMessageBox::takeAsked();
    QVERIFY(locked);
    QVERIFY(window().isLocked());
    QCOMPARE(window().cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!window().findChild<QProgressDialog *>());
    QVERIFY(!COLEData::fromClipboard());

    QCOMPARE(m_fixture->home->load(), 0);
    QCOMPARE(vaultFileContent("Home/dst/f1.txt"), QByteArray("old 1"));
    QVERIFY(!item("Home/dst/f2.txt"));
    QCOMPARE(vaultFileContent("Home/src/f2.txt"), QByteArray("new 2"));
    QCOMPARE(vaultFileContent("Home/src/f3.txt"), QByteArray("new 3"));
}

// ---- Move ----

void TestClipboardCommands::copyTakesTheOpenedFilesEdit_data()
{
    QTest::addColumn<QString>("selected"); // an item of Home/tree
    QTest::addColumn<QString>("shown");    // the container shown for the drop or the paste
    QTest::addColumn<QString>("row");      // the row it is dropped on; empty: pasted
    QTest::addColumn<QString>("pasted");   // the copy of the opened file

    QTest::newRow("dropped into another vault") << "a.txt" << "Work" << "Taxes" << "Work/Taxes/a.txt";
    QTest::newRow("its folder dropped into another vault") << "b" << "" << "Work" << "Work/b/d/e.txt";
    QTest::newRow("pasted inside its vault") << "a.txt" << "Home/Dest" << "" << "Home/Dest/a.txt";
}

// A file open in its program and saved there: a copy of it carries what was saved.
void TestClipboardCommands::copyTakesTheOpenedFilesEdit()
{
    QFETCH(QString, selected);
    QFETCH(QString, shown);
    QFETCH(QString, row);
    QFETCH(QString, pasted);

    SilentOpener opener;
    FileOpener::setInstance(&opener);
    const auto noOpener = qScopeGuard([] { FileOpener::setInstance(nullptr); });
    const QString opened = selected == "b" ? "Home/tree/b/d/e.txt" : "Home/tree/a.txt";
    auto *file = qobject_cast<VEKFile *>(item(opened));
    QVERIFY(file);
    window().openFileInEditor(file);
    auto *watcher = window().findChild<VEKFileWatcher *>();
    const QString copy = MainWindow::tempPathForItem(tempCopiesPath, file);
    QVERIFY(watcher && watcher->isWatched(copy));
    // Saved by its program; the window has not noticed it yet.
    auto *notices = watcher->findChild<QFileSystemWatcher *>();
    QVERIFY(notices);
    notices->blockSignals(true);
    const auto unblock = qScopeGuard([notices] { notices->blockSignals(false); });
    const QByteArray edit = "saved in its program";
    QVERIFY(writeAll(copy, edit));

    if (row.isEmpty()) {
        QVERIFY(takeItems(QStringLiteral("Home/tree"), {selected}, false));
        QVERIFY(pasteInto(shown));
    } else {
        QVERIFY(dropItemsOn({"Home/tree/" + selected}, shown, row));
    }
    QVERIFY(askedTexts().isEmpty());
    QTRY_VERIFY(!watcher->storesPending());
    QCOMPARE(vaultFileContent(pasted), edit);
    QCOMPARE(vaultFileContent(opened), edit);
}

void TestClipboardCommands::move_data()
{
    QTest::addColumn<QStringList>("selected"); // items of Home/tree
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("present"); // afterwards, below Home
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("into the folder that holds it")
        << QStringList{"a.txt"} << "Home/tree" << QStringList{"tree/a.txt"} << QStringList{};
    QTest::newRow("a folder into itself")
        << QStringList{"b"} << "Home/tree/b" << QStringList{"tree/b/c.txt"} << QStringList{"tree/b/b"};
    QTest::newRow("a folder below itself, the file beside it moves")
        << QStringList{"a.txt", "b"} << "Home/tree/b/d" << QStringList{"tree/b/d/a.txt", "tree/b/d/e.txt"}
        << QStringList{"tree/a.txt", "tree/b/d/b"};
    QTest::newRow("into another folder") << QStringList{"a.txt", "b"} << "Home/Dest"
                                         << QStringList{"Dest/a.txt", "Dest/b/d/e.txt"}
                                         << QStringList{"tree/a.txt", "tree/b"};
    QTest::newRow("to the vault's top") << QStringList{"b"} << "Home" << QStringList{"b/c.txt", "tree/a.txt"}
                                        << QStringList{"tree/b"};
}

void TestClipboardCommands::move()
{
    QFETCH(QStringList, selected);
    QFETCH(QString, target);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    QVERIFY(selectVaultItems(window(), container(QStringLiteral("Home/tree")), selected));
    QVERIFY(moveTo(target));
    QVERIFY(askedTexts().isEmpty());
    QCOMPARE(window().cursor().shape(), Qt::ArrowCursor);
    reloadHome();
    for (const QString &path : present)
        QVERIFY2(item("Home/" + path), qPrintable(path));
    for (const QString &path : absent)
        QVERIFY2(!item("Home/" + path), qPrintable(path));
    // A moved file still decrypts.
    QVERIFY(!vaultFileContent("Home/" + present.first()).isEmpty());
}

QTEST_MAIN(TestClipboardCommands)
#include "tst_clipboardcommands.moc"
