#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "shownvaults.h"
#include "uiutils.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekfolder.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "veklistview.h"
#include "veksearchmodel.h"
#include "vektreeview.h"
#include "vekvault.h"

#include <QAction>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// The item views offscreen over a vault made through the engine.
class TestItemViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pressOnEmptySpaceLeavesNothingCurrent();
    void returnOpensLikeADoubleClick();
    void selectedItems();
    void backgroundsFollowTheModel();
    void emptyViewShowsTheHint();
    void localTreeReportsEveryPress();
    void busyVaultNeverStopsTheViews();
    void syncIcon();

private:
    static int hintPixels(QAbstractItemView *view);

    std::unique_ptr<QTemporaryDir> m_dir;
    VEKFileSystemModel *m_model = nullptr;
    VEKFileSystemTreeModel *m_tree = nullptr;
    VEKVault *m_vault = nullptr;
};

void TestItemViews::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_model = VEKFileSystemModel::getInstance(this);
    m_tree = VEKFileSystemTreeModel::getInstance(this);
    m_vault = addRootVault(m_dir->path(), QStringLiteral("Work"));
    QVERIFY(m_vault);
    for (const char *name : { "a.txt", "b.txt" }) {
        VEKFile *file = m_vault->addFile();
        file->setName(QString::fromLatin1(name));
    }
    m_model->setContainer(m_vault);
}

void TestItemViews::cleanup()
{
    clearShownVaults();
    m_dir.reset();
}

void TestItemViews::pressOnEmptySpaceLeavesNothingCurrent()
{
    VEKTreeView view;
    view.setModel(m_model);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &QAbstractItemView::clicked);

    view.setCurrentIndex(m_model->index(1, 0));
    QVERIFY(view.selectionModel()->hasSelection());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 250));
    QVERIFY(!view.selectionModel()->hasSelection());
    QVERIFY(!view.currentIndex().isValid());
    QCOMPARE(clicked.count(), 0);

    const QRect firstRow = view.visualRect(m_model->index(0, 0));
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, firstRow.center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toModelIndex().row(), 0);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, firstRow.center());

    // The icon page behaves alike and reports where the left button went down.
    VEKListView list;
    list.setModel(m_model);
    list.resize(400, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy leftClicked(&list, &VEKListView::mbLeftClicked);
    QSignalSpy listClicked(&list, &QAbstractItemView::clicked);
    list.setCurrentIndex(m_model->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(350, 250));
    QCOMPARE(leftClicked.count(), 1);
    QCOMPARE(leftClicked.first().first().toPoint(), QPoint(350, 250));
    QVERIFY(!list.currentIndex().isValid());
    QCOMPARE(listClicked.count(), 0);
    // Another button on empty space reports a click instead of clearing.
    list.setCurrentIndex(m_model->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(350, 250));
    QCOMPARE(leftClicked.count(), 1);
    QVERIFY(listClicked.count() >= 1);
}

void TestItemViews::returnOpensLikeADoubleClick()
{
    VEKTreeView view;
    view.setModel(m_model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(m_model->index(1, 0));
    QSignalSpy opened(&view, &QAbstractItemView::doubleClicked);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toModelIndex(), m_model->index(1, 0));
    QTest::keyClick(&view, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(opened.count(), 1);
}

void TestItemViews::selectedItems()
{
    VEKTreeView view;
    view.setModel(m_model);
    view.selectAll();
    const QList<VEKItem *> items = view.selectedItems();
    QCOMPARE(items.size(), 2); // one per row, not one per cell
    QCOMPARE(items.at(0), m_model->itemFromIndex(m_model->index(0, 0)));
    QCOMPARE(items.at(1), m_model->itemFromIndex(m_model->index(1, 0)));

    VEKListView list;
    list.setModel(m_model);
    list.selectionModel()->select(m_model->index(1, 0), QItemSelectionModel::Select);
    QCOMPARE(list.selectedItems(), QList<VEKItem *>{ items.at(1) });

    // The folder tree gives its containers.
    VEKTreeView dirView;
    dirView.setObjectName(QStringLiteral("dirView"));
    m_tree->refresh();
    dirView.setModel(m_tree);
    dirView.selectAll();
    QCOMPARE(dirView.selectedItems(), QList<VEKItem *>{ m_vault });

    // Local files are never vault items.
    QTemporaryDir local;
    QVERIFY(QDir(local.path()).mkdir(QStringLiteral("sub")));
    LocalFileSystemModel localModel;
    localModel.setObjectName(QStringLiteral("LocalFileSystemModel"));
    localModel.setRootPath(local.path());
    view.setModel(&localModel);
    view.selectAll();
    QVERIFY(view.selectionModel()->hasSelection());
    QVERIFY(view.selectedItems().isEmpty());
}

void TestItemViews::backgroundsFollowTheModel()
{
    const QColor paper(245, 244, 237);
    VEKSearchModel *search = VEKSearchModel::getInstance(this);
    VEKTreeView view;
    VEKListView list;
    view.setModel(search);
    list.setModel(search);
    QCOMPARE(view.palette().color(QPalette::Inactive, QPalette::Window), paper);
    QCOMPARE(list.palette().color(QPalette::Active, QPalette::Base), paper);
    view.setModel(m_model);
    list.setModel(m_model);
    QCOMPARE(view.palette().color(QPalette::Disabled, QPalette::Window), QColor(Qt::white));
    QCOMPARE(list.palette().color(QPalette::Inactive, QPalette::Base), QColor(Qt::white));
    QVERIFY(view.header()->stretchLastSection());
    QCOMPARE(view.header()->height(), view.header()->sizeHint().height());
}

// Pixels of the hint's exact grey; icons and text edges hold a few by chance, the hint hundreds.
int TestItemViews::hintPixels(QAbstractItemView *view)
{
    const QImage image = view->viewport()->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(238, 238, 238))
                ++count;
        }
    }
    return count;
}

