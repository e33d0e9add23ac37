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
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

// The clipboard with another program on a real X display (run under xvfb-run): a file
// manager stand-in reads our copy or cut of vault items and copies, moves or half-takes them;
// items leave the vault only when the receiver moved them all away.
class TestClipboardPeer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void handOver_data();
    void handOver();
    void afterLockNothingIsLeft();
    void anotherProgramsListIsNeverOurs();

private:
    struct Run
    {
        int exitCode = -1;
        QStringList lines;
    };
    Run runPeer(const QStringList &arguments);
    void putOnClipboard(bool cut);
    QString receiver() const { return m_dir->filePath(QStringLiteral("receiver")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingWindow *m_window = nullptr;
};

void TestClipboardPeer::init()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    qRegisterMetaType<QProcess::ExitStatus>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Hollin::FileUtils::setTempPath(m_dir->filePath(QStringLiteral("private"))));
    QVERIFY(QDir().mkpath(receiver()));
    VEKFileSystemModel::getInstance(this);
    VEKFileSystemTreeModel::getInstance(this);
    VEKVault *vault = addRootVault(m_dir->path(), QStringLiteral("V"));
    QVERIFY(vault);
    VEKFolder *a = vault->addFolder(QStringLiteral("A"));
    const QString scratch = m_dir->filePath(QStringLiteral("scratch"));
    storeFile(a, QStringLiteral("x.txt"), QByteArray(100000, 'x'), scratch)
        ->setModified(QDateTime::fromMSecsSinceEpoch(1500000000123));
    storeFile(a->addFolder(QStringLiteral("Sub")), QStringLiteral(".dot"), "dot", scratch);
    QCOMPARE(vault->save(), 0);
    m_window = new RecordingWindow;
}

void TestClipboardPeer::cleanup()
{
    COLEData::endTransfers();
    delete m_window;
    clearShownVaults();
    m_dir.reset();
}

