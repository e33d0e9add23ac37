#include "lockoradrive.h"
#include "mainwindow.h"
#include "useraction.h"
#include "vekfilesystemmodel.h"
#include "vekmessagebox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QStackedWidget>
#include <QtTest>

// Which commands the user can use in each state of the window, over a drive made by the engine
// and opened with its password: the menus, the tool bar, the buttons and the context menus, as
// the user reaches them.
class TestCommandStates : public QObject
{
    Q_OBJECT

private slots:
    void init() { beginDriveTest(); }
    void cleanup() { endDriveTest(); }
    void commandsOfEachState_data();
    void commandsOfEachState();

private:
    static void select(MainWindow &window, const QString &name);
};

void TestCommandStates::select(MainWindow &window, const QString &name)
{
    auto *stack = window.findChild<QStackedWidget *>("vekViewStackedWidget");
    auto *view = window.findChild<QAbstractItemView *>(stack->currentIndex() == 1 ? "listView" : "treeView");
    QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (VEKFileSystemModel::itemFromIndex(index)->getName() == name) {
            view->setFocus();
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                               | QItemSelectionModel::Rows);
            emit view->clicked(index);
            return;
        }
    }
    QFAIL(qPrintable("no row " + name));
}

void TestCommandStates::commandsOfEachState_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("enabled");

    // Always there: the Help menu and Exit.
    const QStringList always{"actionAbout", "actionCheckUpdate", "actionExit", "actionSupport_Center"};
    // The vault page: the browse buttons of the computer side, the view modes, the lock, the
    // options, Select All, and the computer side's own menu (its rule runs on a click there).
    const QStringList page = always
                             + QStringList{"actionBrowseComputer", "actionBrowseDesktop", "actionBrowseMyDocuments",
                                           "actionDetails", "actionList", "actionThumbnail", "actionLock",
                                           "actionOptions", "actionSelectAll", "actionLocalRenameItem",
                                           "actionLocalDeleteItem", "actionChange_Password", "actionRestore_Vault"};
    // Inside the vault the unlock opened: back to the list, new items, its properties and
    // backups, the details view's column menu.
    const QStringList inVault = page
                                + QStringList{"actionMoveBack", "actionMoveHome", "actionNew_Folder", "actionAdd_Files",
                                              "actionVaultProperty", "actionBackupVault", "actionBackupAllVault",
                                              "actionShowDateModified", "actionShowDateCreated",
                                              "actionShowOriginalSize"};
    const QStringList item{"actionDecrypt_File", "actionRenameItem", "actionDeleteItem", "actionCopyItem",
                           "actionCutItem", "actionMoveItem"};

    QTest::newRow("login page") << false << "login" << always;
    QTest::newRow("login page after a lock") << false << "locked" << (always + QStringList{"actionChange_Password"});
    // The list of vaults is shown as icons; Back leads into the vault the unlock opened.
    QTest::newRow("vault list") << false << "root" << (page + QStringList{"actionMoveBack"});
    QTest::newRow("vault list, a vault selected")
        << false << "root:USB Flash Drive"
        << (page
            + QStringList{"actionMoveBack", "actionRenameItem", "actionNew_Folder", "actionAdd_Files",
                          "actionVaultProperty", "actionBackupVault", "actionBackupAllVault"});
    QTest::newRow("inside a vault") << false << "vault" << inVault;
    QTest::newRow("inside a vault, a file") << false << "vault:note-USB Flash Drive.txt" << (inVault + item);
    QTest::newRow("inside a vault, a folder") << false << "vault:Docs" << (inVault + item);
    // Nothing that writes to the drive: restoring, changing the password or the options,
    // adding, renaming, deleting, cutting, moving. Reading, extracting, copying out and
    // backing up to the computer stay.
    const QStringList writing{"actionRestore_Vault", "actionChange_Password", "actionOptions", "actionAdd_Files",
                              "actionRenameItem", "actionDeleteItem", "actionCutItem", "actionMoveItem",
                              "actionNew_Folder"};
    QStringList readOnlyFile = inVault + item;
    for (const QString &name : writing)
        readOnlyFile.removeAll(name);
    QTest::newRow("read-only drive, a file") << true << "vault:note-USB Flash Drive.txt" << readOnlyFile;
    QStringList readOnlyRoot = page + QStringList{"actionMoveBack"};
    for (const QString &name : writing)
        readOnlyRoot.removeAll(name);
    QTest::newRow("read-only drive, vault list") << true << "root" << readOnlyRoot;
}

void TestCommandStates::commandsOfEachState()
{
    QFETCH(bool, readOnly);
    QFETCH(QString, state);
    QFETCH(QStringList, enabled);

    UsbDriveFixture drive;
    makeDrive(drive);
    MainWindow::StartupEnvironment environment = drive.environment();
    if (readOnly) {
        environment.writeProbe = [](const QString &) { return false; };
        VEKMessageBox::pushAnswer(MainWindow::okText()); // the notice of the read-only mode
    }
    MainWindow window;
    QCOMPARE(window.init(environment), 0);
    VEKMessageBox::takeAsked();

    const QString place = state.section(QLatin1Char(':'), 0, 0);
    const QString selected = state.section(QLatin1Char(':'), 1);
    if (place != QLatin1String("login")) {
        QVERIFY(submitPassword(window, QStringLiteral("pw")));
        // The unlock opens the drive's vault once its own call has returned.
        QTRY_COMPARE(VEKFileSystemModel::getInstance()->container()->getName(), QStringLiteral("USB Flash Drive"));
    }
    if (place == QLatin1String("locked"))
        USER_TRIGGER(window.findChild<QAction *>("actionLock"));
    if (place == QLatin1String("root"))
        USER_TRIGGER(window.findChild<QAction *>("actionMoveHome"));
    if (!selected.isEmpty())
        select(window, selected);
    QCOMPARE(window.isLocked(), place == QLatin1String("login") || place == QLatin1String("locked"));

    std::sort(enabled.begin(), enabled.end());
    const QStringList actual = UserAction::triggerable(&window);
    QStringList missing;
    QStringList extra;
    for (const QString &name : enabled)
        if (!actual.contains(name))
            missing << name;
    for (const QString &name : actual)
        if (!enabled.contains(name))
            extra << name;
    QVERIFY2(missing.isEmpty() && extra.isEmpty(),
             qPrintable("not usable: " + missing.join(' ') + "; usable besides: " + extra.join(' ')));
    QVERIFY(VEKMessageBox::takeAsked().isEmpty());
}

QTEST_MAIN(TestCommandStates)
#include "tst_commandstates.moc"
