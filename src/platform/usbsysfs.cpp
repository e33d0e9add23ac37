#include "usbsysfs.h"

#include "mounttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Attributes are short; a runaway read of something else is cut off.
    return QString::fromUtf8(file.read(4096)).trimmed();
}

bool isHexId(const QString &text)
{
    if (text.size() != 4)
        return false;
    bool ok = false;
    text.toUInt(&ok, 16);
    return ok;
}

} // namespace

UsbSysfs::UsbSysfs(const QString &sysfsRoot)
    : m_root(sysfsRoot)
{
}

bool UsbSysfs::deviceNumber(const QString &name, quint32 &major, quint32 &minor) const
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return false;
    const QStringList numbers =
        readAttribute(m_root + QStringLiteral("/class/block/") + name + QStringLiteral("/dev"))
            .split(QLatin1Char(':'));
    if (numbers.size() != 2)
        return false;
    bool okMajor = false;
    bool okMinor = false;
    major = numbers.at(0).toUInt(&okMajor);
    minor = numbers.at(1).toUInt(&okMinor);
    return okMajor && okMinor;
}

QString UsbSysfs::parentDeviceId(quint32 major, quint32 minor) const
{
    const QString rootPath = QFileInfo(m_root).canonicalFilePath();
    if (rootPath.isEmpty())
        return QString();
    const QString link = m_root + QStringLiteral("/dev/block/%1:%2").arg(major).arg(minor);
    QString dir = QFileInfo(link).canonicalFilePath();
    if (dir.isEmpty())
        return QString();

    // The USB device is the first folder above the block device that carries vendor and
    // product ids (its interfaces and the SCSI layers below it do not).
    while (dir.startsWith(rootPath + QLatin1Char('/'))) {
        const QString vendor = readAttribute(dir + QStringLiteral("/idVendor"));
        const QString product = readAttribute(dir + QStringLiteral("/idProduct"));
        if (!vendor.isEmpty() && !product.isEmpty()) {
            if (!isHexId(vendor) || !isHexId(product))
                return QString();
            QString serial = readAttribute(dir + QStringLiteral("/serial"));
            if (serial.isEmpty())
                serial = QStringLiteral("0&") + QFileInfo(dir).fileName();
            return QStringLiteral("USB\\VID_%1&PID_%2\\%3")
                .arg(vendor.toUpper(), product.toUpper(), serial);
        }
        dir = QFileInfo(dir).path();
    }
    return QString();
}

QString UsbSysfs::parentDeviceId(const MountEntry &mount) const
{
    if (mount.root != QLatin1String("/"))
        return QString();
    quint32 major = mount.major;
    quint32 minor = mount.minor;
    // Some file systems (btrfs) show an anonymous number; the source names the device.
    if (major == 0 && mount.source.startsWith(QLatin1String("/dev/"))
        && !deviceNumber(QFileInfo(mount.source).fileName(), major, minor))
        return QString();
    if (major == 0)
        return QString();
    return parentDeviceId(major, minor);
}
