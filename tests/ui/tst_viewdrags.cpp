#include "coledata.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "recordingwindow.h"
#include "shownvaults.h"
#include "vekfolder.h"
#include "veklistview.h"
#include "vektreeview.h"
#include "vekvault.h"

#include <QApplication>
#include <QDrag>
#include <QFileSystemModel>
#include <QTimer>
#include <QtTest>

// Drags started from the views: after the start distance only, with what data and image.
class TestViewDrags : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void localFilesStartAfterTheDistance();
    void vaultItemsTravelAsPaths();
    void folderTreeDragsTheCurrentFolder();

private:
    struct Seen
    {
        bool started = false;
        QStringList formats;
        QList<QUrl> urls;
        QStringList itemPaths;
        QImage pixmap;
        QPoint hotSpot;
    };
    // Moves the mouse from the press by distance with the left button held; what a drag that
    // started carried. Offscreen a drag ends at once, without a drop.
    Seen dragFrom(QAbstractItemView *view, const QPoint &press, int distance);

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingWindow *m_window = nullptr;
};

void TestViewDrags::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    VEKFileSystemModel::getInstance(this);
    VEKFileSystemTreeModel::getInstance(this);
    m_window = new RecordingWindow;
}

void TestViewDrags::cleanup()
{
    delete m_window;
    clearShownVaults();
    m_dir.reset();
}

namespace {

// The folder tree with its drag start in reach.
class OpenDirTree : public LocalDirTreeView
{
public:
    using LocalDirTreeView::startDrag;
};

} // namespace

TestViewDrags::Seen TestViewDrags::dragFrom(QAbstractItemView *view, const QPoint &press, int distance)
{
    Seen seen;
    QTimer::singleShot(0, view, [&]() {
        if (QDrag *drag = view->findChild<QDrag *>()) {
            seen.started = true;
            seen.formats = drag->mimeData()->formats();
            if (!COLEData::ownData(drag->mimeData()))
                seen.urls = drag->mimeData()->urls();
            seen.itemPaths = ownItemPaths(drag->mimeData());
            seen.pixmap = drag->pixmap().toImage();
            seen.hotSpot = drag->hotSpot();
        }
    });
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QMouseEvent move(QEvent::MouseMove, press + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QCoreApplication::processEvents();
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, press + QPoint(distance, 0));
    return seen;
}

void TestViewDrags::localFilesStartAfterTheDistance()
{
    QVERIFY(writeAll(m_dir->filePath("a.txt"), "a"));
    QVERIFY(writeAll(m_dir->filePath("b.txt"), "b"));
    LocalFileSystemModel model;
    model.setObjectName(QStringLiteral("LocalFileSystemModel"));
    model.setRootPath(m_dir->path());
    VEKTreeView view;
    view.setModel(&model);
    view.setMainWindow(m_window);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint first = view.visualRect(model.index(0, 0)).center();
    const int distance = QApplication::startDragDistance();

    QVERIFY(!dragFrom(&view, first, distance - 1).started);
    const Seen one = dragFrom(&view, first, distance);
    QVERIFY(one.started);
    QCOMPARE(one.formats, QStringList{ "text/uri-list" });
    QCOMPARE(one.urls, QList<QUrl>{ QUrl::fromLocalFile(model.getFileInfo(model.index(0, 0)).absoluteFilePath()) });
    QCOMPARE(one.pixmap, QImage(QStringLiteral(":/res/file_24.png")).convertToFormat(one.pixmap.format()));
    QCOMPARE(one.hotSpot, QPoint(one.pixmap.width() - 20, 0));

    view.selectAll();
    const Seen two = dragFrom(&view, first, distance);
    QCOMPARE(two.urls.size(), 2);
    QCOMPARE(two.pixmap, QImage(QStringLiteral(":/res/files_24.png")).convertToFormat(two.pixmap.format()));
}

void TestViewDrags::vaultItemsTravelAsPaths()
{
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("V"));
    QVERIFY(vault);
    vault->addFolder(QStringLiteral("Docs"));
    VEKFolder *bad = vault->addFolder(QStringLiteral("pc"));
    VEKFileSystemModel::getInstance()->setContainer(vault);
    VEKListView view;
    view.setModel(VEKFileSystemModel::getInstance());
    view.setMainWindow(m_window);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex docs = VEKFileSystemModel::getInstance()->index(0, 0);
    const QPoint press = view.visualRect(docs).center();

    const Seen seen = dragFrom(&view, press, QApplication::startDragDistance());
    QVERIFY(seen.started);
    QCOMPARE(seen.formats, QStringList({ "application/x-vekitem", "text/uri-list" }));
    QCOMPARE(seen.itemPaths, QStringList{ "V/Docs" });
    // Nothing was decrypted for a drag that nobody dropped.
    QVERIFY(TransferFolder::all().isEmpty());

    // A name the path format cannot carry refuses the drag with a message.
    bad->setName(QStringLiteral("pc|one"));
    view.clearSelection();
    const QPoint badPress = view.visualRect(VEKFileSystemModel::getInstance()->index(1, 0)).center();
    QVERIFY(!dragFrom(&view, badPress, QApplication::startDragDistance()).started);
    QCOMPARE(m_window->messages, QStringList{ COLEData::refusedNameText(QStringLiteral("pc|one")) });
}

void TestViewDrags::folderTreeDragsTheCurrentFolder()
{
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("one/two")));
    QFileSystemModel model;
    model.setRootPath(m_dir->path());
    OpenDirTree view;
    view.setModel(&model);
    view.setMainWindow(m_window);
    view.setRootIndex(model.index(m_dir->path()));
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex one = model.index(m_dir->filePath(QStringLiteral("one")));
    QTRY_VERIFY(view.visualRect(one).isValid());
    const QPoint press = view.visualRect(one).center();
    const Seen seen = dragFrom(&view, press, QApplication::startDragDistance());
    QVERIFY(seen.started);
    QCOMPARE(seen.urls, QList<QUrl>{ QUrl::fromLocalFile(m_dir->filePath(QStringLiteral("one"))) });
    QVERIFY(seen.pixmap.isNull());

    // A drive root has no file name and is not dragged.
    view.selectionModel()->setCurrentIndex(model.index(QStringLiteral("/")), QItemSelectionModel::NoUpdate);
    bool started = false;
    QTimer::singleShot(0, &view, [&]() { started = view.findChild<QDrag *>() != nullptr; });
    view.startDrag();
    QCoreApplication::processEvents();
    QVERIFY(!started);
}

QTEST_MAIN(TestViewDrags)
#include "tst_viewdrags.moc"
