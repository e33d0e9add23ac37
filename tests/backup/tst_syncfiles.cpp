#include "syncfixture.h"

#include "utils.h"
#include "vekcryptofile.h"

#include <QScopeGuard>
#include <QtTest>

class TestSyncFiles : public QObject
{
    Q_OBJECT

private slots:
    void storedSizes();
    void peerListRoundTrip();
    void damagedPeerListIsNeverReplaced_data();
    void damagedPeerListIsNeverReplaced();
    void addAndRemovePeers();
    void overlappingPeerIsRefused_data();
    void overlappingPeerIsRefused();
    void stateFileName();
    void legacyStateFile();
    void unreadableStateFiles_data();
    void unreadableStateFiles();
    void hostNameSeam();
};

void TestSyncFiles::storedSizes()
{
    SyncFixture f;
    QList<SyncPeer> list{{QUuid::createUuid(), QStringLiteral("pc"), QStringLiteral("/home/a/sync"), QStringLiteral("/")}};
    QCOMPARE(VEKSync::writeSyncList(list, f.vault), 0);
    QCOMPARE(QFileInfo(f.vault->syncListFilePath()).size(), qint64(86));

    const QString state = f.dir.filePath(QStringLiteral("vault/x.sync"));
    QCOMPARE(VEKSync::writeSyncDBList(state, f.vault, {}), 0);
    QCOMPARE(QFileInfo(state).size(), qint64(28));
    QCOMPARE(VEKSync::writeSyncDBList(state, f.vault, {{QStringLiteral("a.txt"), 0}}), 0);
    QCOMPARE(QFileInfo(state).size(), qint64(46));

    // The body behind the container's 24 bytes: count, key, value 0.
    VEKCryptoFile file(state);
    int cipher = 0;
    int version = 0;
    QCOMPARE(file.open(QIODevice::ReadOnly, cipher, f.vault->getKey(), version, QString()), 0);
    QCOMPARE(version, 1);
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << quint32(1) << QStringLiteral("a.txt") << qint32(0);
    QCOMPARE(file.readAll(), expected);
}

void TestSyncFiles::peerListRoundTrip()
{
    SyncFixture f;
    QList<SyncPeer> list;
    QCOMPARE(VEKSync::readSyncList(list, f.vault), 0); // no file: no peers
    QVERIFY(list.isEmpty());
    QVERIFY(f.addPeer(QStringLiteral("alpha"), QStringLiteral("/home/a/Docs"), QStringLiteral("/Letters/2020")));
    QVERIFY(f.addPeer(QStringLiteral("beta"), QStringLiteral("/home/b"), QStringLiteral("/")));
    QCOMPARE(VEKSync::readSyncList(list, f.vault), 0);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).host, QStringLiteral("alpha"));
    QCOMPARE(list.at(0).diskFolder, QStringLiteral("/home/a/Docs"));
    QCOMPARE(list.at(0).vaultFolder, QStringLiteral("/Letters/2020"));
    QCOMPARE(list.at(1).host, QStringLiteral("beta"));
    QVERIFY(list.at(0).id != list.at(1).id);
}

void TestSyncFiles::damagedPeerListIsNeverReplaced_data()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("last byte") << 1;
    QTest::newRow("half a record") << 20;
    QTest::newRow("whole body") << 60;
}

void TestSyncFiles::damagedPeerListIsNeverReplaced()
{
    QFETCH(int, cut);
    SyncFixture f;
    QVERIFY(f.addPeer(QStringLiteral("alpha"), QStringLiteral("/a"), QStringLiteral("/")));
    QVERIFY(f.addPeer(QStringLiteral("beta"), QStringLiteral("/b"), QStringLiteral("/")));
    const QString path = f.vault->syncListFilePath();
    QByteArray bytes = readAll(path);
    bytes.chop(cut);
    QVERIFY(writeAll(path, bytes));

    QList<SyncPeer> list;
    QCOMPARE(VEKSync::readSyncList(list, f.vault), 1);
    QVERIFY(list.isEmpty());
    QCOMPARE(VEKSync::addSyncPeer(f.vault, QStringLiteral("alpha"), QStringLiteral("/c"), QStringLiteral("/")), 1);
    QCOMPARE(VEKSync::delSyncPeer(f.vault, QStringLiteral("alpha"), QStringLiteral("/a"), QStringLiteral("/")), 1);
    QCOMPARE(readAll(path), bytes);
}

