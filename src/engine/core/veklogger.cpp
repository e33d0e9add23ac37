#include "veklogger.h"

#include "logdevice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>

namespace {

struct LoggerState
{
    std::atomic<int> minimumLevel{2};
    QMutex mutex;
    QString fileName;
    bool fileLogging = false;
    QFile file;
    QTextStream stream;
};

LoggerState &state()
{
    static LoggerState s;
    return s;
}

// QDebug does not own its device, so each thread keeps a small ring of devices. A
// statement finishes before the next one on the same thread starts, except when an
// argument of a statement logs itself; the ring leaves room for that nesting.
constexpr int deviceRingSize = 16;

struct DeviceRing
{
    std::array<std::unique_ptr<LogDevice>, deviceRingSize> devices;
    int next = 0;

    LogDevice *take()
    {
        auto &device = devices[next];
        next = (next + 1) % deviceRingSize;
        if (!device)
            device = std::make_unique<LogDevice>();
        return device.get();
    }
};

QString baseName(const char *file)
{
    const QString path = QString::fromUtf8(file);
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace

QDebug VEKLogger::log(int level, const char *file, int line, const char *function)
{
    thread_local DeviceRing ring;
    LogDevice *device = ring.take();
    device->setStatement(level, file, line, function);
    return QDebug(device);
}

QChar VEKLogger::levelLetter(int level)
{
    static const char letters[] = "TDIWEF";
    if (level < 0 || level > 5)
        return QChar(0);
    return QLatin1Char(letters[level]);
}

void VEKLogger::writeLine(int level, const char *file, int line, const QString &text)
{
    LoggerState &s = state();
    if (level < s.minimumLevel.load())
        return;

    QMutexLocker locker(&s.mutex);
    const QString formatted = QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")))
                                  .arg(levelLetter(level))
                                  .arg(baseName(file))
                                  .arg(line)
                                  .arg(text);
    const QByteArray bytes = formatted.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    if (s.fileLogging) {
        s.stream << formatted << '\n';
        s.stream.flush();
    }
}

void VEKLogger::setLogFileName(const QString &path)
{
    qDebug() << "logfilename set to" << path;
    QMutexLocker locker(&state().mutex);
    state().fileName = path;
}

QString VEKLogger::logFileName()
{
    QMutexLocker locker(&state().mutex);
    return state().fileName;
}

void VEKLogger::setMinimumLevel(int level)
{
    state().minimumLevel.store(level);
}

int VEKLogger::minimumLevel()
{
    return state().minimumLevel.load();
}

void VEKLogger::startFileLogging()
{
    LoggerState &s = state();
    {
        QMutexLocker locker(&s.mutex);
        if (s.fileName.isEmpty() || s.fileLogging)
            return;
        s.fileLogging = true;
        s.file.setFileName(s.fileName);
        // A log file that cannot be opened simply receives nothing.
        s.file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text);
        s.stream.setDevice(&s.file);
    }
    qDebug() << "logging active";
}

bool VEKLogger::isFileLoggingEnabled()
{
    QMutexLocker locker(&state().mutex);
    return state().fileLogging;
}

void VEKLogger::LogPlatformInfo()
{
    const QString arch = QSysInfo::currentCpuArchitecture() == QLatin1String("i386")
                             ? QStringLiteral("32bit")
                             : QStringLiteral("64bit");
    VEKLOG(Info) << QSysInfo::prettyProductName() << arch;
    VEKLOG(Info) << "Application name:" << QCoreApplication::applicationName();
    VEKLOG(Info) << "Organisation :" << QCoreApplication::organizationName();
    VEKLOG(Info) << "Home folder:" << QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    VEKLOG(Info) << "Data location:" << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    VEKLOG(Info) << "Document location:"
                 << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
