#include "buildsettings.h"
#include "systemroots.h"
#include "usbdriveinfo.h"
#include "vekstickmanager.h"

#include "logcapture.h"
#include "sysfsfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/sysmacros.h>

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

int idFromSetting(QString text)
{
    text.remove(0, 2); // "0x"
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    Q_ASSERT(ok);
    return value;
}

QString hex4(int value)
{
    return QStringLiteral("%1").arg(value & 0xffff, 4, 16, QLatin1Char('0'));
}

} // namespace

class TestVEKStickManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parentDeviceId_data();
    void parentDeviceId();
    void listsMountedSticks();
    void singleDriveRoot();
    void systemWithoutFixture();

    void pathQueries();
    void localDisk_data();
    void localDisk();
    void brandTests();
    void specialDevice();

private:
    void buildFixture();

    SysfsFixture *m_fixture = nullptr;
    int m_brand = 0;
    int m_special = 0;
};

void TestVEKStickManager::init()
{
    m_brand = idFromSetting(BuildSettings::brandVendorId());
    m_special = idFromSetting(BuildSettings::specialProductId());
    m_fixture = new SysfsFixture;
}

void TestVEKStickManager::cleanup()
{
    delete m_fixture;
    m_fixture = nullptr;
    SystemRoots::reset();
    VEKStickManager::update();
}

void TestVEKStickManager::buildFixture()
{
    SysfsFixture &f = *m_fixture;
    f.addSataPartition(s("sda2"), 2);
    f.addMount(8, 2, s("/"), s("ext4"), s("/dev/sda2"));

    f.addStick(s("1-1"), s("1234"), s("abcd"), s("XYZ123"), s("sdb"), 16, {1});
    f.addMount(8, 17, s("/media/u/STICK"), s("vfat"), s("/dev/sdb1"));
    // A folder of that stick bound elsewhere is no drive root.
    f.addMount(8, 17, s("/srv/bound"), s("vfat"), s("/dev/sdb1"), s("/sub"));

    f.addStick(s("1-2"), s("0781"), s("5567"), s("TWOPARTS"), s("sdc"), 32, {1, 2});
    f.addMount(8, 33, s("/media/u/PART1"), s("vfat"), s("/dev/sdc1"));
    f.addMount(8, 34, s("/media/u/PART2"), s("exfat"), s("/dev/sdc2"));

    f.addStick(s("1-3"), s("abcd"), s("0001"), QString(), s("sdd"), 48, {1});
    f.addMount(8, 49, s("/media/u/NOSERIAL"), s("vfat"), s("/dev/sdd1"));

    f.addStick(s("1-4"), s("0bda"), s("9210"), s("MSFT30DISK7"), s("sde"), 64, {1});
    f.addMount(8, 65, s("/media/u/My Disk"), s("ntfs3"), s("/dev/sde1"));

    // btrfs shows an anonymous device number; the source names the partition.
    f.addStick(s("1-5"), s("0951"), s("1666"), s("BTR"), s("sdf"), 80, {1});
    f.addMount(0, 45, s("/media/u/BTR"), s("btrfs"), s("/dev/sdf1"));

    // Brand drives: a plain one and the special device, mounted inside another stick.
    f.addStick(s("1-6"), hex4(m_brand), hex4(m_special + 1), s("BRAND"), s("sdg"), 96, {1});
    f.addMount(8, 97, s("/media/u/BRAND"), s("vfat"), s("/dev/sdg1"));
    f.addStick(s("1-7"), hex4(m_brand), hex4(m_special), s("SPECIAL"), s("sdh"), 112, {1});
    f.addMount(8, 113, s("/media/u/STICK/inner"), s("vfat"), s("/dev/sdh1"));

    f.addMount(0, 50, s("/mnt/share"), s("nfs4"), s("srv:/export"));
    f.addMount(0, 23, s("/run"), s("tmpfs"), s("tmpfs"));
    f.install();
}

