#include "localdrives.h"

#include "mounttable.h"

#include <QFile>
#include <QSocketNotifier>

LocalDrives::LocalDrives(QObject *parent)
    : QObject(parent)
{
    watch();
}

LocalDrives::~LocalDrives() = default;

void LocalDrives::watch()
{
    m_table = new QFile(SystemRoots::mountInfoPath(), this);
    if (!m_table->open(QIODevice::ReadOnly))
        return;
    m_notifier = new QSocketNotifier(m_table->handle(), QSocketNotifier::Exception, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        // The condition stays raised until the table is read again from its start.
        m_table->seek(0);
        m_table->readAll();
        emit changed();
    });
}

QStringList LocalDrives::roots()
{
    QStringList result{ QStringLiteral("/") };
    const MountTable table;
    for (const MountEntry &entry : table.entries()) {
        if (!entry.hasBlockDevice() || entry.root != QLatin1String("/")
            || entry.fileSystemType == QLatin1String("squashfs"))
            continue;
        if (!result.contains(entry.mountPoint))
            result << entry.mountPoint;
    }
    return result;
}
