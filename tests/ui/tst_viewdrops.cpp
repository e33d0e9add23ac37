#include "coledata.h"
#include "fileutils.h"
#include "localdirtreeview.h"
#include "localfilesystemmodel.h"
#include "recordingwindow.h"
#include "shownvaults.h"
#include "vekfolder.h"
#include "veklistview.h"
#include "vektreeview.h"
#include "vekvault.h"

#include <QFileSystemModel>
#include <QtTest>

// Drops on the item views, made of constructed drag events against vaults made through the
// engine: vault A holds x.txt ("alpha") and Docs/d.txt; vault B, which the vault views show,
// holds the folder Inbox and its own x.txt ("old"). The local folder holds f.txt, moved/a.txt,
// moved/.hidden and the empty folder sub.
class TestViewDrops : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void drops_data();
    void drops();

private:
    QString local(const QString &relative = QString()) const
    {
        return m_dir->filePath(QStringLiteral("local")) + (relative.isEmpty() ? QString() : QLatin1Char('/') + relative);
    }
    QString scratch() const { return m_dir->filePath(QStringLiteral("scratch")); }
    QMimeData *dragData(const QString &what);
    void checkEntry(const QString &what, bool present);

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingWindow *m_window = nullptr;
};

void TestViewDrops::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(Hollin::FileUtils::setTempPath(m_dir->filePath(QStringLiteral("private"))));
    VEKFileSystemModel *model = VEKFileSystemModel::getInstance(this);
    VEKFileSystemTreeModel::getInstance(this)->refresh();
    VEKVault *a = addRootVault(m_dir->path(), QStringLiteral("A"));
    VEKVault *b = addRootVault(m_dir->path(), QStringLiteral("B"));
    QVERIFY(a && b);
    storeFile(a, QStringLiteral("x.txt"), "alpha", scratch());
    storeFile(a->addFolder(QStringLiteral("Docs")), QStringLiteral("d.txt"), "delta", scratch());
    b->addFolder(QStringLiteral("Inbox"));
    storeFile(b, QStringLiteral("x.txt"), "old", scratch());
    QCOMPARE(a->save(), 0);
    QCOMPARE(b->save(), 0);
    model->setContainer(b);
    VEKFileSystemTreeModel::getInstance()->refresh();

    QVERIFY(QDir().mkpath(local(QStringLiteral("moved"))));
    QVERIFY(QDir().mkpath(local(QStringLiteral("sub"))));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("other"))));
    QVERIFY(writeAll(local(QStringLiteral("f.txt")), "f"));
    QVERIFY(writeAll(local(QStringLiteral("moved/a.txt")), "a"));
    QVERIFY(writeAll(local(QStringLiteral("moved/.hidden")), "h"));
    QVERIFY(writeAll(m_dir->filePath(QStringLiteral("other/o.txt")), "o"));
    m_window = new RecordingWindow;
}

void TestViewDrops::cleanup()
{
    COLEData::endTransfers();
    delete m_window;
    clearShownVaults();
    m_dir.reset();
}

// "items:A/x.txt,A/Docs" our own drag; "foreign:A/x.txt" the same bytes from elsewhere;
// "files:f.txt,moved" local files (relative to the local folder, or "../" the test folder);
// "url:..." one URL as written.
QMimeData *TestViewDrops::dragData(const QString &what)
{
    const QString kind = what.section(QLatin1Char(':'), 0, 0);
    const QStringList values = what.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
    if (kind == QLatin1String("items")) {
        auto *data = new COLEData(false);
        QList<VEKItem *> items;
        for (const QString &path : values)
            items << VEKFileSystem::getInstance()->findContainer(path);
        data->setItems(items);
        data->setMode(COLEData::DragMode);
        return data;
    }
    auto *data = new QMimeData;
    if (kind == QLatin1String("foreign")) {
        data->setData(COLEData::itemFormat(), COLEData::encodePaths(values));
    } else if (kind == QLatin1String("files")) {
        QList<QUrl> urls;
        for (const QString &name : values)
            urls << QUrl::fromLocalFile(QDir::cleanPath(local(name)));
        data->setUrls(urls);
    } else {
        data->setUrls({ QUrl(what.mid(4)) });
    }
    return data;
}

