#include "systemroots.h"
#include "utils.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void expandDirTree();
    void expandDirTreeRefusesRoot();
    void copyDirectory();
    void shortHostName_data();
    void shortHostName();
    void isNetworkPath_data();
    void isNetworkPath();
    void networkPathThroughLink();
    void diskSpace();

private:
    static void writeFile(const QString &path, const QByteArray &bytes);
    QTemporaryDir m_mounts;
};

void TestUtils::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void TestUtils::cleanup()
{
    SystemRoots::reset();
}

void TestUtils::expandDirTree()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    QVERIFY(QDir().mkpath(a + QStringLiteral("/c")));
    writeFile(a + QStringLiteral("/b.txt"), "12345");
    writeFile(a + QStringLiteral("/c/d.txt"), "123");
    writeFile(a + QStringLiteral("/.hidden"), "h");

    QList<DirTreeEntry> list;
    QVERIFY(Utils::expandDirTree({a + QLatin1Char('/')}, list, QStringLiteral("V")));

    QCOMPARE(list.size(), 4);
    const struct
    {
        QString source;
        QString target;
        bool folder;
        qint64 size;
    } expected[] = {
        {a, QStringLiteral("V/a"), true, 0},
        {a + QStringLiteral("/b.txt"), QStringLiteral("V/a/b.txt"), false, 5},
        {a + QStringLiteral("/c"), QStringLiteral("V/a/c"), true, 0},
        {a + QStringLiteral("/c/d.txt"), QStringLiteral("V/a/c/d.txt"), false, 3},
    };
    for (int i = 0; i < list.size(); ++i) {
        QCOMPARE(list.at(i).sourcePath, expected[i].source);
        QCOMPARE(list.at(i).targetPath, expected[i].target);
        QCOMPARE(list.at(i).isFolder, expected[i].folder);
        QCOMPARE(list.at(i).size, expected[i].size);
    }
}

void TestUtils::expandDirTreeRefusesRoot()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("f"));
    writeFile(file, "x");

    QList<DirTreeEntry> list;
    QVERIFY(!Utils::expandDirTree({file, QStringLiteral("/"), file}, list, QStringLiteral("V")));
    // What came before the root stays; nothing is added for the root or after it.
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().sourcePath, file);
}

void TestUtils::copyDirectory()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("old"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/2020-01-01_10-00-00/sub")));
    writeFile(source + QStringLiteral("/2020-01-01_10-00-00/vaultinfo.dat"), "info");
    writeFile(source + QStringLiteral("/2020-01-01_10-00-00/sub/x"), "x");
    writeFile(source + QStringLiteral("/.hidden"), "h");
    // A link back up the tree must not send the copy round in circles.
    QVERIFY(QFile::link(source, source + QStringLiteral("/2020-01-01_10-00-00/loop")));

    const QString target = dir.filePath(QStringLiteral("new"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(Utils::copyDirectory(source, target));
    QFile info(target + QStringLiteral("/2020-01-01_10-00-00/vaultinfo.dat"));
    QVERIFY(info.open(QIODevice::ReadOnly));
    QCOMPARE(info.readAll(), QByteArray("info"));
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/2020-01-01_10-00-00/sub/x")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/.hidden")));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/2020-01-01_10-00-00/loop")));

    // An existing file in the target stops the copy.
    QVERIFY(!Utils::copyDirectory(source, target));
    QVERIFY(!Utils::copyDirectory(dir.filePath(QStringLiteral("missing")), target));
}

void TestUtils::shortHostName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("domain") << "desk.example.org" << "desk";
    QTest::newRow("dot after first character") << "d.example" << "d";
    QTest::newRow("no dot") << "desk" << "desk";
    QTest::newRow("leading dot") << ".desk" << ".desk";
    QTest::newRow("empty") << "" << "";
}

void TestUtils::shortHostName()
{
    QFETCH(QString, host);
    QFETCH(QString, shortName);
    QCOMPARE(Utils::shortHostName(host), shortName);
}

void TestUtils::isNetworkPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("network");
    QTest::newRow("double slash") << "//server/share/x" << true;
    QTest::newRow("double slash and one more") << "//a" << true;
    QTest::newRow("double slash alone") << "//" << false;
    QTest::newRow("backslashes") << "\\\\server\\share" << false;
    QTest::newRow("nfs mount") << "/mnt/share/x" << true;
    QTest::newRow("nfs mount point") << "/mnt/share" << true;
    QTest::newRow("cifs below local") << "/home/u/smb/doc.txt" << true;
    QTest::newRow("name sharing a prefix") << "/mnt/shared/x" << false;
    QTest::newRow("local") << "/home/u/doc.txt" << false;
    QTest::newRow("usb") << "/media/u/STICK/x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUtils::isNetworkPath()
{
    QFETCH(QString, path);
    QFETCH(bool, network);

    const QString mountInfo = m_mounts.filePath(QStringLiteral("mountinfo"));
    writeFile(mountInfo, "1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
                         "2 1 0:50 / /mnt/share rw - nfs4 srv:/export rw\n"
                         "3 1 0:51 / /home/u/smb rw - cifs //srv/docs rw\n"
                         "4 1 8:17 / /media/u/STICK rw - vfat /dev/sdb1 rw\n");
    SystemRoots::setMountInfoPath(mountInfo);
    QCOMPARE(Utils::isNetworkPath(path), network);
}

void TestUtils::networkPathThroughLink()
{
    QTemporaryDir dir;
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    QVERIFY(QDir(base).mkdir(QStringLiteral("share")));
    QVERIFY(QFile::link(base + QStringLiteral("/share"), base + QStringLiteral("/link")));
    const QString mountInfo = base + QStringLiteral("/mountinfo");
    writeFile(mountInfo, QStringLiteral("1 0 8:2 / / rw - ext4 /dev/sda2 rw\n"
                                        "2 1 0:50 / %1/share rw - fuse.sshfs u@h:/ rw\n")
                             .arg(base)
                             .toUtf8());
    SystemRoots::setMountInfoPath(mountInfo);

    QVERIFY(Utils::isNetworkPath(base + QStringLiteral("/link/file")));
    QVERIFY(!Utils::isNetworkPath(base + QStringLiteral("/mountinfo")));
}

void TestUtils::diskSpace()
{
    QTemporaryDir dir;
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    QVERIFY(Utils::getFreeDisk(dir.path(), freeBytes));
    QVERIFY(Utils::getTotalDisk(dir.filePath(QStringLiteral("not/there/yet")), totalBytes));
    QVERIFY(totalBytes > 0);
    QVERIFY(freeBytes <= totalBytes);

    // A mount table that lists nothing (a chroot) or cannot be read: the nearest existing
    // folder answers.
    const QString bare = dir.filePath(QStringLiteral("mountinfo"));
    writeFile(bare, QByteArray());
    for (const QString &table : { bare, dir.filePath(QStringLiteral("missing")) }) {
        SystemRoots::setMountInfoPath(table);
        quint64 fallbackFree = 0;
        quint64 fallbackTotal = 0;
        QVERIFY(Utils::getFreeDisk(dir.filePath(QStringLiteral("not/there/yet")), fallbackFree));
        QVERIFY(Utils::getTotalDisk(dir.path(), fallbackTotal));
        QCOMPARE(fallbackTotal, totalBytes);
    }
}

QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
