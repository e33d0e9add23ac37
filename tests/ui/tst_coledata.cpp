#include "coledata.h"
#include "dropsupport.h"
#include "fileutils.h"
#include "recordingwindow.h"
#include "shownvaults.h"
#include "transferfolder.h"
#include "vekfolder.h"
#include "vekvault.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

// The data object of vault items: its bytes and formats, the decrypted copies it hands to
// another program, and the rule that an item leaves the vault only once the receiver took it.
class TestCOLEData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void payloadBytes();
    void formatsPerMode_data();
    void formatsPerMode();
    void nameWithBarIsRefused();
    void onlyOurOwnObjectNamesItems();
    void urlsAreMadeOnFirstRequest();
    void nameTooLongFailsThatEntry();
    void ownCleanUpIsNoDelivery();
    void hitsOfOneNameGetEntriesOfTheirOwn();

private:
    COLEData *makeData(bool cut, int mode, const QStringList &paths);
    QString scratch() const { return m_dir->filePath(QStringLiteral("scratch")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    VEKVault *m_vault = nullptr;
    RecordingWindow *m_window = nullptr;
};

void TestCOLEData::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(Hollin::FileUtils::setTempPath(m_dir->filePath(QStringLiteral("private"))));
    VEKFileSystemModel::getInstance(this);
    VEKFileSystemTreeModel::getInstance(this);
    m_vault = addRootVault(m_dir->path(), QStringLiteral("V"));
    QVERIFY(m_vault);
    VEKFolder *a = m_vault->addFolder(QStringLiteral("A"));
    storeFile(a, QStringLiteral("x.txt"), "x content", scratch());
    storeFile(a, QStringLiteral("y.txt"), QByteArray(70000, 'y'), scratch());
    VEKFolder *sub = a->addFolder(QStringLiteral("Sub"));
    storeFile(sub, QStringLiteral(".dot"), "hidden", scratch());
    QCOMPARE(m_vault->save(), 0);
    m_window = new RecordingWindow;
}

void TestCOLEData::cleanup()
{
    COLEData::endTransfers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_window;
    clearShownVaults();
    m_dir.reset();
}

COLEData *TestCOLEData::makeData(bool cut, int mode, const QStringList &paths)
{
    auto *data = new COLEData(cut);
    QList<VEKItem *> items;
    for (const QString &path : paths)
        items << VEKFileSystem::getInstance()->findContainer(path);
    if (!data->setItems(items)) {
        delete data;
        return nullptr;
    }
    data->setMode(mode);
    data->setMainWindow(m_window);
    return data;
}

void TestCOLEData::payloadBytes()
{
    const QStringList paths{ QStringLiteral("V/A/x.txt"), QStringLiteral("V/A/y.txt") };
    const QByteArray bytes = COLEData::encodePaths(paths);
    QCOMPARE(bytes.size(), 40);
    QCOMPARE(bytes.left(6), QByteArray("\xFF\xFE" "V\0/\0", 6));
    QCOMPARE(bytes.mid(20, 2), QByteArray("|\0", 2));
    QCOMPARE(COLEData::decodePaths(bytes), paths);

    std::unique_ptr<COLEData> data(makeData(false, COLEData::DragMode, paths));
    QVERIFY(data);
    QCOMPARE(data->data(COLEData::itemFormat()), bytes);

    // Empty parts are kept; bytes without the byte-order mark or of odd length are nothing.
    QCOMPARE(COLEData::decodePaths(COLEData::encodePaths({ "a", "", "b" })), QStringList({ "a", "", "b" }));
    QVERIFY(COLEData::decodePaths(bytes.mid(2)).isEmpty());
    QVERIFY(COLEData::decodePaths(bytes.left(39)).isEmpty());
}

void TestCOLEData::formatsPerMode_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<QByteArray>("fileManagerList");

    QTest::newRow("drag") << false << int(COLEData::DragMode)
                          << QStringList{ "application/x-vekitem", "text/uri-list" } << QByteArray();
    QTest::newRow("copy") << false << int(COLEData::CopyMode)
                          << QStringList{ "application/x-qt-windows-mime;value='Copy'", "text/uri-list",
                                          "x-special/gnome-copied-files" }
                          << QByteArray("copy\n");
    QTest::newRow("cut") << true << int(COLEData::CutMode)
                         << QStringList{ "application/x-qt-windows-mime;value='Cut'", "text/uri-list",
                                         "x-special/gnome-copied-files", "application/x-kde-cutselection" }
                         << QByteArray("cut\n");
}

