#include "vekstickmanager.h"

#include "buildsettings.h"
#include "utils.h"
#include "veklogger.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

// Ids are build settings of the form "0x" and four hexadecimal digits; -1 when malformed,
// which no device has.
int hexId(QString text)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text.remove(0, 2);
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : -1;
}

QString hexText(int value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

} // namespace

VEKStickManager::~VEKStickManager() = default;

VEKStickManager &VEKStickManager::instance()
{
    static VEKStickManager manager;
    return manager;
}

int VEKStickManager::update()
{
    const QHash<QString, UsbDriveInfo> found = Utils::getUsbDrives();
    VEKStickManager &self = instance();
    QMutexLocker locker(&self.m_mutex);
    self.m_drives.clear();
    for (const UsbDriveInfo &drive : found) {
        VEKLOG(VEKLogger::Info).noquote() << "flash drive found on" << drive.driveRoot
                                          << drive.serialNumber << hexText(drive.productId)
                                          << hexText(drive.vendorId);
        self.m_drives.insert(drive.serialNumber, drive);
    }
    return 0;
}

bool VEKStickManager::driveForPath(const QString &path, UsbDriveInfo &drive, bool normalise) const
{
    const QString subject = normalise ? path.normalized(QString::NormalizationForm_D) : path;
    QMutexLocker locker(&m_mutex);
    int bestLength = -1;
    for (const UsbDriveInfo &candidate : m_drives) {
        const QString root = normalise
                                 ? candidate.driveRoot.normalized(QString::NormalizationForm_D)
                                 : candidate.driveRoot;
        if (root.isEmpty() || !subject.startsWith(root) || root.size() <= bestLength)
            continue;
        bestLength = root.size();
        drive = candidate;
    }
    return bestLength >= 0;
}

bool VEKStickManager::hasDrive(const QString &serial)
{
    VEKStickManager &self = instance();
    QMutexLocker locker(&self.m_mutex);
    return self.m_drives.contains(serial);
}

QString VEKStickManager::getDrivePath(const QString &path)
{
    UsbDriveInfo drive;
    return instance().driveForPath(path, drive) ? drive.driveRoot : QString();
}

bool VEKStickManager::isOnFlashDrive(const QString &path)
{
    UsbDriveInfo drive;
    return instance().driveForPath(path, drive);
}

bool VEKStickManager::isNetworkPath(const QString &path)
{
    return Utils::isNetworkPath(path);
}

bool VEKStickManager::isOnLocalDisk(const QString &path)
{
    return !isOnFlashDrive(path) && !isNetworkPath(path);
}

QString VEKStickManager::getSerialByPath(const QString &path)
{
    UsbDriveInfo drive;
    if (instance().driveForPath(path, drive))
        return drive.serialNumber;
    VEKLOG(VEKLogger::Error).noquote() << "getSerialByPath failed for" << path;
    return QString();
}

QString VEKStickManager::getPathBySerialNo(const QString &serial)
{
    VEKStickManager &self = instance();
    {
        QMutexLocker locker(&self.m_mutex);
        const auto it = self.m_drives.constFind(serial);
        if (it != self.m_drives.constEnd())
            return it->driveRoot;
    }
    VEKLOG(VEKLogger::Error).noquote() << "getPathBySerial failed for" << serial;
    return QString();
}

int VEKStickManager::getFirstVeltaroFlashDrive(QString &path)
{
    const int brand = hexId(BuildSettings::brandVendorId());
    VEKStickManager &self = instance();
    {
        QMutexLocker locker(&self.m_mutex);
        for (const UsbDriveInfo &drive : qAsConst(self.m_drives)) {
            if (drive.vendorId == brand) {
                path = drive.driveRoot;
                return 0;
            }
        }
    }
    VEKLOG(VEKLogger::Error).noquote() << "getFirstVeltaroFlashDrive failed";
    return 1;
}

bool VEKStickManager::isVeltaroFlashDrive(const QString &path)
{
    UsbDriveInfo drive;
    if (!instance().driveForPath(path, drive, true)) {
        VEKLOG(VEKLogger::Error).noquote() << "isVeltaroFlashDrive failed for" << path;
        return false;
    }
    return drive.vendorId == hexId(BuildSettings::brandVendorId());
}

bool VEKStickManager::isPellmorFlashDrive(const QString &path)
{
    return isPellmorFlashDrive(path, QCoreApplication::arguments());
}

bool VEKStickManager::isPellmorFlashDrive(const QString &path, const QStringList &arguments)
{
    VEKStickManager &self = instance();
    if (arguments.indexOf(QStringLiteral("-pellmor"), 1) >= 1) {
        VEKLOG(VEKLogger::Debug).noquote() << "Simulating a Pellmor device on a Veltaro flash drive";
        self.m_pellmorMode = true;
        return true;
    }
    UsbDriveInfo drive;
    if (!self.driveForPath(path, drive, true)) {
        // Most programs run from a folder that is no USB drive: no special device, and no fault.
        VEKLOG(VEKLogger::Debug).noquote() << "not the special device (no USB drive):" << path;
        self.m_pellmorMode = false;
        return false;
    }
    const bool special = drive.vendorId == hexId(BuildSettings::brandVendorId())
                         && drive.productId == hexId(BuildSettings::specialProductId());
    self.m_pellmorMode = special;
    return special;
}

bool VEKStickManager::isPellmorMode()
{
    return instance().m_pellmorMode;
}
