#include "askedboxes.h"
#include "coledata.h"
#include "dialogdriver.h"
#include "fileutils.h"
#include "treefiles.h"
#include "vaultviews.h"
#include "vaultwindow.h"
#include "vekfilesystemtreemodel.h"
#include "vekmessagebox.h"
#include "veksettings.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// What leaves a vault or the computer once it was moved, through the main window: vault items
// cut or dragged out to another program, and local files moved into a vault. Over the vaults of
// VaultWindow; Home holds tree (a.txt, b/c.txt, b/d/e.txt).
class TestDeliveries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void delivery_data();
    void delivery();
    void handOverInterrupted_data();
    void handOverInterrupted();
    void movedSourcesLoseOnlyWhatWasAdded_data();
    void movedSourcesLoseOnlyWhatWasAdded();
    void linksAreLeftOut();
    void removalSkipsWhatChanged();

private:
    MainWindow &window() { return *m_fixture->window; }
    QString local(const QString &name) const { return m_fixture->local(name); }
    VEKItem *item(const QString &path) { return VEKFileSystem::getInstance()->findContainer(path); }
    VEKItemContainer *container(const QString &path) { return qobject_cast<VEKItemContainer *>(item(path)); }
    QAction *action(const char *name) { return window().findChild<QAction *>(QLatin1String(name)); }
    // Home read again from its folder, as the next unlock reads it.
    void reloadHome();

    std::unique_ptr<VaultWindow> m_fixture;
};

void TestDeliveries::init()
{
    VEKMessageBox::takeAsked();
    VEKMessageBox::setAnswersRequired(true);
    m_fixture = std::make_unique<VaultWindow>();
    QVERIFY(m_fixture->startWithTree());
    QVERIFY(askedTexts().isEmpty());
}

void TestDeliveries::cleanup()
{
    COLEData::endTransfers();
    QGuiApplication::clipboard()->clear();
    QThreadPool::globalInstance()->waitForDone();
    m_fixture.reset();
    VEKMessageBox::setAnswersRequired(false);
    QCOMPARE(VEKMessageBox::pendingAnswers(), 0);
}

void TestDeliveries::reloadHome()
{
    window().showContainer(VEKFileSystem::getInstance());
    VEKFileSystemTreeModel::getInstance()->refresh();
    m_fixture->home->unload();
    QCOMPARE(m_fixture->home->load(), 0);
}

void TestDeliveries::delivery_data()
{
    // How the receiver treats the top-level entries (a.txt and the folder b) of a cut or of a
    // drag: which ones it moves away; and whether the items leave the vault.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("moveAnswered"); // a drag that ended with a move
    QTest::addColumn<QStringList>("takenAway");
    QTest::addColumn<bool>("removed");

    QTest::newRow("cut, both moved away") << int(COLEData::CutMode) << false << QStringList{"a.txt", "b"} << true;
    QTest::newRow("cut, one of two moved") << int(COLEData::CutMode) << false << QStringList{"b"} << false;
    QTest::newRow("cut, only copied") << int(COLEData::CutMode) << false << QStringList() << false;
    QTest::newRow("copy, both moved away") << int(COLEData::CopyMode) << false << QStringList{"a.txt", "b"} << false;
    QTest::newRow("drag answered with a move") << int(COLEData::DragMode) << true << QStringList{"a.txt", "b"}
                                               << true;
    QTest::newRow("drag answered with a copy") << int(COLEData::DragMode) << false << QStringList{"a.txt", "b"}
                                               << false;
}