void TestCOLEData::formatsPerMode()
{
    QFETCH(bool, cut);
    QFETCH(int, mode);
    QFETCH(QStringList, formats);
    QFETCH(QByteArray, fileManagerList);
    std::unique_ptr<COLEData> data(makeData(cut, mode, { QStringLiteral("V/A/x.txt") }));
    QCOMPARE(data->formats(), formats);
    QVERIFY(!data->hasFormat(QStringLiteral("text/plain")));
    // A format the mode does not offer gives nothing, the path format included.
    for (const QString &other : { COLEData::itemFormat(), COLEData::copyFormat(), COLEData::cutFormat() }) {
        if (!formats.contains(other))
            QVERIFY(data->data(other).isEmpty());
        else
            QCOMPARE(COLEData::decodePaths(data->data(other)), QStringList{ "V/A/x.txt" });
    }
    if (!fileManagerList.isEmpty()) {
        const QByteArray list = data->data(QStringLiteral("x-special/gnome-copied-files"));
        QVERIFY2(list.startsWith(fileManagerList + "file:///"), list.constData());
        QVERIFY(list.endsWith("/x.txt"));
        QCOMPARE(list.count('\n'), 1);
    }
    if (cut)
        QCOMPARE(data->data(QStringLiteral("application/x-kde-cutselection")), QByteArray("1"));
}

void TestCOLEData::nameWithBarIsRefused()
{
    // Adding refuses such names; a folder synced in from another computer can hold one.
    storeFile(m_vault, QStringLiteral("pc.txt"), "x", scratch())->setName(QStringLiteral("pc|name.txt"));
    COLEData data(false);
    QString refused;
    QVERIFY(!data.setItems({ VEKFileSystem::getInstance()->findContainer(QStringLiteral("V/A/x.txt")),
                             VEKFileSystem::getInstance()->findContainer(QStringLiteral("V/pc|name.txt")) },
                           &refused));
    QCOMPARE(refused, QStringLiteral("pc|name.txt"));
    QVERIFY(data.items().isEmpty());
}

void TestCOLEData::onlyOurOwnObjectNamesItems()
{
    std::unique_ptr<COLEData> data(makeData(false, COLEData::DragMode, { QStringLiteral("V/A/x.txt") }));
    QCOMPARE(ownItemPaths(data.get()), QStringList{ "V/A/x.txt" });
    // Reading the paths decrypts nothing, and our own data never counts as local files.
    QVERIFY(TransferFolder::all().isEmpty());
    QVERIFY(localPathsOf(data.get()).isEmpty());
    QVERIFY(TransferFolder::all().isEmpty());

    QMimeData foreign;
    foreign.setData(COLEData::itemFormat(), COLEData::encodePaths({ QStringLiteral("V/A/x.txt") }));
    QVERIFY(ownItemPaths(&foreign).isEmpty());
    QVERIFY(!COLEData::ownData(&foreign));

    // The clipboard gives back our object while it holds it.
    QGuiApplication::clipboard()->setMimeData(makeData(false, COLEData::CopyMode, { QStringLiteral("V/A") }));
    QVERIFY(COLEData::fromClipboard());
    QCOMPARE(COLEData::fromClipboard()->itemPaths(), QStringList{ "V/A" });
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QVERIFY(!COLEData::fromClipboard());
}

