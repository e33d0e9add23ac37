#ifndef USBDRIVEINFO_H
#define USBDRIVEINFO_H

#include <QHash>
#include <QString>

// One attached USB drive. The drive root is the mount point with a "/" at its end
// ("/media/anna/STICK/"), so that a plain prefix test tells whether a path lies on it.
struct UsbDriveInfo
{
    QString serialNumber;
    QString driveRoot;
    int vendorId = 0;
    int productId = 0;
};

// The mounted USB drives keyed by serial number; two partitions of one stick give one
// entry (the one mounted later). Empty when none is attached.
QHash<QString, UsbDriveInfo> listUsbDrives();

// True and the record when the root is the mount point of a block device on a USB device.
bool usbDriveInfoForLetter(const QString &driveRoot, UsbDriveInfo &info);

// Nonzero and the record when a present block device with this number (makedev) hangs
// off a USB device that has a serial number of its own.
int findUsbDeviceByDiskNumber(quint64 diskNumber, const QString &driveRoot, UsbDriveInfo &info);

// Reads a parent device id of the form "USB\VID_xxxx&PID_xxxx\SERIAL".
bool usbDriveInfoFromDeviceId(const QString &parentDeviceId, const QString &driveRoot,
                              UsbDriveInfo &info);

#endif // USBDRIVEINFO_H