// "A/x.txt" or "A/x.txt=alpha" a vault item (with its content); "local:moved/a.txt" a local entry.
void TestViewDrops::checkEntry(const QString &what, bool present)
{
    if (what.startsWith(QLatin1String("local:"))) {
        const QString path = local(what.mid(6).section(QLatin1Char('='), 0, 0));
        QVERIFY2(QFileInfo::exists(path) == present, qPrintable(what));
        if (what.contains(QLatin1Char('=')))
            QCOMPARE(readAll(path), what.section(QLatin1Char('='), 1).toUtf8());
        return;
    }
    const QString path = what.section(QLatin1Char('='), 0, 0);
    QVERIFY2((VEKFileSystem::getInstance()->findContainer(path) != nullptr) == present, qPrintable(what));
    if (what.contains(QLatin1Char('=')))
        QCOMPARE(vaultContent(path, scratch()), what.section(QLatin1Char('='), 1).toUtf8());
}

void TestViewDrops::drops_data()
{
    QTest::addColumn<QString>("view");      // object name; the class follows from it
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("target");    // the row's text; empty: empty space
    QTest::addColumn<int>("modifiers");
    // pellmor, decline, lock (during an extraction), failcopy
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("accepted");     // the drag shows a drop cursor there
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Prefixes of calls on the window ("!x": none such); $L stands for the local folder, $T for
    // the test's folder.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("message");   // part of the one box shown, or none

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int alt = Qt::AltModifier;
    const QString ro = QStringLiteral("read-only");

    // Vault items on vault containers: the window's controller copies or moves them (its own
    // tests show how); here, which target and which action the view asks for.
    QTest::newRow("copy into another vault's folder")
        << "treeView" << "items:A/x.txt" << "Inbox" << none << "" << true
        << QStringList{ "A/x.txt=alpha" } << QStringList() << QStringList{ "dropItems B/Inbox A/x.txt copy" } << "";
    QTest::newRow("Shift moves between vaults")
        << "treeView" << "items:A/x.txt" << "Inbox" << shift << "" << true
        << QStringList() << QStringList() << QStringList{ "dropItems B/Inbox A/x.txt move" } << "";
    QTest::newRow("Alt moves on the detail page")
        << "treeView" << "items:A/x.txt" << "Inbox" << alt << "" << true
        << QStringList() << QStringList() << QStringList{ "dropItems B/Inbox A/x.txt move" } << "";
    QTest::newRow("Alt copies on the icon page")
        << "listView" << "items:A/x.txt" << "Inbox" << alt << "" << true
        << QStringList() << QStringList() << QStringList{ "dropItems B/Inbox A/x.txt copy" } << "";
    QTest::newRow("a file row stands for the shown vault")
        << "listView" << "items:A/Docs" << "x.txt" << none << "" << true
        << QStringList() << QStringList() << QStringList{ "dropItems B A/Docs copy" } << "";
    QTest::newRow("empty space of the folder tree refuses")
        << "dirView" << "items:A/Docs" << "" << none << "" << false
        << QStringList{ "A/Docs" } << QStringList() << QStringList{ "!dropItems" } << "";
    QTest::newRow("a vault row of the folder tree takes a moved folder")
        << "dirView" << "items:A/Docs" << "B" << shift << "" << true
        << QStringList() << QStringList() << QStringList{ "dropItems B A/Docs move" } << "";
    QTest::newRow("another program's item format is ignored")
        << "treeView" << "foreign:A/x.txt" << "Inbox" << none << "" << false
        << QStringList{ "A/x.txt" } << QStringList() << QStringList{ "!dropItems" } << "";
    QTest::newRow("read-only device refuses vault items")
        << "treeView" << "items:A/x.txt" << "Inbox" << none << "pellmor" << true
        << QStringList{ "A/x.txt" } << QStringList() << QStringList{ "!dropItems" } << ro;

    // Local files on vault containers: the controller adds them (and after a move deletes what
    // it added).
    QTest::newRow("Shift asks for a move of the files")
        << "treeView" << "files:f.txt,moved" << "Inbox" << shift << "" << true
        << QStringList{ "local:f.txt" } << QStringList() << QStringList{ "dropFiles B/Inbox $L/f.txt,$L/moved move" }
        << "";
    QTest::newRow("without Shift the files are copied")
        << "listView" << "files:f.txt" << "" << none << "" << true
        << QStringList{ "local:f.txt" } << QStringList() << QStringList{ "dropFiles B $L/f.txt copy" } << "";
    QTest::newRow("a file URL of another host is refused")
        << "treeView" << "url:file://server/share/x.txt" << "Inbox" << none << "" << false
        << QStringList() << QStringList() << QStringList{ "!dropFiles" } << "";
    QTest::newRow("a web link is refused")
        << "listView" << "url:https://example.org/x.txt" << "" << none << "" << false
        << QStringList() << QStringList() << QStringList{ "!dropFiles" } << "";
    QTest::newRow("read-only device refuses local files")
        << "listView" << "files:f.txt" << "" << none << "pellmor" << true
        << QStringList() << QStringList() << QStringList{ "!dropFiles" } << ro;

    // The local file list.
    QTest::newRow("vault items on the local list are extracted, never removed")
        << "fsTreeView" << "items:A/x.txt" << "" << shift << "" << true
        << QStringList{ "local:x.txt=alpha", "A/x.txt" } << QStringList() << QStringList{ "decrypt", "!confirm" } << "";
    QTest::newRow("a local file on the list of its own folder does nothing")
        << "fsTreeView" << "files:f.txt" << "" << none << "" << true
        << QStringList() << QStringList() << QStringList{ "!copy", "!move" } << "";
    QTest::newRow("a local file moved into a listed folder")
        << "fsTreeView" << "files:../other/o.txt" << "moved" << alt << "" << true
        << QStringList() << QStringList() << QStringList{ "move $T/other/o.txt $L/moved" } << "";
    QTest::newRow("a failed local move lets the drag source delete nothing")
        << "fsTreeView" << "files:../other/o.txt" << "moved" << shift << "failcopy" << true
        << QStringList() << QStringList() << QStringList{ "move $T/other/o.txt $L/moved" } << "";
    QTest::newRow("a local folder onto itself is refused")
        << "fsTreeView" << "files:moved" << "moved" << none << "" << false
        << QStringList() << QStringList() << QStringList{ "!copy", "!move" } << "";

    // The local folder tree.
    QTest::newRow("folder tree: Shift extracts, then removes after the yes")
        << "fsDirView" << "items:A/x.txt,A/Docs" << "sub" << shift << "" << true
        << QStringList{ "local:sub/x.txt=alpha", "local:sub/Docs/d.txt=delta" } << QStringList()
        << QStringList{ "decrypt", "confirm", "remove A/x.txt,A/Docs" } << "";
    QTest::newRow("folder tree: a declined delete keeps the items")
        << "fsDirView" << "items:A/x.txt" << "sub" << shift << "decline" << true
        << QStringList{ "local:sub/x.txt", "A/x.txt" } << QStringList() << QStringList{ "confirm", "!remove" } << "";
    QTest::newRow("folder tree: without Shift nothing is asked")
        << "fsDirView" << "items:A/x.txt" << "sub" << none << "" << true
        << QStringList{ "local:sub/x.txt", "A/x.txt" } << QStringList() << QStringList{ "!confirm" } << "";
    QTest::newRow("folder tree: locked meanwhile removes nothing")
        << "fsDirView" << "items:A/x.txt" << "sub" << shift << "lock" << true
        << QStringList{ "local:sub/x.txt", "A/x.txt" } << QStringList() << QStringList{ "!confirm" } << "";
    QTest::newRow("folder tree: read-only device extracts and keeps")
        << "fsDirView" << "items:A/x.txt" << "sub" << shift << "pellmor" << true
        << QStringList{ "local:sub/x.txt", "A/x.txt" } << QStringList() << QStringList{ "!confirm" } << ro;
    QTest::newRow("folder tree: local files copied")
        << "fsDirView" << "files:f.txt" << "sub" << none << "" << true
        << QStringList() << QStringList() << QStringList{ "copy $L/f.txt $L/sub" } << "";
    QTest::newRow("folder tree: a failed local move lets the drag source delete nothing")
        << "fsDirView" << "files:f.txt" << "sub" << shift << "failcopy" << true
        << QStringList() << QStringList() << QStringList{ "move $L/f.txt $L/sub" } << "";
    QTest::newRow("folder tree: a folder onto itself is refused")
        << "fsDirView" << "files:sub" << "sub" << shift << "" << false
        << QStringList() << QStringList() << QStringList{ "!copy", "!move" } << "";
}