void TestVEKStickManager::parentDeviceId_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");

    QTest::newRow("plain") << "USB\\VID_1234&PID_ABCD\\XYZ123" << true << "XYZ123" << 0x1234 << 0xABCD;
    QTest::newRow("interface suffix") << "USB\\VID_0781&PID_5567&MI_00\\S1" << true << "S1" << 0x0781 << 0x5567;
    QTest::newRow("MSFT30 prefix") << "USB\\VID_0BDA&PID_9210\\MSFT30DISK7" << true << "DISK7" << 0x0BDA << 0x9210;
    QTest::newRow("generated instance id") << "USB\\VID_1234&PID_ABCD\\5&2c4e1a0f&0&1" << false << "" << 0 << 0;
    QTest::newRow("not USB") << "USBSTOR\\VID_1234&PID_ABCD\\XYZ" << false << "" << 0 << 0;
    QTest::newRow("lower-case usb") << "usb\\VID_1234&PID_ABCD\\XYZ" << false << "" << 0 << 0;
    QTest::newRow("one part") << "USB" << false << "" << 0 << 0;
    QTest::newRow("empty") << "" << false << "" << 0 << 0;
    QTest::newRow("ids without &") << "USB\\VID_1234\\XYZ" << false << "" << 0 << 0;
    QTest::newRow("two parts only") << "USB\\VID_1234&PID_ABCD" << false << "" << 0 << 0;
    QTest::newRow("bad hex") << "USB\\VID_12G4&PID_ABCD\\XYZ" << false << "" << 0 << 0;
    QTest::newRow("no serial left") << "USB\\VID_1234&PID_ABCD\\MSFT30" << false << "" << 0 << 0;
}

void TestVEKStickManager::parentDeviceId()
{
    QFETCH(QString, id);
    QFETCH(bool, found);
    QFETCH(QString, serial);
    QFETCH(int, vendor);
    QFETCH(int, product);

    UsbDriveInfo info;
    QCOMPARE(usbDriveInfoFromDeviceId(id, QStringLiteral("/media/u/E/"), info), found);
    if (!found)
        return;
    QCOMPARE(info.serialNumber, serial);
    QCOMPARE(info.driveRoot, QStringLiteral("/media/u/E/"));
    QCOMPARE(info.vendorId, vendor);
    QCOMPARE(info.productId, product);
}

void TestVEKStickManager::listsMountedSticks()
{
    buildFixture();
    const QHash<QString, UsbDriveInfo> drives = listUsbDrives();

    QCOMPARE(drives.size(), 6);
    const UsbDriveInfo stick = drives.value(QStringLiteral("XYZ123"));
    QCOMPARE(stick.driveRoot, QStringLiteral("/media/u/STICK/"));
    QCOMPARE(stick.vendorId, 0x1234);
    QCOMPARE(stick.productId, 0xABCD);
    // Two partitions of one stick: one entry, the one mounted later.
    QCOMPARE(drives.value(QStringLiteral("TWOPARTS")).driveRoot, QStringLiteral("/media/u/PART2/"));
    QCOMPARE(drives.value(QStringLiteral("DISK7")).driveRoot, QStringLiteral("/media/u/My Disk/"));
    QCOMPARE(drives.value(QStringLiteral("BTR")).driveRoot, QStringLiteral("/media/u/BTR/"));
    QVERIFY(drives.contains(QStringLiteral("BRAND")));
    QCOMPARE(drives.value(QStringLiteral("SPECIAL")).driveRoot, QStringLiteral("/media/u/STICK/inner/"));
    for (const UsbDriveInfo &drive : drives)
        QVERIFY2(drive.serialNumber != QLatin1String("0000:00:14.0"), "the root hub is no drive");
}

