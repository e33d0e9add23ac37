#include "devicemonitor.h"

#include "mounttable.h"
#include "usbsysfs.h"

#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

DeviceMonitor::DeviceMonitor(const QString &mountInfoPath, QObject *parent)
    : DeviceMonitor(mountInfoPath, SystemRoots::sysfsRoot(), parent)
{
}

DeviceMonitor::DeviceMonitor(const QString &mountInfoPath, const QString &sysfsRoot, QObject *parent)
    : QObject(parent)
    , m_path(mountInfoPath)
    , m_sysfsRoot(sysfsRoot)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(300);
    connect(&m_debounce, &QTimer::timeout, this, &DeviceMonitor::rescan);
}

DeviceMonitor::~DeviceMonitor()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool DeviceMonitor::start()
{
    bool ok = false;
    m_mountPoints = readTable(ok);
    if (!ok)
        return false;
    if (m_fd < 0) {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd >= 0) {
            m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Exception);
            connect(m_notifier, &QSocketNotifier::activated, this, &DeviceMonitor::onTableEvent);
        }
    }
    return true;
}

QStringList DeviceMonitor::mountPoints() const
{
    QStringList points = m_mountPoints.keys();
    points.sort();
    return points;
}

QStringList DeviceMonitor::drives() const
{
    const QSet<QString> drives = drivesOf(m_mountPoints);
    QStringList points(drives.cbegin(), drives.cend());
    points.sort();
    return points;
}

void DeviceMonitor::tableChanged()
{
    m_debounce.start();
}

void DeviceMonitor::onTableEvent()
{
    // The kernel clears the event when it is polled; reading the file is what rescan does.
    tableChanged();
}

void DeviceMonitor::rescan()
{
    bool ok = false;
    const QHash<QString, bool> now = readTable(ok);
    if (!ok)
        return;
    const QSet<QString> drivesNow = drivesOf(now);
    const QSet<QString> drivesBefore = drivesOf(m_mountPoints);
    QStringList arrived(QSet<QString>(drivesNow).subtract(drivesBefore).values());
    QStringList removed(QSet<QString>(drivesBefore).subtract(drivesNow).values());
    m_mountPoints = now;
    if (arrived.isEmpty() && removed.isEmpty())
        return;
    arrived.sort();
    removed.sort();
    emit drivesChanged(arrived, removed);
}

QHash<QString, bool> DeviceMonitor::readTable(bool &ok) const
{
    const MountTable table(m_path);
    ok = table.isValid();
    const UsbSysfs sysfs(m_sysfsRoot);
    QHash<QString, bool> points;
    // A point is judged by its visible (later) mount. A removed drive's point has left the
    // table, so what it was is what the last reading said.
    for (const MountEntry &entry : table.entries()) {
        const bool drive = MountTable::isNetworkFileSystem(entry.fileSystemType)
                           || !sysfs.parentDeviceId(entry).isEmpty();
        points.insert(entry.mountPoint, drive);
    }
    for (const QString &path : m_watchedPaths) {
        const MountEntry *holder = table.entryFor(MountTable::physicalPath(path));
        // The system's root never goes; a drive that went holds the path no longer, and its
        // point keeps what the last reading said.
        if (holder && holder->mountPoint != QLatin1String("/"))
            points.insert(holder->mountPoint, true);
    }
    return points;
}

QSet<QString> DeviceMonitor::drivesOf(const QHash<QString, bool> &points)
{
    QSet<QString> drives;
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        if (it.value())
            drives.insert(it.key());
    }
    return drives;
}