void TestDeliveries::delivery()
{
    QFETCH(int, mode);
    QFETCH(bool, moveAnswered);
    QFETCH(QStringList, takenAway);
    QFETCH(bool, removed);

    // The clipboard's data comes from the window's commands; a drag's as the views make it.
    const QStringList names{"a.txt", "b"};
    const COLEData *data = nullptr;
    std::unique_ptr<COLEData> dragged;
    if (mode == COLEData::DragMode) {
        dragged = std::make_unique<COLEData>(false);
        QVERIFY(dragged->setItems({item("Home/tree/a.txt"), item("Home/tree/b")}));
        dragged->setMode(COLEData::DragMode);
        dragged->setMainWindow(&window());
        data = dragged.get();
    } else {
        QVERIFY(selectVaultItems(window(), container("Home/tree"), names));
        action(mode == COLEData::CutMode ? "actionCutItem" : "actionCopyItem")->trigger();
        data = COLEData::fromClipboard();
        QVERIFY(data);
    }
    const QList<QUrl> urls = data->urls();
    QCOMPARE(urls.size(), 2);
    QPointer<TransferFolder> transfer = data->transfer();
    QVERIFY(transfer);

    const QString receiver = m_fixture->drive.root() + QStringLiteral("/receiver");
    QVERIFY(QDir().mkpath(receiver));
    for (const QUrl &url : urls) {
        const QString entry = url.toLocalFile();
        const QString name = QFileInfo(entry).fileName();
        if (takenAway.contains(name))
            QVERIFY(QFile::rename(entry, receiver + QLatin1Char('/') + name));
        else if (QFileInfo(entry).isFile())
            QVERIFY(QFile::copy(entry, receiver + QLatin1Char('/') + name));
    }
    QSignalSpy delivered(transfer.data(), &TransferFolder::delivered);
    if (moveAnswered)
        dragged->finishMove();
    if (removed) {
        QVERIFY(delivered.count() == 1 || delivered.wait(10000));
    } else {
        // The watcher's own check, whenever it comes, finds entries still there or nothing to watch.
        QMetaObject::invokeMethod(transfer, "checkDelivery");
        QCOMPARE(delivered.count(), 0);
    }
    QCOMPARE(readAll(receiver + "/b/d/e.txt").isEmpty(), !takenAway.contains("b"));
    // Saved once, without a box: the removal held no item lock while the vault was saved.
    QCOMPARE(askedTexts(), QStringList());
    if (mode != COLEData::DragMode)
        QCOMPARE(COLEData::fromClipboard() == nullptr, removed);
    reloadHome();
    QCOMPARE(item("Home/tree/a.txt") == nullptr, removed);
    QCOMPARE(item("Home/tree/b") == nullptr, removed);
    QVERIFY(!removed || !transfer || !QFileInfo::exists(transfer->folder()));
}

void TestDeliveries::handOverInterrupted_data()
{
    QTest::addColumn<bool>("lock"); // else another program takes the clipboard
    QTest::newRow("lock") << true;
    QTest::newRow("another program takes the clipboard") << false;
}

void TestDeliveries::handOverInterrupted()
{
    QFETCH(bool, lock);

    QVERIFY(selectVaultItems(window(), container("Home/tree"), {"a.txt", "b"}));
    action("actionCutItem")->trigger();
    const QPointer<const COLEData> data = COLEData::fromClipboard();
    QVERIFY(data);

    // The pool is kept busy, so the decryption cannot start before the interruption came; it is
    // let go while the interruption waits for it.
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore gate;
    for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([&gate] { gate.acquire(); });
    QTimer::singleShot(0, this, [&] {
        QTimer::singleShot(20, this, [&] { gate.release(pool->maxThreadCount()); });
        if (lock)
            action("actionLock")->trigger();
        else
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
    });
    // As the file manager asks for the files of its paste.
    const QByteArray list = data->data("text/uri-list");
    pool->waitForDone();
    QCoreApplication::processEvents(); // the clipboard's deferred clear

    if (lock) {
        QVERIFY(window().isLocked());
        QVERIFY(list.isEmpty());
        QVERIFY(!COLEData::fromClipboard());
        QVERIFY(!data);
        // No plaintext left behind; the vault keeps its items.
        QVERIFY(TransferFolder::all().isEmpty());
        QCOMPARE(QDir(Hollin::FileUtils::tempPath()).entryList({"transfer-*"}, QDir::Dirs | QDir::Hidden),
                 QStringList());
        reloadHome();
        QVERIFY(item("Home/tree/a.txt"));
    } else {
        // The object went with the clipboard; the paste it was answering still gets its files.
        QVERIFY(!data);
        QCOMPARE(list.count('\n'), 2);
        QVERIFY(!window().isLocked());
    }
    QCOMPARE(askedTexts(), QStringList());
}

void TestDeliveries::movedSourcesLoseOnlyWhatWasAdded_data()
{
    QTest::addColumn<bool>("paste"); // the file manager's cut pasted, else a Shift-drop
    QTest::addColumn<bool>("agreed");

    QTest::newRow("drop, yes") << false << true;
    QTest::newRow("drop, no") << false << false;
    QTest::newRow("paste of a cut, yes") << true << true;
}