TestClipboardPeer::Run TestClipboardPeer::runPeer(const QStringList &arguments)
{
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy finished(&peer, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    peer.start(QStringLiteral(CLIPBOARD_PEER), arguments);
    // Waiting takes events: the peer's requests for our clipboard are answered meanwhile.
    if (!finished.wait(60000))
        peer.kill();
    Run run;
    run.exitCode = peer.exitStatus() == QProcess::NormalExit ? peer.exitCode() : -1;
    run.lines = QString::fromUtf8(peer.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

void TestClipboardPeer::putOnClipboard(bool cut)
{
    auto *data = new COLEData(cut);
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QVERIFY(data->setItems({ root->findContainer(QStringLiteral("V/A/x.txt")),
                             root->findContainer(QStringLiteral("V/A/Sub")) }));
    data->setMode(cut ? COLEData::CutMode : COLEData::CopyMode);
    data->setMainWindow(m_window);
    QGuiApplication::clipboard()->setMimeData(data);
    QVERIFY(COLEData::fromClipboard());
}

void TestClipboardPeer::handOver_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("removed");

    QTest::newRow("copy taken as a copy") << false << "copy" << 0 << false;
    QTest::newRow("copy moved away by the receiver") << false << "move" << 0 << false;
    QTest::newRow("cut moved away") << true << "move" << 0 << true;
    QTest::newRow("cut only copied") << true << "copy" << 0 << false;
    QTest::newRow("cut failing half-way") << true << "half" << 3 << false;
}

void TestClipboardPeer::handOver()
{
    QFETCH(bool, cut);
    QFETCH(QString, how);
    QFETCH(int, exitCode);
    QFETCH(bool, removed);

    VEKFileSystem *root = VEKFileSystem::getInstance();
    const QString subTime =
        QString::number(root->findContainer(QStringLiteral("V/A/Sub"))->getModified().toMSecsSinceEpoch());
    const QString dotTime =
        QString::number(root->findContainer(QStringLiteral("V/A/Sub/.dot"))->getModified().toMSecsSinceEpoch());
    putOnClipboard(cut);
    const Run run = runPeer({ QStringLiteral("take"), how, receiver() });
    QCOMPARE(run.exitCode, exitCode);

    // What the receiver saw: our formats, the marker, plain sizes and stored times.
    QVERIFY(run.lines.size() >= 3);
    QVERIFY2(run.lines.at(0).contains(QLatin1String("text/uri-list")), qPrintable(run.lines.at(0)));
    QVERIFY(!run.lines.at(0).split(QLatin1Char(' ')).contains(QStringLiteral("application/x-vekitem")));
    QCOMPARE(run.lines.at(1), cut ? QStringLiteral("marker cut") : QStringLiteral("marker copy"));
    QCOMPARE(run.lines.at(2), cut ? QStringLiteral("kde 1") : QStringLiteral("kde "));
    const QStringList entries = run.lines.mid(3);
    QCOMPARE(entries.size(), 3); // x.txt, Sub, Sub/.dot
    QVERIFY2(entries.at(0).endsWith(QLatin1String("/x.txt 100000 1500000000123")), qPrintable(entries.at(0)));
    QVERIFY2(entries.at(1).endsWith(QLatin1String("/Sub -1 ") + subTime), qPrintable(entries.at(1)));
    QVERIFY2(entries.at(2).endsWith(QLatin1String("/Sub/.dot 3 ") + dotTime), qPrintable(entries.at(2)));
    QCOMPARE(readAll(receiver() + QStringLiteral("/x.txt")), QByteArray(100000, 'x'));

    // A delivery may have come while the peer ran; its transfer is then gone.
    if (TransferFolder *transfer = TransferFolder::all().value(0)) {
        QSignalSpy delivered(transfer, &TransferFolder::delivered);
        if (removed)
            QVERIFY(delivered.wait(10000));
        else
            QMetaObject::invokeMethod(transfer, "checkDelivery");
    } else {
        QVERIFY(removed);
    }
    if (how != QLatin1String("half"))
        QCOMPARE(readAll(receiver() + QStringLiteral("/Sub/.dot")), QByteArray("dot"));
    // The items leave the vault through the window (its own tests show the removal).
    QCOMPARE(m_window->count(QStringLiteral("remove V/A/x.txt,V/A/Sub")), removed ? 1 : 0);
    QCOMPARE(COLEData::fromClipboard() == nullptr, removed);
}

void TestClipboardPeer::afterLockNothingIsLeft()
{
    putOnClipboard(true);
    QCOMPARE(runPeer({ QStringLiteral("take"), QStringLiteral("copy"), receiver() }).exitCode, 0);
    QCOMPARE(TransferFolder::all().size(), 1);

    COLEData::endTransfers();
    const Run after = runPeer({ QStringLiteral("take"), QStringLiteral("copy"), m_dir->path() });
    QCOMPARE(after.exitCode, 4); // no file offered
    const QStringList left = QDir(Hollin::FileUtils::tempPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    QVERIFY(VEKFileSystem::getInstance()->findContainer(QStringLiteral("V/A/x.txt")));
}

void TestClipboardPeer::anotherProgramsListIsNeverOurs()
{
    const QString file = m_dir->filePath(QStringLiteral("local.txt"));
    QVERIFY(writeAll(file, "local"));
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy ready(&peer, &QProcess::readyReadStandardOutput);
    peer.start(QStringLiteral(CLIPBOARD_PEER), { QStringLiteral("offer"), QStringLiteral("gnome-cut"), file });
    QVERIFY(ready.wait(30000));
    QCOMPARE(peer.readAllStandardOutput(), QByteArray("ready\n"));
    // The peer's claim reaches us as an event; we may not have owned the clipboard before it,
    // so the wait is for its list.
    QTRY_COMPARE_WITH_TIMEOUT(localPathsOf(QGuiApplication::clipboard()->mimeData()), QStringList{ file }, 30000);

    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!QGuiApplication::clipboard()->ownsClipboard());
    QVERIFY(!COLEData::fromClipboard());
    QVERIFY(ownItemPaths(mime).isEmpty());
    QVERIFY(mime->data(QStringLiteral("x-special/gnome-copied-files")).startsWith("cut\nfile://"));

    peer.closeWriteChannel();
    QVERIFY(peer.waitForFinished(30000));
}

QTEST_MAIN(TestClipboardPeer)
#include "tst_clipboardpeer.moc"
