#include "devicemonitor.h"

#include "mounttable.h"

#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

DeviceMonitor::DeviceMonitor(const QString &mountInfoPath, QObject *parent)
    : QObject(parent)
    , m_path(mountInfoPath)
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
    QStringList points(m_mountPoints.cbegin(), m_mountPoints.cend());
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
    const QSet<QString> now = readTable(ok);
    if (!ok)
        return;
    QStringList arrived(QSet<QString>(now).subtract(m_mountPoints).values());
    QStringList removed(QSet<QString>(m_mountPoints).subtract(now).values());
    m_mountPoints = now;
    if (arrived.isEmpty() && removed.isEmpty())
        return;
    arrived.sort();
    removed.sort();
    emit drivesChanged(arrived, removed);
}

QSet<QString> DeviceMonitor::readTable(bool &ok) const
{
    const MountTable table(m_path);
    ok = table.isValid();
    QSet<QString> points;
    for (const MountEntry &entry : table.entries())
        points.insert(entry.mountPoint);
    return points;
}