void TestDeliveries::movedSourcesLoseOnlyWhatWasAdded()
{
    QFETCH(bool, paste);
    QFETCH(bool, agreed);

    VEKSettings::getInstance()->setValue("DoNotAsk", false);
    const QString moved = local("moved");
    QVERIFY(writeTree(moved, {{"same.txt", "same"}, {"edited.txt", "before"}, {"sub/inner.txt", "inner"},
                              {".hidden", "hidden"}}));
    // While the question is open, another program writes into the folder and edits a file.
    DialogDriver answer("ConfirmFileDeleteDialog", [&](QWidget *dialog) {
        writeAll(moved + "/new.txt", "written meanwhile");
        writeAll(moved + "/sub/late.txt", "late");
        writeAll(moved + "/edited.txt", "edited meanwhile");
        DialogDriver::click(dialog, agreed ? "btnYes" : "btnNo");
    });
    if (paste) {
        auto *mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(moved)});
        mime->setData("x-special/gnome-copied-files", "cut\n" + QUrl::fromLocalFile(moved).toEncoded());
        QGuiApplication::clipboard()->setMimeData(mime);
        window().showContainer(container("Home"));
        QVERIFY(window().canPaste());
        action("actionPasteItem")->trigger();
    } else {
        window().dropLocalFiles({moved}, QStringLiteral("Home"), true);
    }
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(answer.wasRun());
    QCOMPARE(askedTexts(), QStringList{"Hidden files and folders are not added to the vault. Left out: 1, in:\n" + moved});

    QCOMPARE(vaultFileContent("Home/moved/same.txt"), QByteArray("same"));
    QCOMPARE(vaultFileContent("Home/moved/sub/inner.txt"), QByteArray("inner"));
    QMap<QString, QByteArray> left{{".hidden", "hidden"}, {"new.txt", "written meanwhile"},
                                   {"edited.txt", "edited meanwhile"}, {"sub/late.txt", "late"}};
    if (!agreed) {
        left.insert("same.txt", "same");
        left.insert("sub/inner.txt", "inner");
    }
    QCOMPARE(readTree(moved), left);
}

void TestDeliveries::linksAreLeftOut()
{
    const QString tree = local("linked");
    QVERIFY(writeTree(tree, {{"plain.txt", "plain"}}));
    QVERIFY(writeTree(local("elsewhere"), {{"secret.txt", "outside"}}));
    QVERIFY(QFile::link(local("elsewhere"), tree + "/folderlink"));
    QVERIFY(QFile::link(local("elsewhere/secret.txt"), tree + "/filelink.txt"));
    VEKMessageBox::pushAnswer("OK");
    QVERIFY(window().encryptItems(QStringLiteral("Home"), {tree}));
    const QList<VEKMessageBox::Asked> asked = VEKMessageBox::takeAsked();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.contains(tree + "/folderlink") && asked.first().text.contains(tree + "/filelink.txt"),
             qPrintable(asked.first().text));
    QCOMPARE(vaultFileContent("Home/linked/plain.txt"), QByteArray("plain"));
    QVERIFY(!item("Home/linked/folderlink"));
    QVERIFY(!item("Home/linked/filelink.txt"));
}

void TestDeliveries::removalSkipsWhatChanged()
{
    // Items of two folders, interleaved; a.txt was replaced by a file of the same name since
    // the references were taken, and a vault is never removed.
    const VaultItemRef stale = VaultItemRef::of(item("Home/tree/a.txt"));
    QVERIFY(container("Home/tree")->removeItem(QStringLiteral("a.txt")));
    QVERIFY(writeTree(local("new"), {{"a.txt", "replaced"}}));
    QVERIFY(window().encryptItems(QStringLiteral("Home/tree"), {local("new/a.txt")}));
    const VaultItemRefs refs{VaultItemRef::of(item("Home/tree/b/c.txt")), stale,
                             VaultItemRef::of(item("Home/tree/b/d/e.txt")), VaultItemRef::of(item("Home"))};

    QCOMPARE(window().removeVaultItems(refs), 2);
    QCOMPARE(askedTexts(), QStringList());
    reloadHome();
    QVERIFY(!item("Home/tree/b/c.txt"));
    QVERIFY(!item("Home/tree/b/d/e.txt"));
    QVERIFY(item("Home/tree/b/d"));
    QCOMPARE(vaultFileContent("Home/tree/a.txt"), QByteArray("replaced"));
}

QTEST_MAIN(TestDeliveries)
#include "tst_deliveries.moc"