void TestViewDrops::drops()
{
    QFETCH(QString, view);
    QFETCH(QString, data);
    QFETCH(QString, target);
    QFETCH(int, modifiers);
    QFETCH(QString, window);
    QFETCH(bool, accepted);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, calls);
    QFETCH(QString, message);

    m_window->pellmor = window == QLatin1String("pellmor");
    m_window->confirmAnswer = window != QLatin1String("decline");
    m_window->lockDuringExtract = window == QLatin1String("lock");
    m_window->copyResult = window != QLatin1String("failcopy");

    LocalFileSystemModel localModel;
    localModel.setObjectName(QStringLiteral("LocalFileSystemModel"));
    localModel.setRootPath(local());
    QFileSystemModel folderModel;
    std::unique_ptr<QAbstractItemView> itemView;
    if (view == QLatin1String("listView")) {
        auto *list = new VEKListView;
        list->setModel(VEKFileSystemModel::getInstance());
        list->setMainWindow(m_window);
        itemView.reset(list);
    } else if (view == QLatin1String("fsDirView")) {
        auto *tree = new LocalDirTreeView;
        folderModel.setRootPath(local());
        tree->setModel(&folderModel);
        tree->setRootIndex(folderModel.index(local()));
        tree->setMainWindow(m_window);
        itemView.reset(tree);
    } else {
        auto *tree = new VEKTreeView;
        tree->setObjectName(view);
        if (view == QLatin1String("dirView"))
            tree->setModel(VEKFileSystemTreeModel::getInstance());
        else if (view == QLatin1String("fsTreeView"))
            tree->setModel(&localModel);
        else
            tree->setModel(VEKFileSystemModel::getInstance());
        tree->setMainWindow(m_window);
        itemView.reset(tree);
    }
    itemView->resize(600, 400);
    itemView->show();
    QVERIFY(QTest::qWaitForWindowExposed(itemView.get()));

    QPoint pos(itemView->viewport()->width() - 5, itemView->viewport()->height() - 5);
    if (!target.isEmpty()) {
        const QAbstractItemModel *model = itemView->model();
        const QModelIndex root = itemView->rootIndex();
        QModelIndex hit;
        QTRY_VERIFY((hit = model->match(model->index(0, 0, root), Qt::DisplayRole, target, 1, Qt::MatchExactly)
                               .value(0))
                        .isValid());
        QTRY_VERIFY(itemView->visualRect(hit).isValid());
        pos = itemView->visualRect(hit).center();
    } else {
        QVERIFY(!itemView->indexAt(pos).isValid());
    }

    std::unique_ptr<QMimeData> mime(dragData(data));
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const auto keys = Qt::KeyboardModifiers(modifiers);
    QWidget *viewport = itemView->viewport();
    QDragEnterEvent enter(pos, actions, mime.get(), Qt::LeftButton, keys);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(pos, actions, mime.get(), Qt::LeftButton, keys);
    QApplication::sendEvent(viewport, &move);
    QCOMPARE(enter.isAccepted() && move.isAccepted(), accepted);
    if (accepted) {
        const bool moves = view == QLatin1String("listView") || view == QLatin1String("fsDirView")
                               || !view.startsWith(QLatin1String("fs"))
            ? modifiers & Qt::ShiftModifier
            : modifiers & (Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(move.dropAction(), moves ? Qt::MoveAction : Qt::CopyAction);
    }
    // The drop itself checks again: a refused drag dropped anyway changes nothing.
    QDropEvent drop(pos, actions, mime.get(), Qt::LeftButton, keys);
    QApplication::sendEvent(viewport, &drop);
    QThreadPool::globalInstance()->waitForDone();

    // Drops of vault items, and local copies that failed, never let the drag source delete
    // anything.
    if (data.startsWith(QLatin1String("items:")) || window == QLatin1String("failcopy"))
        QVERIFY(!drop.isAccepted() || drop.dropAction() == Qt::CopyAction);
    for (const QString &entry : present)
        checkEntry(entry, true);
    for (const QString &entry : absent)
        checkEntry(entry, false);
    for (QString call : calls) {
        call.replace(QLatin1String("$L"), local()).replace(QLatin1String("$T"), m_dir->path());
        if (call.startsWith(QLatin1Char('!')))
            QVERIFY2(m_window->count(call.mid(1)) == 0, qPrintable(m_window->calls.join(QLatin1Char('\n'))));
        else
            QVERIFY2(m_window->count(call) > 0, qPrintable(call + " in:\n" + m_window->calls.join(QLatin1Char('\n'))));
    }
    if (message.isEmpty()) {
        QVERIFY2(m_window->messages.isEmpty(), qPrintable(m_window->messages.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(m_window->messages.size(), 1);
        QVERIFY2(m_window->messages.first().contains(message), qPrintable(m_window->messages.first()));
    }
    // Nothing is left decrypted for another program: our own drops read the item paths.
    QVERIFY(TransferFolder::all().isEmpty());
}

QTEST_MAIN(TestViewDrops)
#include "tst_viewdrops.moc"