void TestSyncFiles::addAndRemovePeers()
{
    SyncFixture f;
    QVERIFY(f.addPeer(QStringLiteral("alpha"), QStringLiteral("/home/a"), QStringLiteral("/")));
    const QByteArray before = readAll(f.vault->syncListFilePath());
    QCOMPARE(VEKSync::addSyncPeer(f.vault, QStringLiteral("alpha"), QStringLiteral("/home/a"), QStringLiteral("/")), 2);
    QCOMPARE(readAll(f.vault->syncListFilePath()), before);
    // The same pair from another computer is a peer of its own.
    QCOMPARE(VEKSync::addSyncPeer(f.vault, QStringLiteral("beta"), QStringLiteral("/home/a"), QStringLiteral("/")), 0);
    QCOMPARE(f.peers().size(), 2);

    QCOMPARE(VEKSync::delSyncPeer(f.vault, QStringLiteral("alpha"), QStringLiteral("/Home/a"), QStringLiteral("/")), 2);
    QCOMPARE(VEKSync::delSyncPeer(f.vault, QStringLiteral("ALPHA"), QStringLiteral("/home/a"), QStringLiteral("/")), 2);

    const QString state = f.statePath(0);
    QCOMPARE(VEKSync::writeSyncDBList(state, f.vault, {{QStringLiteral("a"), 0}}), 0);
    QCOMPARE(VEKSync::delSyncPeer(f.vault, QStringLiteral("alpha"), QStringLiteral("/home/a"), QStringLiteral("/")), 0);
    QCOMPARE(f.peers().size(), 1);
    QCOMPARE(f.peers().at(0).host, QStringLiteral("beta"));
    QTRY_VERIFY(!QFileInfo::exists(state));
}

void TestSyncFiles::overlappingPeerIsRefused_data()
{
    QTest::addColumn<QString>("host");   // of the peer there already
    QTest::addColumn<bool>("otherVault"); // it pairs a folder of another vault
    QTest::addColumn<QString>("known");  // its computer folder, below the test folder
    QTest::addColumn<QString>("chosen"); // paired by alpha with Home's /Docs
    QTest::addColumn<int>("result");

    QTest::newRow("the same folder") << "alpha" << false << "pc" << "pc" << 4;
    QTest::newRow("a folder inside it") << "alpha" << false << "pc" << "pc/sub" << 4;
    QTest::newRow("a folder around it") << "alpha" << false << "pc/sub" << "pc" << 4;
    QTest::newRow("through a link") << "alpha" << false << "pc" << "link/sub" << 4;
    QTest::newRow("another vault's folder") << "alpha" << true << "pc" << "pc/sub" << 4;
    QTest::newRow("a folder beside it") << "alpha" << true << "pc" << "pc2" << 0;
    QTest::newRow("another computer's folder") << "beta" << true << "pc" << "pc" << 0;
}

// Two vault folders paired with one computer folder would merge, whoever adds the peer.
void TestSyncFiles::overlappingPeerIsRefused()
{
    QFETCH(QString, host);
    QFETCH(bool, otherVault);
    QFETCH(QString, known);
    QFETCH(QString, chosen);
    QFETCH(int, result);
    SyncFixture f;
    QVERIFY(QDir().mkpath(f.pc(QStringLiteral("sub"))));
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("pc2"))));
    QVERIFY(QFile::link(f.pc(), f.dir.filePath(QStringLiteral("link"))));
    QVERIFY(QDir().mkpath(f.dir.filePath(QStringLiteral("other"))));
    VEKVault *other = VEKFileSystem::getInstance()->addVault(QStringLiteral("Other"), f.dir.filePath(QStringLiteral("other")),
                                                             1, VEKKey());
    QVERIFY(other);
    const auto dropOther = qScopeGuard([other] { VEKFileSystem::getInstance()->detachChild_imp(other); });
    QCOMPARE(VEKSync::addSyncPeer(otherVault ? other : f.vault, host, f.dir.filePath(known), QStringLiteral("/")), 0);
    const QByteArray before = readAll(f.vault->syncListFilePath());

    // The dialog asks before it adds; the add checks again.
    const QString folder = f.dir.filePath(chosen);
    const QString foreseen = VEKSync::peerOverlap(f.vault, QStringLiteral("alpha"), folder);
    QString refusal;
    QCOMPARE(VEKSync::addSyncPeer(f.vault, QStringLiteral("alpha"), folder, QStringLiteral("/Docs"), &refusal), result);
    QCOMPARE(refusal, foreseen);
    if (result == 0) {
        QVERIFY(refusal.isEmpty());
        QCOMPARE(f.peers().last().diskFolder, folder);
        return;
    }
    QCOMPARE(readAll(f.vault->syncListFilePath()), before);
    QVERIFY2(refusal.contains(folder) && refusal.contains(otherVault ? QStringLiteral("Other") : QStringLiteral("Home")),
             qPrintable(refusal));
}

