#ifndef STALLWATCH_H
#define STALLWATCH_H

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>
#include <QtGlobal>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

// A hang bound that counts only time without progress, so a loaded machine or a sanitizer
// build does not run into it while the work goes on. It looks at each thread of the work: a
// thread that runs or waits for a CPU (state R) or waits for the disk (D) is busy, and a loaded
// machine slows busy threads down without making them idle. The work hangs when
// - it is busy in fewer than a quarter of the samples over the stall bound: threads blocked on
//   a lock, a pipe or a FIFO, even while another thread wakes now and then for a little CPU;
// - one thread stays in uninterruptible sleep without using CPU time for four stall bounds;
// - it spins: it used the CPU budget since the caller's last sign of progress;
// - the test run nears its CTest time-out (QTEST_FUNCTION_TIMEOUT, which the test helper sets
//   to it) without a verdict: a child that keeps printing but never ends, say.
// Output is no progress of itself; the caller calls progressed() for the lines that are. On a
// hang the watch prints the threads' states and stacks (kernel stacks, and gdb's backtraces
// where it can attach), so the run tells where it stood.
class StallWatch
{
public:
    // Where the work runs: the process and a thread of it to leave out (0 for none).
    struct Work
    {
        std::function<qint64()> pid; // 0 once there is no process
        qint64 except = 0;
    };

    enum : int { DefaultStallMs = 30000 };
    enum : qint64 { DefaultBudgetMs = 120000 };

    explicit StallWatch(Work work, int stallMs = DefaultStallMs, qint64 budgetMs = DefaultBudgetMs)
        : m_work(std::move(work))
        , m_stallMs(stallMs)
        , m_budgetTicks(budgetMs * qint64(sysconf(_SC_CLK_TCK)) / 1000)
    {
        m_sinceSample.start();
        progressed();
    }

    // Every thread of this process but the calling one: the work of an operation that the
    // calling thread waits for, whichever threads it runs on. Sampled on the calling thread.
    static Work otherThreads() { return { [] { return qint64(::getpid()); }, qint64(::syscall(SYS_gettid)) }; }

    // A running child with its threads.
    static Work child(const QProcess &process)
    {
        return { [&process] { return process.processId(); }, 0 };
    }

    // A sign of progress from the caller: the CPU budget and the samples start again.
    void progressed()
    {
        m_ticksAtSign = sample().ticks;
        m_busy.clear();
    }

    // Samples the work (at most once a sample period): true once it hangs; why() then tells how
    // and stacks() where its threads stood.
    bool hangs()
    {
        if (!m_why.isEmpty())
            return true;
        if (m_sinceSample.elapsed() < SampleMs)
            return false;
        const Sample now = sample();
        if (!now.found)
            return false; // ending: the caller's wait sees it end
        if (now.ticks - m_ticksAtSign > m_budgetTicks)
            return hung(QStringLiteral("it used %1 s of CPU time without a sign of progress")
                            .arg(double(m_budgetTicks) / double(sysconf(_SC_CLK_TCK))));
        if (!now.stuck.isEmpty())
            return hung(QStringLiteral("thread %1 stayed in uninterruptible sleep for %2 s")
                            .arg(now.stuck).arg(DiskStalls * m_stallMs / 1000));
        m_busy.append(now.busy);
        const int window = std::max(1, m_stallMs / SampleMs);
        if (m_busy.size() > window)
            m_busy.removeFirst();
        if (m_busy.size() == window) {
            const int busy = int(std::count(m_busy.cbegin(), m_busy.cend(), true));
            if (busy == 0)
                return hung(QStringLiteral("it stood still for %1 s").arg(m_stallMs / 1000.0));
            if (busy * 4 < window)
                return hung(QStringLiteral("it hardly moved for %1 s: busy in %2 of %3 samples")
                                .arg(m_stallMs / 1000.0).arg(busy).arg(window));
        }
        const qint64 deadline = runDeadlineMs();
        if (deadline > 0 && processAgeMs() > deadline)
            return hung(QStringLiteral("the test run nears its time-out of %1 s").arg(runTimeoutMs() / 1000));
        return false;
    }

