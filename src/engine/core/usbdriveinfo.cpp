#include "usbdriveinfo.h"

#include "mounttable.h"
#include "usbsysfs.h"

#include <QFileInfo>
#include <QStringList>

#include <sys/sysmacros.h>

namespace {

QString driveRootOf(const QString &mountPoint)
{
    return mountPoint == QLatin1String("/") ? mountPoint : mountPoint + QLatin1Char('/');
}

// The drive behind a whole-file-system mount of a USB block device.
bool usbDriveInfoForMount(const MountEntry &mount, const UsbSysfs &sysfs, UsbDriveInfo &info)
{
    const QString parentId = sysfs.parentDeviceId(mount);
    return !parentId.isEmpty() && usbDriveInfoFromDeviceId(parentId, driveRootOf(mount.mountPoint), info);
}

} // namespace

QHash<QString, UsbDriveInfo> listUsbDrives()
{
    QHash<QString, UsbDriveInfo> drives;
    const MountTable table;
    const UsbSysfs sysfs;
    for (const MountEntry &mount : table.entries()) {
        UsbDriveInfo info;
        if (usbDriveInfoForMount(mount, sysfs, info))
            drives.insert(info.serialNumber, info);
    }
    return drives;
}

bool usbDriveInfoForLetter(const QString &driveRoot, UsbDriveInfo &info)
{
    if (!driveRoot.startsWith(QLatin1Char('/')) || !driveRoot.endsWith(QLatin1Char('/')))
        return false;
    const QString mountPoint = driveRoot.size() > 1 ? driveRoot.left(driveRoot.size() - 1)
                                                    : driveRoot;
    const MountTable table;
    const MountEntry *visible = nullptr;
    for (const MountEntry &mount : table.entries()) {
        if (mount.mountPoint == mountPoint)
            visible = &mount;
    }
    return visible && usbDriveInfoForMount(*visible, UsbSysfs(), info);
}

int findUsbDeviceByDiskNumber(quint64 diskNumber, const QString &driveRoot, UsbDriveInfo &info)
{
    const QString parentId =
        UsbSysfs().parentDeviceId(quint32(major(diskNumber)), quint32(minor(diskNumber)));
    if (parentId.isEmpty())
        return 0;
    return usbDriveInfoFromDeviceId(parentId, driveRoot, info) ? 1 : 0;
}

bool usbDriveInfoFromDeviceId(const QString &parentDeviceId, const QString &driveRoot,
                              UsbDriveInfo &info)
{
    const QStringList parts = parentDeviceId.split(QLatin1Char('\\'));
    if (parts.size() < 2 || parts.first() != QLatin1String("USB"))
        return false;
    QString serial = parts.last();
    // A device without a serial number of its own gets a generated id holding "&".
    if (serial.contains(QLatin1Char('&')))
        return false;
    const QStringList ids = parts.at(1).split(QLatin1Char('&'));
    if (ids.size() < 2)
        return false;
    bool vendorOk = false;
    bool productOk = false;
    const int vendorId = ids.at(0).mid(4).toInt(&vendorOk, 16);
    const int productId = ids.at(1).mid(4).toInt(&productOk, 16);
    if (!vendorOk || !productOk)
        return false;
    if (serial.startsWith(QLatin1String("MSFT30")))
        serial.remove(0, 6);
    // The serial number keys everything; a drive without one cannot be told apart.
    if (serial.isEmpty())
        return false;
    info.serialNumber = serial;
    info.driveRoot = driveRoot;
    info.vendorId = vendorId;
    info.productId = productId;
    return true;
}
