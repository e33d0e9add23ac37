#ifndef USBSYSFS_H
#define USBSYSFS_H

#include "systemroots.h"

#include <QString>

struct MountEntry;

// Block devices and the USB devices they hang off, read from sysfs. The sysfs root is a
// parameter so tests can build a fixture tree.
class UsbSysfs
{
public:
    explicit UsbSysfs(const QString &sysfsRoot = SystemRoots::sysfsRoot());

    // The device number of a block device by its kernel name ("sdb1").
    bool deviceNumber(const QString &name, quint32 &major, quint32 &minor) const;

    // The id of the USB device above a present block device, written the way the USB
    // drivers of the other platform write a parent device id: "USB\VID_xxxx&PID_xxxx\SERIAL".
    // A device without a serial number gets a generated instance id holding "&", as there.
    // Empty when no such block device is present or no USB device lies above it.
    QString parentDeviceId(quint32 major, quint32 minor) const;
    // The same for the device behind a mount of a whole file system; bind mounts of a folder
    // and file systems without a device (tmpfs, proc, overlay, network shares) have none.
    QString parentDeviceId(const MountEntry &mount) const;

private:
    QString m_root;
};

#endif // USBSYSFS_H
