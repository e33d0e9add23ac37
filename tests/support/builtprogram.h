#ifndef BUILTPROGRAM_H
#define BUILTPROGRAM_H

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QtTest>

#include <functional>

// The built program run by a test on a real X server: its log lines as they come (they also go
// to its standard output), and its windows found and given keys with xdotool.
namespace BuiltProgram {

// The program set up to run in a drive folder with file logging: its home and runtime folder
// lie there too, it keeps the test's X display, and its two output channels come as one.
inline bool prepare(QProcess &process, const QString &driveFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QString runtime = driveFolder + QStringLiteral("/runtime");
    env.insert(QStringLiteral("HOME"), driveFolder + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(driveFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    return QDir().mkpath(runtime)
        && QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A program still running when the test ends is killed; what it said is shown when the test
// failed.
class Outcome
{
public:
    Outcome(QProcess &process, const QString &output)
        : m_process(process)
        , m_output(output)
    {
    }
    ~Outcome()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        if (QTest::currentTestFailed())
            qWarning("program output:\n%s%s", qPrintable(m_output), m_process.readAll().constData());
    }
    Outcome(const Outcome &) = delete;
    Outcome &operator=(const Outcome &) = delete;

private:
    QProcess &m_process;
    const QString &m_output;
};

// Reads the program's output into output until text is in it.
inline bool waitForOutput(QProcess &process, QString &output, const QString &text)
{
    while (!output.contains(text)) {
        if (!process.waitForReadyRead(30000))
            return false;
        output += QString::fromUtf8(process.readAll());
    }
    return true;
}

// Asks again until it holds, for bound milliseconds at most.
inline bool waitFor(const std::function<bool()> &holds, int bound = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!holds()) {
        if (clock.hasExpired(bound))
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The visible windows of that exact title (no pattern characters in it), oldest first.
inline QStringList visibleWindows(const QString &title)
{
    QProcess search;
    const QString pattern = '^' + title + '$';
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
    if (!search.waitForFinished(30000))
        return {};
    return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The keys pressed on the newest visible window of that title, once there is one. A box can
// be replaced while it settles: keys sent to a window that went away fail, and the next
// search finds the new one.
inline bool pressKeys(const QString &title, const QStringList &keys)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        QStringList windows;
        if (!waitFor([&] { return !(windows = visibleWindows(title)).isEmpty(); }))
            return false;
        if (QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--window"),
                                                                     windows.last()}
                                                             + keys)
            == 0)
            return true;
    }
    return false;
}

} // namespace BuiltProgram

#endif // BUILTPROGRAM_H
