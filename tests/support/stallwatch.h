#ifndef STALLWATCH_H
#define STALLWATCH_H

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>

#include <ctime>
#include <functional>
#include <sys/syscall.h>
#include <unistd.h>

// A hang bound that counts only time without progress, so a loaded machine or a sanitizer
// build does not run into it while the work goes on. The work progresses while it uses CPU
// time or waits for the disk (a thread in uninterruptible sleep: a write-back or fsync on a
// busy disk), and with every sign the caller sees (a child's line of output); a loaded machine
// slows that down but does not stop it. The work hangs when it stands still for the stall
// bound (blocked on a pipe, a lock, a FIFO), or when it spins: it used the CPU budget since the
// caller's last sign.
class StallWatch
{
public:
    // Where the work runs.
    struct Work
    {
        std::function<qint64()> cpuMicros; // never goes back
        std::function<bool()> onDisk;      // a thread of it waits for the disk
    };

    enum : int { DefaultStallMs = 30000 };
    enum : qint64 { DefaultBudgetMs = 120000 };

    explicit StallWatch(Work work, int stallMs = DefaultStallMs, qint64 budgetMs = DefaultBudgetMs)
        : m_work(std::move(work))
        , m_stallMs(stallMs)
        , m_budgetUs(budgetMs * 1000)
    {
        progressed();
    }

    // Every thread of this process but the calling one: the work of an operation that the
    // calling thread waits for, whichever threads it runs on. Sampled on the calling thread.
    static Work otherThreads()
    {
        const QString self = QString::number(::syscall(SYS_gettid));
        return { [] { return micros(CLOCK_PROCESS_CPUTIME_ID) - micros(CLOCK_THREAD_CPUTIME_ID); },
                 [self] { return anyOnDisk(QStringLiteral("/proc/self/task"), self); } };
    }

    // A running child with its threads.
    static Work child(const QProcess &process)
    {
        return { [&process] {
                    // utime and stime of all its threads, in clock ticks.
                    const QList<QByteArray> fields = statFields(QStringLiteral("/proc/%1/stat").arg(process.processId()));
                    const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
                    return ticks * 1000000 / qint64(sysconf(_SC_CLK_TCK));
                },
                 [&process] { return anyOnDisk(QStringLiteral("/proc/%1/task").arg(process.processId()), QString()); } };
    }

    // A sign of progress from the caller: both bounds start again.
    void progressed()
    {
        m_sinceMove.start();
        m_cpuAtMove = m_work.cpuMicros();
        m_cpuAtSign = m_cpuAtMove;
    }

    // Samples the work: true once it hangs; why() then tells how.
    bool hangs()
    {
        const qint64 cpu = m_work.cpuMicros();
        if (cpu - m_cpuAtSign > m_budgetUs) {
            m_why = QStringLiteral("it used %1 s of CPU time without a sign of progress").arg(m_budgetUs / 1000000);
            return true;
        }
        // A few milliseconds now and then are idle threads, not the work.
        if (cpu - m_cpuAtMove >= MinimumMoveUs || m_work.onDisk()) {
            m_cpuAtMove = cpu;
            m_sinceMove.start();
        } else if (m_sinceMove.hasExpired(m_stallMs)) {
            m_why = QStringLiteral("it stood still for %1 s").arg(m_stallMs / 1000);
            return true;
        }
        return false;
    }

    QString why() const { return m_why; }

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

    // Waits for a whole line of the child's output, each new output a sign of progress; false
    // when the child ends first or hangs.
    bool waitForLine(QProcess &child)
    {
        while (!child.canReadLine()) {
            if (child.state() == QProcess::NotRunning)
                return false;
            const qint64 before = child.bytesAvailable();
            child.waitForReadyRead(SampleMs);
            if (child.bytesAvailable() > before)
                progressed();
            else if (hangs())
                return false;
        }
        return true;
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
    enum : int { SampleMs = 100 };
    enum : qint64 { MinimumMoveUs = 20000 };

    static qint64 micros(clockid_t clock)
    {
        timespec time{};
        clock_gettime(clock, &time);
        return qint64(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
    }

    // The fields of a /proc stat file after the command name, from the state on; none when it
    // is gone.
    static QList<QByteArray> statFields(const QString &path)
    {
        QFile stat(path);
        if (!stat.open(QIODevice::ReadOnly))
            return {};
        const QByteArray line = stat.readAll();
        return line.mid(line.lastIndexOf(')') + 2).split(' ');
    }

    static bool anyOnDisk(const QString &taskFolder, const QString &except)
    {
        const QStringList tasks = QDir(taskFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &task : tasks) {
            if (task != except && statFields(taskFolder + QLatin1Char('/') + task + QStringLiteral("/stat")).value(0) == "D")
                return true;
        }
        return false;
    }

    Work m_work;
    int m_stallMs;
    qint64 m_budgetUs;
    QElapsedTimer m_sinceMove;
    qint64 m_cpuAtMove = 0;
    qint64 m_cpuAtSign = 0;
    QString m_why;
};

#endif // STALLWATCH_H
