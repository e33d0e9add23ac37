#include "devicemonitor.h"
#include "sysfsfixture.h"
#include "terminationsignals.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

QByteArray mountLine(int id, const char *device, const char *point, const char *type = "ext4")
{
    return QStringLiteral("%1 1 8:%2 / %3 rw,relatime - %4 %5 rw\n")
        .arg(id).arg(id).arg(QLatin1String(point), QLatin1String(type), QLatin1String(device))
        .toUtf8();
}

using SignalHandler = void (*)(int);

// The signal handled so for the scope, as it was before after it.
class HeldDisposition
{
public:
    HeldDisposition(int signalNumber, SignalHandler handler)
        : m_signal(signalNumber)
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        ::sigaction(m_signal, &action, &m_before);
    }
    ~HeldDisposition() { ::sigaction(m_signal, &m_before, nullptr); }
    Q_DISABLE_COPY_MOVE(HeldDisposition)

private:
    int m_signal;
    struct sigaction m_before = {};
};

SignalHandler handlerOf(int signalNumber)
{
    struct sigaction now = {};
    ::sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
}

} // namespace

class TestDeviceMonitor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_table = m_dir.filePath(QStringLiteral("mountinfo"));
        write(mountLine(1, "/dev/sda1", "/"));
    }

    void burstGivesOneReport()
    {
        SysfsFixture sys;
        sys.addSataPartition(QStringLiteral("sda1"), 1);
        sys.addStick(QStringLiteral("1-1"), QStringLiteral("1234"), QStringLiteral("abcd"), QStringLiteral("S1"),
                     QStringLiteral("sdb"), 16, {1, 2});
        sys.addMount(8, 1, QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
        sys.writeMountTable();
        DeviceMonitor monitor(sys.mountInfoPath(), sys.sysRoot());
        monitor.setDebounce(20);
        QVERIFY(monitor.start());
        QCOMPARE(monitor.mountPoints(), QStringList{"/"});
        QVERIFY(monitor.drives().isEmpty());
        QSignalSpy changed(&monitor, &DeviceMonitor::drivesChanged);

        // A stick with two partitions arrives in three steps.
        sys.addMount(8, 17, QStringLiteral("/media/anna/STICK"), QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"));
        sys.writeMountTable();
        monitor.tableChanged();
        sys.addMount(8, 18, QStringLiteral("/media/anna/DATA"), QStringLiteral("ext4"), QStringLiteral("/dev/sdb2"));
        sys.writeMountTable();
        monitor.tableChanged();
        monitor.tableChanged();
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toStringList(), (QStringList{"/media/anna/DATA", "/media/anna/STICK"}));
        QVERIFY(changed.first().at(1).toStringList().isEmpty());

        // Pulled: the device leaves sysfs with its mount, and its going still counts.
        QVERIFY(QFile::remove(sys.sysRoot() + QStringLiteral("/dev/block/8:17")));
        sys.removeMount(QStringLiteral("/media/anna/STICK"));
        sys.writeMountTable();
        monitor.tableChanged();
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.count(), 2);
        QVERIFY(changed.last().at(0).toStringList().isEmpty());
        QCOMPARE(changed.last().at(1).toStringList(), QStringList{"/media/anna/STICK"});
    }

    // What other programs mount for themselves (a container's tmpfs and proc, overlays, bind
    // mounts, package images, an internal disk) is no drive: neither its coming nor its going
    // is reported. A network share is.
    void onlyDrivesAreReported()
    {
        SysfsFixture sys;
        sys.addSataPartition(QStringLiteral("sda1"), 1);
        sys.addSataPartition(QStringLiteral("sda2"), 2);
        sys.addStick(QStringLiteral("1-1"), QStringLiteral("1234"), QStringLiteral("abcd"), QStringLiteral("S1"),
                     QStringLiteral("sdb"), 16, {1});
        sys.addMount(8, 1, QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
        sys.addMount(8, 17, QStringLiteral("/media/anna/STICK"), QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"));
        sys.writeMountTable();
        DeviceMonitor monitor(sys.mountInfoPath(), sys.sysRoot());
        monitor.setDebounce(0);
        QVERIFY(monitor.start());
        QCOMPARE(monitor.drives(), QStringList{"/media/anna/STICK"});
        QSignalSpy changed(&monitor, &DeviceMonitor::drivesChanged);

        const QStringList others{"/run/container/rootfs", "/run/container/rootfs/tmp", "/run/container/rootfs/proc",
                                 "/run/container/rootfs/stick", "/snap/core/1", "/mnt/data"};
        sys.addMount(0, 62, others.at(0), QStringLiteral("overlay"), QStringLiteral("overlay"));
        sys.addMount(0, 60, others.at(1), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"));
        sys.addMount(0, 61, others.at(2), QStringLiteral("proc"), QStringLiteral("proc"));
        sys.addMount(8, 17, others.at(3), QStringLiteral("vfat"), QStringLiteral("/dev/sdb1"), QStringLiteral("/shared"));
        sys.addMount(7, 3, others.at(4), QStringLiteral("squashfs"), QStringLiteral("/dev/loop3"));
        sys.addMount(8, 2, others.at(5), QStringLiteral("ext4"), QStringLiteral("/dev/sda2"));
        // Each step is read (its mount points seen) and says nothing.
        sys.writeMountTable();
        monitor.tableChanged();
        QTRY_COMPARE(monitor.mountPoints().size(), 8);
        for (const QString &point : others)
            sys.removeMount(point);
        sys.writeMountTable();
        monitor.tableChanged();
        QTRY_COMPARE(monitor.mountPoints().size(), 2);
        QCOMPARE(changed.count(), 0);

        sys.addMount(0, 70, QStringLiteral("/mnt/share"), QStringLiteral("cifs"), QStringLiteral("//srv/share"));
        sys.writeMountTable();
        monitor.tableChanged();
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toStringList(), QStringList{"/mnt/share"});
        QVERIFY(changed.first().at(1).toStringList().isEmpty());
        QCOMPARE(monitor.drives(), (QStringList{"/media/anna/STICK", "/mnt/share"}));
    }

    // The program's own drive counts whatever its device: a card in a built-in reader.
    void watchedPathsDriveCounts()
    {
        SysfsFixture sys;
        sys.addSataPartition(QStringLiteral("sda1"), 1);
        sys.addMount(8, 1, QStringLiteral("/"), QStringLiteral("ext4"), QStringLiteral("/dev/sda1"));
        sys.addMount(179, 1, QStringLiteral("/media/anna/CARD"), QStringLiteral("vfat"), QStringLiteral("/dev/mmcblk0p1"));
        sys.writeMountTable();
        DeviceMonitor monitor(sys.mountInfoPath(), sys.sysRoot());
        monitor.setDebounce(0);
        monitor.watchPath(QStringLiteral("/media/anna/CARD/"));
        // A path on the system's disk makes "/" no drive.
        monitor.watchPath(QStringLiteral("/home/anna"));
        QVERIFY(monitor.start());
        QCOMPARE(monitor.drives(), QStringList{"/media/anna/CARD"});
        QSignalSpy changed(&monitor, &DeviceMonitor::drivesChanged);
        sys.removeMount(QStringLiteral("/media/anna/CARD"));
        sys.writeMountTable();
        monitor.tableChanged();
        QVERIFY(changed.wait(5000));
        QVERIFY(changed.first().at(0).toStringList().isEmpty());
        QCOMPARE(changed.first().at(1).toStringList(), QStringList{"/media/anna/CARD"});
    }

    void unchangedTableSaysNothing()
    {
        DeviceMonitor monitor(m_table);
        monitor.setDebounce(0);
        QVERIFY(monitor.start());
        QSignalSpy changed(&monitor, &DeviceMonitor::drivesChanged);
        monitor.tableChanged();
        // A second, real change shows that the first report would have come before it.
        write(mountLine(1, "/dev/sda1", "/") + mountLine(4, "//srv/share", "/mnt/share", "cifs"));
        QTimer::singleShot(50, &monitor, &DeviceMonitor::tableChanged);
        QVERIFY(changed.wait(5000));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toStringList(), QStringList{"/mnt/share"});
    }

    void missingTable()
    {
        DeviceMonitor monitor(m_dir.filePath(QStringLiteral("absent")));
        QVERIFY(!monitor.start());
    }

    void realTableWatched()
    {
        // The kernel's own table opens and reads; its events cannot be caused from a test.
        // What it lists depends on the machine (in a chroot perhaps /proc alone), so the
        // monitor is held against the table read here by hand.
        QFile table(QStringLiteral("/proc/self/mountinfo"));
        QVERIFY(table.open(QIODevice::ReadOnly));
        QSet<QString> listed;
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() < 5)
                continue;
            // Blanks, tabs, new lines and backslashes come as three octal digits.
            const QByteArray point = fields.at(4);
            QByteArray plain;
            for (int i = 0; i < point.size(); ++i) {
                if (point.at(i) == '\\' && i + 3 < point.size()) {
                    plain.append(char(point.mid(i + 1, 3).toInt(nullptr, 8)));
                    i += 3;
                } else {
                    plain.append(point.at(i));
                }
            }
            listed.insert(QFile::decodeName(plain));
        }
        QVERIFY(!listed.isEmpty());
        QStringList expected(listed.cbegin(), listed.cend());
        expected.sort();

        DeviceMonitor monitor(QStringLiteral("/proc/self/mountinfo"));
        QVERIFY(monitor.start());
        QCOMPARE(monitor.mountPoints(), expected);
    }

    void terminationSignalsArriveAsEvents_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void terminationSignalsArriveAsEvents()
    {
        QFETCH(int, signalNumber);
        // Whatever the test runner was started with (nohup ignores SIGHUP).
        const HeldDisposition byDefault(signalNumber, SIG_DFL);
        TerminationSignals handler;
        QVERIFY(handler.isInstalled());
        QSignalSpy requested(&handler, &TerminationSignals::terminationRequested);
        std::raise(signalNumber);
        QVERIFY(requested.wait(5000));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(0).toInt(), signalNumber);
    }

    void ignoredSignalsAtTheStart_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<bool>("taken"); // handled while the object lives
        // nohup: the user asked to outlive the terminal.
        QTest::newRow("SIGHUP stays ignored") << SIGHUP << false;
        // A shell starts background jobs so; a stop must still end them cleanly.
        QTest::newRow("SIGINT taken") << SIGINT << true;
    }

    // Ignored when the object comes: the hang-up stays ignored, SIGINT is handled; either is
    // ignored again once the object has gone.
    void ignoredSignalsAtTheStart()
    {
        QFETCH(int, signalNumber);
        QFETCH(bool, taken);
        const HeldDisposition ignoredAtStart(signalNumber, SIG_IGN);
        {
            TerminationSignals handler;
            QVERIFY(handler.isInstalled());
            QCOMPARE(handlerOf(signalNumber) == SIG_IGN, !taken);
        }
        QVERIFY(handlerOf(signalNumber) == SIG_IGN);
    }

    // The log goes to standard output; where that is a pipe whose reader went (a terminal's
    // pipeline closed by the same hang-up), a write fails and the stop goes on.
    void writeToAClosedPipeFails()
    {
        const HeldDisposition byDefault(SIGPIPE, SIG_DFL);
        TerminationSignals handler;
        QVERIFY(handler.isInstalled());
        int ends[2] = {-1, -1};
        QCOMPARE(::pipe(ends), 0);
        ::close(ends[0]);
        errno = 0;
        QCOMPARE(::write(ends[1], "x", 1), ssize_t(-1));
        QCOMPARE(errno, EPIPE);
        ::close(ends[1]);
        // Programs it starts break off on a closed pipe as usual.
        QVERIFY(handlerOf(SIGPIPE) != SIG_IGN);
    }

private:
    void write(const QByteArray &text)
    {
        QFile file(m_table);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir m_dir;
    QString m_table;
};

QTEST_GUILESS_MAIN(TestDeviceMonitor)
#include "tst_devicemonitor.moc"
