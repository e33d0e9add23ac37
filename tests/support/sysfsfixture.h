#ifndef SYSFSFIXTURE_H
#define SYSFSFIXTURE_H

#include "systemroots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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
    // A null serial leaves the serial file out. The device numbers' major is SCSI disks' 8
    // unless given (a loop device's 7 stands in for a stick a test can really mount).
    void addStick(const QString &port, const QString &vendor, const QString &product,
                  const QString &serial, const QString &disk, int minor,
                  const QList<int> &partitions, int major = 8)
    {
        const QString device = usbBus() + QStringLiteral("/usb1/") + port;
        write(device + QStringLiteral("/idVendor"), vendor.toLatin1() + '\n');
        write(device + QStringLiteral("/idProduct"), product.toLatin1() + '\n');
        if (!serial.isNull())
            write(device + QStringLiteral("/serial"), serial.toUtf8() + '\n');
        const QString block =
            device + QStringLiteral("/%1:1.0/host6/target6:0:0/6:0:0:0/block/").arg(port) + disk;
        addBlock(block, disk, major, minor);
        for (int partition : partitions)
            addBlock(block + QLatin1Char('/') + disk + QString::number(partition),
                     disk + QString::number(partition), major, minor + partition);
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

    // Takes a mount out of the table again (the drive was unmounted or removed).
    void removeMount(const QString &mountPoint)
    {
        const QString escaped = QString(mountPoint).replace(QLatin1Char(' '), QStringLiteral("\\040"));
        QStringList lines = m_mounts.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QString &line) { return line.section(QLatin1Char(' '), 4, 4) == escaped; }),
                    lines.end());
        m_mounts = lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    QString sysRoot() const { return m_sys; }
    QString mountInfoPath() const { return m_dir.path() + QStringLiteral("/mountinfo"); }
    // A folder of the fixture's own, for drive folders and the like.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Writes the mount table as it stands now.
    void writeMountTable() { write(mountInfoPath(), m_mounts.toUtf8()); }

    // Points the program at this tree.
    void install()
    {
        writeMountTable();
        SystemRoots::setSysfsRoot(m_sys);
        SystemRoots::setMountInfoPath(mountInfoPath());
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

#endif // SYSFSFIXTURE_H
