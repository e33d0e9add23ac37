#include "mounttable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMountTable : public QObject
{
    Q_OBJECT

private slots:
    void parsesFieldsAndEscapes();
    void skipsMalformedLines();
    void entryForPath_data();
    void entryForPath();
    void laterMountOnSamePointWins();
    void networkTypes_data();
    void networkTypes();
    void unreadableFileIsInvalid();
    void physicalPathResolvesExistingPart();
};

namespace {

const char fixture[] =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "40 22 8:17 / /media/u/STICK rw,nosuid shared:30 master:2 - vfat /dev/sdb1 rw,fmask=0022\n"
    "41 22 8:33 / /media/u/My\\040Stick\\134x rw - exfat /dev/sdc1 rw\n"
    "42 22 0:50 / /mnt/share rw - nfs4 server:/export rw\n"
    "43 22 8:17 /sub /mnt/bind rw - vfat /dev/sdb1 rw\n";

} // namespace

void TestMountTable::parsesFieldsAndEscapes()
{
    const QVector<MountEntry> entries = MountTable::parse(QByteArray(fixture));
    QCOMPARE(entries.size(), 5);

    const MountEntry &stick = entries.at(1);
    QCOMPARE(stick.major, 8u);
    QCOMPARE(stick.minor, 17u);
    QCOMPARE(stick.root, QStringLiteral("/"));
    QCOMPARE(stick.mountPoint, QStringLiteral("/media/u/STICK"));
    // Two optional fields before the separator must not shift the type and source.
    QCOMPARE(stick.fileSystemType, QStringLiteral("vfat"));
    QCOMPARE(stick.source, QStringLiteral("/dev/sdb1"));
    QVERIFY(stick.hasBlockDevice());

    QCOMPARE(entries.at(2).mountPoint, QStringLiteral("/media/u/My Stick\\x"));
    QCOMPARE(entries.at(3).source, QStringLiteral("server:/export"));
    QVERIFY(!entries.at(3).hasBlockDevice());
    QCOMPARE(entries.at(4).root, QStringLiteral("/sub"));
}

void TestMountTable::skipsMalformedLines()
{
    const QByteArray text = "garbage\n"
                            "1 2 x:y / /a rw - ext4 /dev/a rw\n"
                            "1 2 8:1 / /b rw ext4 /dev/b rw\n"
                            "1 2 8:1 / relative rw - ext4 /dev/c rw\n"
                            "1 2 8:1 / /d rw - ext4\n"
                            "\n"
                            "1 2 8:1 / /ok rw - ext4 /dev/ok rw";
    const QVector<MountEntry> entries = MountTable::parse(text);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().mountPoint, QStringLiteral("/ok"));
}

void TestMountTable::entryForPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mountPoint");

    QTest::newRow("inside stick") << "/media/u/STICK/docs/a.txt" << "/media/u/STICK";
    QTest::newRow("stick itself") << "/media/u/STICK" << "/media/u/STICK";
    QTest::newRow("name sharing a prefix") << "/media/u/STICK2/x" << "/";
    QTest::newRow("share") << "/mnt/share/a" << "/mnt/share";
    QTest::newRow("root") << "/home/u" << "/";
    QTest::newRow("escaped mount point") << "/media/u/My Stick\\x/f" << "/media/u/My Stick\\x";
}

void TestMountTable::entryForPath()
{
    QFETCH(QString, path);
    QFETCH(QString, mountPoint);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mountinfo"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(fixture), qint64(sizeof(fixture) - 1));
    out.close();

    const MountTable table(file);
    QVERIFY(table.isValid());
    const MountEntry *entry = table.entryFor(path);
    QVERIFY(entry);
    QCOMPARE(entry->mountPoint, mountPoint);
}

void TestMountTable::laterMountOnSamePointWins()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mountinfo"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("1 0 8:1 / /m rw - ext4 /dev/a rw\n"
              "2 1 0:40 / /m rw - cifs //srv/x rw\n");
    out.close();

    const MountTable table(file);
    const MountEntry *entry = table.entryFor(QStringLiteral("/m/f"));
    QVERIFY(entry);
    QCOMPARE(entry->fileSystemType, QStringLiteral("cifs"));
}

void TestMountTable::networkTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("network");
    QTest::newRow("nfs") << "nfs" << true;
    QTest::newRow("nfs4") << "nfs4" << true;
    QTest::newRow("cifs") << "cifs" << true;
    QTest::newRow("smb3") << "smb3" << true;
    QTest::newRow("sshfs") << "fuse.sshfs" << true;
    QTest::newRow("desktop's SMB or SFTP share") << "fuse.gvfsd-fuse" << true;
    QTest::newRow("smbnetfs") << "fuse.smbnetfs" << true;
    QTest::newRow("ext4") << "ext4" << false;
    QTest::newRow("vfat") << "vfat" << false;
    QTest::newRow("fuseblk") << "fuseblk" << false;
    QTest::newRow("tmpfs") << "tmpfs" << false;
}

void TestMountTable::networkTypes()
{
    QFETCH(QString, type);
    QFETCH(bool, network);
    QCOMPARE(MountTable::isNetworkFileSystem(type), network);
}

void TestMountTable::unreadableFileIsInvalid()
{
    QTemporaryDir dir;
    const MountTable table(dir.filePath(QStringLiteral("missing")));
    QVERIFY(!table.isValid());
    QVERIFY(table.entries().isEmpty());
    QVERIFY(!table.entryFor(QStringLiteral("/")));
}

void TestMountTable::physicalPathResolvesExistingPart()
{
    QTemporaryDir dir;
    const QString real = QFileInfo(dir.path()).canonicalFilePath();
    QVERIFY(QDir(real).mkdir(QStringLiteral("target")));
    QVERIFY(QFile::link(real + QStringLiteral("/target"), real + QStringLiteral("/link")));

    // The link is resolved; the part that does not exist yet is kept as written.
    QCOMPARE(MountTable::physicalPath(real + QStringLiteral("/link/not/yet")),
             real + QStringLiteral("/target/not/yet"));
    QCOMPARE(MountTable::physicalPath(real + QStringLiteral("/link/../target/./x")),
             real + QStringLiteral("/target/x"));
}

QTEST_GUILESS_MAIN(TestMountTable)
#include "tst_mounttable.moc"