void TestItemViews::emptyViewShowsTheHint()
{
    const int hint = 200;
    VEKTreeView view;
    view.setModel(m_model);
    view.resize(500, 300);
    // A container with items shows only the watermark.
    QVERIFY(hintPixels(&view) < hint / 4);
    VEKFolder *empty = m_vault->addFolder(QStringLiteral("Empty"));
    m_model->setContainer(empty);
    QVERIFY(hintPixels(&view) > hint);

    // The vault list has a vault: no hint.
    m_model->setContainer(VEKFileSystem::getInstance());
    QVERIFY(hintPixels(&view) < hint / 4);
    VEKListView list;
    list.setModel(m_model);
    list.resize(500, 300);
    m_model->setContainer(empty);
    QVERIFY(hintPixels(&list) > hint);

    // A root without vaults asks for one.
    VEKFileSystem *root = VEKFileSystem::getInstance();
    m_model->setContainer(root);
    root->detachChild_imp(m_vault); // frees it
    m_vault = nullptr;
    m_model->setContainer(root);
    QVERIFY(hintPixels(&list) > hint);
}

void TestItemViews::localTreeReportsEveryPress()
{
    QTemporaryDir local;
    QVERIFY(QDir(local.path()).mkdir(QStringLiteral("sub")));
    QFileSystemModel model;
    model.setRootPath(local.path());
    LocalDirTreeView view;
    view.setModel(&model);
    view.setRootIndex(model.index(local.path()));
    QVERIFY(!view.header()->stretchLastSection());
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex sub = model.index(local.filePath("sub"));
    QTRY_VERIFY(view.visualRect(sub).isValid());
    view.setCurrentIndex(sub);
    QSignalSpy clicked(&view, &QAbstractItemView::clicked);
    // Even on empty space the current folder is reported and stays current.
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 250));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toModelIndex(), sub);
    QCOMPARE(view.currentIndex(), sub);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 250));
}

void TestItemViews::busyVaultNeverStopsTheViews()
{
    VEKFolder *docs = m_vault->addFolder(QStringLiteral("Docs"));
    m_vault->addFolder(QStringLiteral("Photos"));
    for (int i = 0; i < 3; ++i) {
        VEKFile *file = docs->addFile();
        file->setName(QStringLiteral("letter %1.txt").arg(i));
    }
    VEKTreeView details;
    details.setModel(m_model);
    details.resize(400, 300);
    details.show();
    VEKTreeView dirView;
    dirView.setObjectName(QStringLiteral("dirView"));
    m_tree->refresh();
    dirView.setModel(m_tree);
    m_tree->setView(&dirView);
    dirView.resize(300, 300);
    dirView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details) && QTest::qWaitForWindowExposed(&dirView));

    // A worker holds the vault for writing until the test lets it go.
    QSemaphore locked;
    QSemaphore release;
    QThread *worker = QThread::create([&] {
        VEKItemTryLocker locker(m_vault, true, -1, true);
        locked.release();
        release.acquire();
    });
    worker->start();
    locked.acquire();

    m_model->setContainer(docs);
    details.repaint();
    const QModelIndex vaultRow = m_tree->index(0, 0);
    QVERIFY(vaultRow.isValid());
    dirView.expand(vaultRow);
    dirView.repaint();
    m_model->sort(2, Qt::DescendingOrder);
    details.repaint();

    release.release();
    worker->wait();
    delete worker;

    // Once the vault is free the views show it without anyone asking.
    QTRY_COMPARE(m_model->rowCount(), 3);
    QTRY_VERIFY(details.visualRect(m_model->index(2, 0)).isValid());
    QTRY_VERIFY(dirView.visualRect(m_tree->index(1, 0, vaultRow)).isValid());
    QCOMPARE(m_tree->data(m_tree->index(1, 0, vaultRow)).toString(), QStringLiteral("Photos"));
    m_tree->setView(nullptr);
}

void TestItemViews::syncIcon()
{
    QAction action(nullptr);
    UiUtils::getSyncIcon(&action, 0);
    QCOMPARE(action.toolTip(), QStringLiteral("Start synchronizing files now."));
    const QImage plain = action.icon().pixmap(32, 32).toImage();
    QVERIFY(!plain.isNull());
    UiUtils::getSyncIcon(&action, 12);
    QCOMPARE(action.toolTip(), QStringLiteral("There are 12 file(s) to be synchronized."));
    QVERIFY(action.icon().pixmap(32, 32).toImage() != plain);
}

QTEST_MAIN(TestItemViews)
#include "tst_itemviews.moc"
