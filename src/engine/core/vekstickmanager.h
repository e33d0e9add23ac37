#ifndef VEKSTICKMANAGER_H
#define VEKSTICKMANAGER_H

#include "usbdriveinfo.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>

// The attached USB drives as of the last update, and the questions the program asks about
// paths: which drive, which serial number, our brand, the special device, local or network.
// One instance per process, made on first use and never destroyed.
class VEKStickManager
{
public:
    virtual ~VEKStickManager();

    // Rebuilds the table from the drives attached now; returns 0.
    static int update();

    static bool hasDrive(const QString &serial);
    // The root of the attached drive the path lies on, or a null text.
    static QString getDrivePath(const QString &path);
    static bool isOnFlashDrive(const QString &path);
    static bool isNetworkPath(const QString &path);
    static bool isOnLocalDisk(const QString &path);
    static QString getSerialByPath(const QString &path);
    static QString getPathBySerialNo(const QString &serial);
    // 0 and the root of a drive of our brand, else 1.
    static int getFirstVeltaroFlashDrive(QString &path);
    static bool isVeltaroFlashDrive(const QString &path);
    // Reads the program's command line for "-pellmor"; also sets the special-device flag.
    static bool isPellmorFlashDrive(const QString &path);
    static bool isPellmorFlashDrive(const QString &path, const QStringList &arguments);
    static bool isPellmorMode();

private:
    VEKStickManager() = default;
    static VEKStickManager &instance();

    // The drive whose root is the longest prefix of the path (mount points can nest).
    bool driveForPath(const QString &path, UsbDriveInfo &drive, bool normalise = false) const;

    mutable QMutex m_mutex;
    // Ordered by serial number, so "the first brand drive" is the same on every run.
    QMap<QString, UsbDriveInfo> m_drives;
    std::atomic<bool> m_pellmorMode{false};
};

#endif // VEKSTICKMANAGER_H