    QString why() const { return m_why; }
    QString stacks() const { return m_stacks; }

    // Waits for the thread (a QThread, or a worker with the same wait) to end; false when it
    // hangs first.
    template <typename Thread>
    bool wait(Thread &thread)
    {
        while (!thread.wait(SampleMs)) {
            if (hangs())
                return false;
        }
        return true;
    }

    // Waits for a whole line of the child's output; false when the child ends first or hangs.
    // A line is no progress until the caller says so.
    bool waitForLine(QProcess &child)
    {
        for (;;) {
            if (hangs())
                return false;
            if (child.canReadLine())
                return true;
            if (child.state() == QProcess::NotRunning)
                return false;
            child.waitForReadyRead(SampleMs);
        }
    }

    // Waits for the child to end; false when it hangs first.
    bool waitForFinished(QProcess &child)
    {
        while (!child.waitForFinished(SampleMs)) {
            if (child.state() == QProcess::NotRunning)
                return true;
            if (hangs())
                return false;
        }
        return true;
    }

private:
    enum : int { SampleMs = 100, DiskStalls = 4, GdbMs = 60000 };

    struct Thread
    {
        qint64 ticks = -1;
        qint64 diskSinceMs = -1; // since when it waits for the disk without CPU time
    };

    struct Sample
    {
        bool found = false;
        bool busy = false;
        qint64 ticks = 0;
        QString stuck; // a thread long in uninterruptible sleep
    };

    QString taskFolder(qint64 pid) const { return QStringLiteral("/proc/%1/task").arg(pid); }

