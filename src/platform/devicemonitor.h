#ifndef DEVICEMONITOR_H
#define DEVICEMONITOR_H

#include "systemroots.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

// Tells when drives come and go, from the kernel's mount table: the table signals each
// change as a priority event on its file. A burst of changes (a stick with three partitions,
// a desktop that mounts what was just attached) becomes one report once the table has been
// quiet for a moment. Reports arrive on the thread the monitor lives on.
//
// Drives are what a user attaches and removes: whole file systems on USB block devices (as
// the drive list recognises them in sysfs) and network shares. The mounts other programs make
// for themselves (a container's tmpfs, proc and overlays, bind mounts, package images) are
// no drive events. A drive is judged when it is seen, so its removal counts even though its
// device has left sysfs by then.
class DeviceMonitor : public QObject
{
    Q_OBJECT

public:
    explicit DeviceMonitor(const QString &mountInfoPath = SystemRoots::mountInfoPath(),
                           QObject *parent = nullptr);
    DeviceMonitor(const QString &mountInfoPath, const QString &sysfsRoot, QObject *parent = nullptr);
    ~DeviceMonitor() override;

    // The mount that holds this path counts as a drive too, whatever its device (the
    // program's own drive, which may be a card in a built-in reader). Before start().
    void watchPath(const QString &path) { m_watchedPaths << path; }
    // Reads the table and watches it; false when it cannot be read. A table that sends no
    // events (a fixture file) is still read again on tableChanged().
    bool start();
    // Quiet time before a burst is reported, in milliseconds (about 300).
    void setDebounce(int milliseconds) { m_debounce.setInterval(milliseconds); }
    // Every mount point of the table, and those of them that are drives.
    QStringList mountPoints() const;
    QStringList drives() const;

public slots:
    // The table changed: read it again once it has been quiet for the debounce time.
    void tableChanged();

signals:
    // Drives' mount points (without a trailing "/") that appeared and that went away since
    // the last report; one of the two lists is not empty.
    void drivesChanged(const QStringList &arrived, const QStringList &removed);

private slots:
    void onTableEvent();
    void rescan();

private:
    // Mount point -> whether its visible mount is a drive.
    QHash<QString, bool> readTable(bool &ok) const;
    static QSet<QString> drivesOf(const QHash<QString, bool> &points);

    QString m_path;
    QString m_sysfsRoot;
    QStringList m_watchedPaths;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_debounce;
    QHash<QString, bool> m_mountPoints;
};

#endif // DEVICEMONITOR_H