void TestCOLEData::urlsAreMadeOnFirstRequest()
{
    std::unique_ptr<COLEData> data(makeData(false, COLEData::CopyMode, { QStringLiteral("V/A") }));
    QVERIFY(data->hasUrls());
    QVERIFY(TransferFolder::all().isEmpty());

    const QList<QUrl> urls = data->urls();
    QCOMPARE(urls.size(), 1);
    const QString folder = urls.first().toLocalFile();
    QVERIFY(folder.startsWith(Hollin::FileUtils::tempPath() + QLatin1Char('/')));
    QCOMPARE(QFileInfo(folder).fileName(), QStringLiteral("A"));
    QCOMPARE(readAll(folder + QStringLiteral("/x.txt")), QByteArray("x content"));
    QCOMPARE(readAll(folder + QStringLiteral("/y.txt")), QByteArray(70000, 'y'));
    QCOMPARE(readAll(folder + QStringLiteral("/Sub/.dot")), QByteArray("hidden"));
    VEKItem *x = VEKFileSystem::getInstance()->findContainer(QStringLiteral("V/A/x.txt"));
    QCOMPARE(QFileInfo(folder + QStringLiteral("/x.txt")).lastModified().toMSecsSinceEpoch(),
             x->getModified().toMSecsSinceEpoch());
    // The transfer folder is private to this user.
    QCOMPARE(QFileInfo(QFileInfo(folder).absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());

    // Asked again, the same copies; the raw list names them too.
    QCOMPARE(data->urls(), urls);
    QCOMPARE(TransferFolder::all().size(), 1);
    QCOMPARE(data->data(QStringLiteral("text/uri-list")), urls.first().toEncoded() + "\r\n");
}

void TestCOLEData::nameTooLongFailsThatEntry()
{
    VEKItem *x = VEKFileSystem::getInstance()->findContainer(QStringLiteral("V/A/x.txt"));
    // 128 characters of two bytes each: 256 bytes, one more than a file name here takes.
    const QString longName = QString(128, QChar(0xE9));
    x->setName(longName);
    std::unique_ptr<COLEData> data(
        makeData(false, COLEData::CopyMode, { QStringLiteral("V/A/") + longName, QStringLiteral("V/A/y.txt") }));
    const QList<QUrl> urls = data->urls();
    QCOMPARE(urls.size(), 1);
    QVERIFY(urls.first().toLocalFile().endsWith(QLatin1String("/y.txt")));
    QCOMPARE(m_window->messages.size(), 1);
    QVERIFY2(m_window->messages.first().contains(longName), qPrintable(m_window->messages.first()));
}

void TestCOLEData::ownCleanUpIsNoDelivery()
{
    COLEData *data = makeData(true, COLEData::CutMode, { QStringLiteral("V/A/x.txt") });
    QGuiApplication::clipboard()->setMimeData(data);
    const QString entry = data->urls().value(0).toLocalFile();
    QVERIFY(QFileInfo::exists(entry));
    const QString folder = QFileInfo(entry).absolutePath();
    QSignalSpy delivered(data->transfer(), &TransferFolder::delivered);

    // Lock: the clipboard lets go of our object, the copies are wiped, the vault keeps all.
    COLEData::endTransfers();
    QVERIFY(!COLEData::fromClipboard());
    QVERIFY(!QFileInfo::exists(folder));
    QCoreApplication::processEvents();
    QCOMPARE(delivered.count(), 0);
    QVERIFY(VEKFileSystem::getInstance()->findContainer(QStringLiteral("V/A/x.txt")));
    QVERIFY(TransferFolder::all().isEmpty());

    // A folder a former run left behind goes too.
    const QString stale = Hollin::FileUtils::tempPath() + QStringLiteral("/transfer-0123");
    QVERIFY(QDir().mkpath(stale + QStringLiteral("/inner")));
    QVERIFY(writeAll(stale + QStringLiteral("/inner/plain.txt"), "plain"));
    COLEData::endTransfers();
    QVERIFY(!QFileInfo::exists(stale));
}

void TestCOLEData::hitsOfOneNameGetEntriesOfTheirOwn()
{
    // Two search hits named alike, cut together: each has its own copy, and the cut counts
    // only once the receiver took both.
    VEKFolder *b = m_vault->addFolder(QStringLiteral("B"));
    storeFile(b, QStringLiteral("x.txt"), "other x", scratch());
    QCOMPARE(m_vault->save(), 0);
    COLEData *data = makeData(true, COLEData::CutMode, { "V/A/x.txt", "V/B/x.txt" });
    QGuiApplication::clipboard()->setMimeData(data);
    const QList<QUrl> urls = data->urls();
    QCOMPARE(urls.size(), 2);
    const QString first = urls.at(0).toLocalFile();
    const QString second = urls.at(1).toLocalFile();
    QVERIFY(first != second);
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("x.txt"));
    QCOMPARE(readAll(first), QByteArray("x content"));
    QCOMPARE(readAll(second), QByteArray("other x"));

    QPointer<TransferFolder> transfer = data->transfer();
    QSignalSpy delivered(transfer.data(), &TransferFolder::delivered);
    const QString receiver = m_dir->filePath(QStringLiteral("receiver"));
    QVERIFY(QDir().mkpath(receiver));
    QVERIFY(QFile::rename(first, receiver + QStringLiteral("/x.txt")));
    QMetaObject::invokeMethod(transfer, "checkDelivery");
    QCOMPARE(delivered.count(), 0);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QVERIFY(root->findContainer(QStringLiteral("V/A/x.txt")));
    QVERIFY(root->findContainer(QStringLiteral("V/B/x.txt")));

    // The second copy goes last; the watcher sees it leave.
    QVERIFY(QFile::rename(second, receiver + QStringLiteral("/x (2).txt")));
    QVERIFY(delivered.count() == 1 || delivered.wait(5000));
    // Both leave the vault through the window, in one request.
    QCOMPARE(m_window->calls, QStringList{ QStringLiteral("remove V/A/x.txt,V/B/x.txt") });
}

QTEST_MAIN(TestCOLEData)
#include "tst_coledata.moc"