    QStringList tasks(qint64 pid) const
    {
        QStringList found = QDir(taskFolder(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        found.removeAll(QString::number(m_work.except));
        return found;
    }

    Sample sample()
    {
        m_sinceSample.start();
        Sample result;
        const qint64 pid = m_work.pid();
        if (pid <= 0)
            return result;
        const qint64 nowMs = m_clock.elapsed();
        QHash<QString, Thread> seen;
        for (const QString &task : tasks(pid)) {
            // The state, then utime and stime in clock ticks.
            const QList<QByteArray> fields = statFields(taskFolder(pid) + QLatin1Char('/') + task + QStringLiteral("/stat"));
            if (fields.size() < 13)
                continue;
            result.found = true;
            const QByteArray state = fields.at(0);
            const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
            result.ticks += ticks;
            Thread thread = m_threads.value(task);
            if (state == "D" && thread.ticks == ticks) {
                if (thread.diskSinceMs < 0)
                    thread.diskSinceMs = nowMs;
                if (nowMs - thread.diskSinceMs > qint64(DiskStalls) * m_stallMs)
                    result.stuck = task;
            } else {
                thread.diskSinceMs = state == "D" ? nowMs : -1;
            }
            if (state == "R" || state == "D" || (thread.ticks >= 0 && ticks - thread.ticks >= BusyTicks))
                result.busy = true;
            thread.ticks = ticks;
            seen.insert(task, thread);
        }
        m_threads = seen;
        return result;
    }

    bool hung(const QString &why)
    {
        m_why = why;
        m_stacks = describe(m_work.pid());
        qWarning("the work hangs: %s\n%s", qPrintable(m_why), qPrintable(m_stacks));
        if (!m_gdb.isEmpty()) {
            // Apart, after what the kernel told: gdb may hang beside a thread in the disk.
            const QString backtraces = StallWatch::backtraces(m_gdb, m_work.pid());
            qWarning("%s", qPrintable(backtraces));
            m_stacks += backtraces;
        }
        return true;
    }

    // Each thread's name, state, kernel wait and stacks.
    QString describe(qint64 pid)
    {
        m_gdb.clear();
        if (pid <= 0)
            return QString();
        QString text;
        bool inKernelSleep = false;
        for (const QString &task : tasks(pid)) {
            const QString folder = taskFolder(pid) + QLatin1Char('/') + task;
            const QByteArray state = statFields(folder + QStringLiteral("/stat")).value(0);
            inKernelSleep = inKernelSleep || state == "D";
            text += QStringLiteral("thread %1 (%2) state %3 in %4\n")
                        .arg(task, QString::fromUtf8(readFile(folder + QStringLiteral("/comm")).trimmed()),
                             QString::fromLatin1(state), QString::fromUtf8(readFile(folder + QStringLiteral("/wchan"))));
            text += QString::fromUtf8(readFile(folder + QStringLiteral("/stack")));
        }
        const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
        if (gdb.isEmpty())
            return text + QStringLiteral("(no gdb for the threads' backtraces)\n");
        // A thread in uninterruptible sleep does not stop for a debugger, which would then wait for
        // it without end.
        if (inKernelSleep)
            return text + QStringLiteral("(no backtraces: a thread is in uninterruptible sleep)\n");
        m_gdb = gdb;
        return text;
    }

    static QString backtraces(const QString &gdb, qint64 pid)
    {
        // gdb stops this process while it prints when it looks at our own threads: its output goes
        // to a file, as a full pipe would stop both.
        QTemporaryFile output;
        if (!output.open())
            return QStringLiteral("(no file for gdb's output)\n");
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        QProcess debugger;
        debugger.setStandardOutputFile(output.fileName());
        debugger.setStandardErrorFile(QProcess::nullDevice());
        // Our own threads stop while gdb looks at them, the one that waits for it too: an outside
        // bound ends it.
        debugger.start(QStringLiteral("timeout"),
                       { QStringLiteral("-s"), QStringLiteral("KILL"), QString::number(GdbMs / 1000), gdb,
                         QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-p"), QString::number(pid),
                         QStringLiteral("-ex"), QStringLiteral("set pagination off"), QStringLiteral("-ex"),
                         QStringLiteral("thread apply all bt") });
        if (!debugger.waitForFinished(GdbMs + 10000) || debugger.exitCode() == 124
            || debugger.exitCode() == 128 + SIGKILL) {
            debugger.kill();
            debugger.waitForFinished();
            return QStringLiteral("(gdb did not finish its backtraces)\n");
        }
        return QString::fromUtf8(output.readAll());
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The fields of a /proc stat file after the command name, from the state on; none when it
    // is gone.
    static QList<QByteArray> statFields(const QString &path)
    {
        const QByteArray line = readFile(path);
        if (line.isEmpty())
            return {};
        return line.mid(line.lastIndexOf(')') + 2).split(' ');
    }

    // The run's CTest time-out, which the test helper passes on as QtTest's function time-out.
    static qint64 runTimeoutMs() { return qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT"); }

    // Time for the stacks and the report before CTest ends the run: none without a time-out.
    static qint64 runDeadlineMs()
    {
        const qint64 timeout = runTimeoutMs();
        return timeout > 0 ? timeout - std::max<qint64>(GdbMs, timeout / 10) : 0;
    }

    static qint64 processAgeMs()
    {
        // The start time in clock ticks after boot, against the uptime in seconds.
        const qint64 start = statFields(QStringLiteral("/proc/self/stat")).value(19).toLongLong();
        const double uptime = readFile(QStringLiteral("/proc/uptime")).split(' ').value(0).toDouble();
        return qint64(uptime * 1000) - start * 1000 / qint64(sysconf(_SC_CLK_TCK));
    }

    enum : qint64 { BusyTicks = 2 };

    Work m_work;
    int m_stallMs;
    qint64 m_budgetTicks;
    QElapsedTimer m_clock = startedClock();
    QElapsedTimer m_sinceSample;
    QHash<QString, Thread> m_threads;
    QList<bool> m_busy;
    qint64 m_ticksAtSign = 0;
    QString m_why;
    QString m_stacks;
    QString m_gdb; // for the backtraces of a hang, when they can be had

    static QElapsedTimer startedClock()
    {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }
};

#endif // STALLWATCH_H
