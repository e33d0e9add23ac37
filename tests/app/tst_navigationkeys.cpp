#include "localfilesystemmodel.h"
#include "dialogdriver.h"
#include "testfiles.h"
#include "vaultwindow.h"
#include "vekfilesystemmodel.h"
#include "vekmessagebox.h"
#include "vektreeview.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

// F2, Delete and Ctrl+A as the user types them: the keys act on the pane the user worked in
// last and never on both. Runs on a real X server (xvfb-run): shortcuts need an active window.
class TestNavigationKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void renameAndDeleteFollowThePaneUsedLast();
    void selectAllInTheLocalListLeavesVaultItemsAlone();

private:
    QAction *action(const char *name) { return m_fixture->window->findChild<QAction *>(QLatin1String(name)); }
    QTreeView *view(const char *name) { return m_fixture->window->findChild<QTreeView *>(QLatin1String(name)); }
    static void clickRow(QTreeView *view, const QString &name);
    // Which of the two pairs a key reached: "vault", "local", or "" for none.
    QString pressedOn(QTreeView *view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<VaultWindow> m_fixture;
};

void TestNavigationKeys::init()
{
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->start());
    MainWindow &window = *m_fixture->window;
    window.showContainer(m_fixture->work);
    const QString folder = m_fixture->drive.root() + "/local";
    QVERIFY(QDir().mkpath(folder));
    for (const char *name : {"x.txt", "y.txt", "z.txt"})
        QVERIFY(writeAll(folder + "/" + name, "text"));
    qobject_cast<LocalFileSystemModel *>(view("fsTreeView")->model())->setRootPath(folder);
    window.resize(1000, 700);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void TestNavigationKeys::cleanup()
{
    m_fixture.reset();
    VEKMessageBox::setAnswersRequired(false);
}

void TestNavigationKeys::clickRow(QTreeView *view, const QString &name)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() == name) {
            view->setFocus();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            return;
        }
    }
    QFAIL(qPrintable("no row " + name));
}

QString TestNavigationKeys::pressedOn(QTreeView *view, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const bool rename = key == Qt::Key_F2;
    QSignalSpy vault(action(rename ? "actionRenameItem" : "actionDeleteItem"), &QAction::triggered);
    QSignalSpy local(action(rename ? "actionLocalRenameItem" : "actionLocalDeleteItem"), &QAction::triggered);
    // The commands run: their name dialogs are closed unanswered, their boxes answer no.
    DialogDriver closeNameDialog(QStringLiteral("itemNameDialog"), [](QWidget *dialog) {
        static_cast<QDialog *>(dialog)->reject();
    });
    QTest::keyClick(view, key, modifiers);
    if (vault.count() + local.count() != 1)
        return QString();
    return vault.count() ? QStringLiteral("vault") : QStringLiteral("local");
}

void TestNavigationKeys::renameAndDeleteFollowThePaneUsedLast()
{
    QTreeView *vaultList = view("treeView");
    QTreeView *localList = view("fsTreeView");

    clickRow(vaultList, "a.txt");
    QCOMPARE(pressedOn(vaultList, Qt::Key_F2), QStringLiteral("vault"));
    QCOMPARE(pressedOn(vaultList, Qt::Key_Delete), QStringLiteral("vault"));

    clickRow(localList, "x.txt");
    QCOMPARE(pressedOn(localList, Qt::Key_F2), QStringLiteral("local"));
    QCOMPARE(pressedOn(localList, Qt::Key_Delete), QStringLiteral("local"));
    // The vault selection stays, yet the keys belong to the local list now.
    QCOMPARE(pressedOn(vaultList, Qt::Key_F2), QStringLiteral("local"));

    clickRow(vaultList, "Letters");
    QCOMPARE(pressedOn(vaultList, Qt::Key_F2), QStringLiteral("vault"));
    QCOMPARE(pressedOn(localList, Qt::Key_Delete), QStringLiteral("vault"));

    // Two local rows: no local rename, and the vault's stays off.
    clickRow(localList, "x.txt");
    QTest::mouseClick(localList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      localList->visualRect(localList->model()->index(1, 0)).center());
    QCOMPARE(localList->selectionModel()->selectedRows().size(), 2);
    QCOMPARE(pressedOn(localList, Qt::Key_F2), QString());
    QCOMPARE(pressedOn(localList, Qt::Key_Delete), QStringLiteral("local"));
}

void TestNavigationKeys::selectAllInTheLocalListLeavesVaultItemsAlone()
{
    QTreeView *vaultList = view("treeView");
    QTreeView *localList = view("fsTreeView");
    clickRow(vaultList, "a.txt");

    localList->setFocus();
    QTest::keyClick(localList, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(localList->selectionModel()->selectedRows().size(), 3);
    QVERIFY(action("actionLocalDeleteItem")->isEnabled());
    QVERIFY(!action("actionDeleteItem")->isEnabled());
    QCOMPARE(pressedOn(localList, Qt::Key_Delete), QStringLiteral("local"));
    QCOMPARE(m_fixture->work->getItemCount(), 3);

    // Back in the vault list, Ctrl+A selects the vault items and Delete is theirs.
    vaultList->setFocus();
    QTest::keyClick(vaultList, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_fixture->window->selectedItems().size(), 3);
    QCOMPARE(pressedOn(vaultList, Qt::Key_Delete), QStringLiteral("vault"));
}

QTEST_MAIN(TestNavigationKeys)
#include "tst_navigationkeys.moc"