void TestVEKStickManager::singleDriveRoot()
{
    buildFixture();
    UsbDriveInfo info;
    QVERIFY(usbDriveInfoForLetter(QStringLiteral("/media/u/STICK/"), info));
    QCOMPARE(info.serialNumber, QStringLiteral("XYZ123"));
    QCOMPARE(info.driveRoot, QStringLiteral("/media/u/STICK/"));

    QVERIFY(!usbDriveInfoForLetter(QStringLiteral("/media/u/STICK"), info));  // not a root
    QVERIFY(!usbDriveInfoForLetter(QStringLiteral("media/u/STICK/"), info));  // relative
    QVERIFY(!usbDriveInfoForLetter(QStringLiteral("/"), info));               // SATA disk
    QVERIFY(!usbDriveInfoForLetter(QStringLiteral("/mnt/share/"), info));     // network
    QVERIFY(!usbDriveInfoForLetter(QStringLiteral("/media/u/NOSERIAL/"), info));
    QVERIFY(!usbDriveInfoForLetter(QStringLiteral("/srv/bound/"), info));     // bind mount
    QVERIFY(!usbDriveInfoForLetter(QStringLiteral("/media/u/GONE/"), info));

    QVERIFY(findUsbDeviceByDiskNumber(makedev(8, 17), QStringLiteral("/x/"), info) != 0);
    QCOMPARE(info.driveRoot, QStringLiteral("/x/"));
    QCOMPARE(findUsbDeviceByDiskNumber(makedev(8, 200), QStringLiteral("/x/"), info), 0);
    QCOMPARE(findUsbDeviceByDiskNumber(makedev(8, 2), QStringLiteral("/"), info), 0);
}

void TestVEKStickManager::systemWithoutFixture()
{
    // The real machine, with or without sticks: never an error, only proper roots.
    const QHash<QString, UsbDriveInfo> drives = listUsbDrives();
    for (auto it = drives.cbegin(); it != drives.cend(); ++it) {
        QCOMPARE(it.key(), it->serialNumber);
        QVERIFY(it->driveRoot.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(it->driveRoot).isDir());
    }
    QCOMPARE(VEKStickManager::update(), 0);
}

void TestVEKStickManager::pathQueries()
{
    buildFixture();
    QCOMPARE(VEKStickManager::update(), 0);

    QCOMPARE(VEKStickManager::getDrivePath(QStringLiteral("/media/u/STICK/docs/a.txt")),
             QStringLiteral("/media/u/STICK/"));
    QVERIFY(VEKStickManager::getDrivePath(QStringLiteral("/media/u/STICK2/x")).isNull());
    QVERIFY(VEKStickManager::getDrivePath(QStringLiteral("/home/u/x")).isNull());
    // Nested mount points: the inner drive owns what lies inside it.
    QCOMPARE(VEKStickManager::getSerialByPath(QStringLiteral("/media/u/STICK/inner/v/f")),
             QStringLiteral("SPECIAL"));
    QCOMPARE(VEKStickManager::getSerialByPath(QStringLiteral("/media/u/STICK/innerx")),
             QStringLiteral("XYZ123"));
    QVERIFY(VEKStickManager::getSerialByPath(QStringLiteral("/home/u/x")).isNull());

    QVERIFY(VEKStickManager::hasDrive(QStringLiteral("TWOPARTS")));
    QVERIFY(!VEKStickManager::hasDrive(QStringLiteral("0000:00:14.0")));
    QCOMPARE(VEKStickManager::getPathBySerialNo(QStringLiteral("BTR")), QStringLiteral("/media/u/BTR/"));
    QVERIFY(VEKStickManager::getPathBySerialNo(QStringLiteral("NOPE")).isNull());

    // An update replaces the whole table.
    SystemRoots::reset();
    SysfsFixture empty;
    empty.install();
    QCOMPARE(VEKStickManager::update(), 0);
    QVERIFY(!VEKStickManager::hasDrive(QStringLiteral("XYZ123")));
    QVERIFY(!VEKStickManager::isOnFlashDrive(QStringLiteral("/media/u/STICK/x")));
}

void TestVEKStickManager::localDisk_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("local");
    QTest::newRow("home") << "/home/u/doc.txt" << false << false << true;
    QTest::newRow("stick") << "/media/u/STICK/doc.txt" << true << false << false;
    QTest::newRow("stick root") << "/media/u/STICK/" << true << false << false;
    QTest::newRow("other name") << "/media/u/STICK2/doc.txt" << false << false << true;
    QTest::newRow("nfs") << "/mnt/share/doc.txt" << false << true << false;
    QTest::newRow("double slash") << "//server/share/doc.txt" << false << true << false;
}