void TestSyncFiles::stateFileName()
{
    QCOMPARE(VEKSync::syncStateFileName(QUuid(QStringLiteral("{1b4e28ba-2fa1-11d2-883f-0016d3cca427}"))),
             QStringLiteral("1b4e28ba2fa111d2883f0016d3cca427.sync"));
}

void TestSyncFiles::legacyStateFile()
{
    SyncFixture f;
    const QString path = f.dir.filePath(QStringLiteral("vault/old.sync"));
    QByteArray plain;
    QDataStream out(&plain, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_9);
    out << quint32(2) << QStringLiteral("a.txt") << qint32(0) << QStringLiteral("Docs/b.txt") << qint32(0);
    QVERIFY(writeAll(path, plain));

    VEKSync::State state;
    QCOMPARE(VEKSync::readSyncDBList(path, f.vault, state), 0);
    QCOMPARE(state.size(), 2);
    QVERIFY(state.contains(QStringLiteral("Docs/b.txt")));
    // The next write stores the container form.
    QCOMPARE(VEKSync::writeSyncDBList(path, f.vault, state), 0);
    QCOMPARE(QFileInfo(path).size(), qint64(24 + plain.size()));
    VEKSync::State again;
    QCOMPARE(VEKSync::readSyncDBList(path, f.vault, again), 0);
    QCOMPARE(again, state);

    // An empty plain state is shorter than a container's first block.
    QVERIFY(writeAll(path, QByteArray(4, '\0')));
    QCOMPARE(VEKSync::readSyncDBList(path, f.vault, again), 0);
    QVERIFY(again.isEmpty());
}

void TestSyncFiles::unreadableStateFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("otherKey");
    QTest::addColumn<int>("result");
    QByteArray shortPlain;
    {
        QDataStream out(&shortPlain, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_9);
        out << quint32(3) << QStringLiteral("a.txt") << qint32(0);
    }
    QTest::newRow("plain, count beyond the entries") << shortPlain << false << 3;
    QTest::newRow("plain, a few stray bytes") << QByteArray("\x01\x02", 2) << false << 3;
    QTest::newRow("container of another key") << QByteArray() << true << 4;
}

void TestSyncFiles::unreadableStateFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, otherKey);
    QFETCH(int, result);
    SyncFixture f;
    const QString path = f.dir.filePath(QStringLiteral("vault/bad.sync"));
    if (otherKey) {
        VEKVault *other = VEKFileSystem::getInstance()->addVault(QStringLiteral("Other"), f.dir.filePath(QStringLiteral("vault")),
                                                                 1, VEKKey(QStringLiteral("x"), 1000, QByteArray(16, 's'), true));
        QCOMPARE(VEKSync::writeSyncDBList(path, other, {{QStringLiteral("a"), 0}}), 0);
        VEKFileSystem::getInstance()->detachChild_imp(other);
    } else {
        QVERIFY(writeAll(path, bytes));
    }
    const QByteArray before = readAll(path);
    VEKSync::State state;
    QCOMPARE(VEKSync::readSyncDBList(path, f.vault, state), result);
    QVERIFY(state.isEmpty());
    QCOMPARE(readAll(path), before);
}

void TestSyncFiles::hostNameSeam()
{
    SystemInfo::setHostName(QStringLiteral("alpha.example.org"));
    QCOMPARE(Utils::getLocalHostName(), QStringLiteral("alpha"));
    SystemInfo::setHostName(QStringLiteral("Beta"));
    QCOMPARE(Utils::getLocalHostName(), QStringLiteral("Beta"));
    SystemInfo::setHostName(QString());
    QCOMPARE(SystemInfo::hostName(), QSysInfo::machineHostName());
}

QTEST_GUILESS_MAIN(TestSyncFiles)
#include "tst_syncfiles.moc"
