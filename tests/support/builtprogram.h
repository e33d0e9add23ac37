#ifndef BUILTPROGRAM_H
#define BUILTPROGRAM_H

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QtTest>
#include <QVariantMap>

#include "veksettings.h"

#include <algorithm>
#include <functional>

// The built program run by a test on a real X server: its log lines as they come (they also go
// to its standard output), and its windows found and given keys with xdotool. The X server
// runs without key repeat (xvfb-run -s -r), so a key held down by a slow xdotool stays one key.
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

// Starts the program with a known hang-up handling, whatever the test itself inherited (a CI run
// under nohup ignores SIGHUP, and a started program keeps an ignored signal ignored): by default,
// or ignored as nohup starts it. env execs the program, so the process is the program's own.
inline void startWithHangUp(QProcess &process, const QString &program, const QStringList &arguments,
                            bool hangUpIgnored = false)
{
    const QString handling = hangUpIgnored ? QStringLiteral("--ignore-signal=HUP") : QStringLiteral("--default-signal=HUP");
    process.start(QStringLiteral("env"), QStringList{handling, program} + arguments);
}

// The built program copied into a drive folder as "lockora", beside a settings file with these
// values.
inline bool placeProgram(const QString &built, const QString &driveFolder, const QVariantMap &values)
{
    if (!QFile::copy(built, driveFolder + QStringLiteral("/lockora"))
        || !QDir(driveFolder).mkpath(QStringLiteral("Lockora Settings")))
        return false;
    VEKSettings settings;
    settings.setFileName(driveFolder + QStringLiteral("/Lockora Settings/config.dat"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    return settings.write() == 0;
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

// Reads the program's output into output until one of the texts is in it.
inline bool waitForOutput(QProcess &process, QString &output, const QStringList &texts)
{
    const auto said = [&] {
        return std::any_of(texts.begin(), texts.end(), [&](const QString &text) { return output.contains(text); });
    };
    while (!said()) {
        if (!process.waitForReadyRead(30000))
            return false;
        output += QString::fromUtf8(process.readAll());
    }
    return true;
}

inline bool waitForOutput(QProcess &process, QString &output, const QString &text)
{
    return waitForOutput(process, output, QStringList{text});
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

// xdotool run with those arguments, for 30 s at most; true when it did its work.
inline bool xdotool(const QStringList &arguments)
{
    QProcess run;
    run.start(QStringLiteral("xdotool"), arguments);
    if (!run.waitForFinished(30000)) {
        run.kill();
        run.waitForFinished();
        return false;
    }
    return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// The visible windows of that exact title (no pattern characters in it), in the server's
// stacking order.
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

// The one visible window of that title once there is exactly one besides the ones closed
// before (the server may still show a closed window for a moment); empty after the bound.
inline QString waitForWindow(const QString &title, const QStringList &closed = {})
{
    QStringList windows;
    const bool found = waitFor([&] {
        windows = visibleWindows(title);
        for (const QString &window : closed)
            windows.removeAll(window);
        return windows.size() == 1;
    });
    return found ? windows.first() : QString();
}

// The keys pressed on that window as a keyboard presses them. The window gets the input focus
// first and the server confirms it (there is no window manager to give it); the keys then go
// through the server's own input (XTEST) to whatever holds the focus. Keys sent to a window
// instead (XSendEvent) fail when a press closes it before its release is sent, and a key given
// again after such a failure lands on the window below.
inline bool pressKeys(const QString &window, const QStringList &keys)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
        && xdotool(QStringList{QStringLiteral("key")} + keys);
}

} // namespace BuiltProgram

#endif // BUILTPROGRAM_H