void TestVEKStickManager::localDisk()
{
    QFETCH(QString, path);
    QFETCH(bool, flash);
    QFETCH(bool, network);
    QFETCH(bool, local);

    buildFixture();
    VEKStickManager::update();
    QCOMPARE(VEKStickManager::isOnFlashDrive(path), flash);
    QCOMPARE(VEKStickManager::isNetworkPath(path), network);
    QCOMPARE(VEKStickManager::isOnLocalDisk(path), local);
}

void TestVEKStickManager::brandTests()
{
    buildFixture();
    VEKStickManager::update();

    QVERIFY(VEKStickManager::isVeltaroFlashDrive(QStringLiteral("/media/u/BRAND/v")));
    QVERIFY(VEKStickManager::isVeltaroFlashDrive(QStringLiteral("/media/u/STICK/inner/v")));
    QCOMPARE(VEKStickManager::isVeltaroFlashDrive(QStringLiteral("/media/u/STICK/v")),
             0x1234 == m_brand);
    QVERIFY(!VEKStickManager::isVeltaroFlashDrive(QStringLiteral("/home/u/v")));

    QString root;
    QCOMPARE(VEKStickManager::getFirstVeltaroFlashDrive(root), 0);
    QVERIFY(root.endsWith(QLatin1Char('/')));
    QVERIFY(VEKStickManager::isVeltaroFlashDrive(root));

    SystemRoots::reset();
    SysfsFixture other;
    other.addStick(QStringLiteral("1-1"), hex4(m_brand + 1), QStringLiteral("0001"),
                   QStringLiteral("OTHER"), QStringLiteral("sdb"), 16, {1});
    other.addMount(8, 17, QStringLiteral("/media/u/OTHER"), QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"));
    other.install();
    VEKStickManager::update();
    root.clear();
    QCOMPARE(VEKStickManager::getFirstVeltaroFlashDrive(root), 1);
    QVERIFY(root.isEmpty());
    QVERIFY(!VEKStickManager::isVeltaroFlashDrive(QStringLiteral("/media/u/OTHER/v")));
}

void TestVEKStickManager::specialDevice()
{
    buildFixture();
    VEKStickManager::update();
    const QStringList plain{QStringLiteral("lockora")};

    QVERIFY(VEKStickManager::isPellmorFlashDrive(QStringLiteral("/media/u/STICK/inner/x"), plain));
    QVERIFY(VEKStickManager::isPellmorMode());
    QVERIFY(!VEKStickManager::isPellmorFlashDrive(QStringLiteral("/media/u/BRAND/x"), plain));
    QVERIFY(!VEKStickManager::isPellmorMode());
    QVERIFY(VEKStickManager::isPellmorFlashDrive(QStringLiteral("/media/u/STICK/inner/x"), plain));
    LogCapture log;
    QVERIFY(!VEKStickManager::isPellmorFlashDrive(QStringLiteral("/home/u/x"), plain));
    QVERIFY(!VEKStickManager::isPellmorMode());
    // A program in an ordinary folder is no fault: nothing above the debug level.
    for (const QString &line : log.newLines())
        QVERIFY2(!line.contains(QLatin1String("/home/u/x")) || line.section(QLatin1Char(' '), 1, 1) == QLatin1String("D"),
                 qPrintable(line));

    // The command-line switch makes any path the special device, but not as program name.
    const QStringList simulated{QStringLiteral("lockora"), QStringLiteral("-d"),
                                QStringLiteral("-pellmor")};
    QVERIFY(VEKStickManager::isPellmorFlashDrive(QStringLiteral("/home/u/x"), simulated));
    QVERIFY(VEKStickManager::isPellmorMode());
    QVERIFY(!VEKStickManager::isPellmorFlashDrive(QStringLiteral("/home/u/x"),
                                                  {QStringLiteral("-pellmor")}));
    QVERIFY(!VEKStickManager::isPellmorMode());
}

QTEST_GUILESS_MAIN(TestVEKStickManager)
#include "tst_vekstickmanager.moc"
