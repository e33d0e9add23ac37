#include "buildsettings.h"
#include "systemroots.h"
#include "usbdriveinfo.h"
#include "vekstickmanager.h"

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

// A sysfs tree and a mount table shaped like the kernel's: block devices under the SCSI
// layers of a USB mass-storage interface, below the USB device and its root hub.
class SysfsFixture
{
public:
    SysfsFixture()
        : m_sys(m_dir.path() + QStringLiteral("/sys"))
    {
        // The root hub carries ids too; the stick's own device must win over it.
        const QString hub = usbBus() + QStringLiteral("/usb1");
        mkdir(hub);
        write(hub + QStringLiteral("/idVendor"), "1d6b\n");
        write(hub + QStringLiteral("/idProduct"), "0002\n");
        write(hub + QStringLiteral("/serial"), "0000:00:14.0\n");
        mkdir(m_sys + QStringLiteral("/dev/block"));
        mkdir(m_sys + QStringLiteral("/class/block"));
    }

    // A stick with its partitions (kernel names and minors), e.g. ("sdb", 16, {1, 2}).
    // A null serial leaves the serial file out.
    void addStick(const QString &port, const QString &vendor, const QString &product,
                  const QString &serial, const QString &disk, int minor,
                  const QList<int> &partitions)
    {
        const QString device = usbBus() + QStringLiteral("/usb1/") + port;
        write(device + QStringLiteral("/idVendor"), vendor.toLatin1() + '\n');
        write(device + QStringLiteral("/idProduct"), product.toLatin1() + '\n');
        if (!serial.isNull())
            write(device + QStringLiteral("/serial"), serial.toUtf8() + '\n');
        const QString block =
            device + QStringLiteral("/%1:1.0/host6/target6:0:0/6:0:0:0/block/").arg(port) + disk;
        addBlock(block, disk, 8, minor);
        for (int partition : partitions)
            addBlock(block + QLatin1Char('/') + disk + QString::number(partition),
                     disk + QString::number(partition), 8, minor + partition);
    }

    // A SATA disk partition: a block device with no USB device above it.
    void addSataPartition(const QString &name, int minor)
    {
        const QString disk = QStringLiteral(
            "/devices/pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0/block/sda/");
        addBlock(m_sys + disk + name, name, 8, minor);
    }

    void addMount(int major, int minor, const QString &mountPoint, const QString &type,
                  const QString &source, const QString &root = QStringLiteral("/"))
    {
        const QString escaped = QString(mountPoint).replace(QLatin1Char(' '), QStringLiteral("\\040"));
        m_mounts += QStringLiteral("%1 1 %2:%3 %4 %5 rw,relatime shared:1 - %6 %7 rw\n")
                        .arg(m_mounts.count(QLatin1Char('\n')) + 20)
                        .arg(major)
                        .arg(minor)
                        .arg(root, escaped, type, source);
    }

    // Points the program at this tree.
    void install()
    {
        const QString mountInfo = m_dir.path() + QStringLiteral("/mountinfo");
        write(mountInfo, m_mounts.toUtf8());
        SystemRoots::setSysfsRoot(m_sys);
        SystemRoots::setMountInfoPath(mountInfo);
    }

private:
    QString usbBus() const { return m_sys + QStringLiteral("/devices/pci0000:00/0000:00:14.0"); }

    void addBlock(const QString &folder, const QString &name, int major, int minor)
    {
        mkdir(folder);
        const QString number = QStringLiteral("%1:%2").arg(major).arg(minor);
        write(folder + QStringLiteral("/dev"), number.toLatin1() + '\n');
        // Relative links, as the kernel makes them.
        const QString relative = QStringLiteral("../../") + folder.mid(m_sys.size() + 1);
        QVERIFY(QFile::link(relative, m_sys + QStringLiteral("/dev/block/") + number));
        QVERIFY(QFile::link(relative, m_sys + QStringLiteral("/class/block/") + name));
    }

    static void mkdir(const QString &path) { QVERIFY(QDir().mkpath(path)); }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }

    QTemporaryDir m_dir;
    QString m_sys;
    QString m_mounts;
};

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
    QVERIFY(!VEKStickManager::isPellmorFlashDrive(QStringLiteral("/home/u/x"), plain));
    QVERIFY(!VEKStickManager::isPellmorMode());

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
