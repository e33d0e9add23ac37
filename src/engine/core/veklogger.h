#ifndef VEKLOGGER_H
#define VEKLOGGER_H

#include <QDebug>
#include <QString>

// The one logging entry point. A statement streams into the returned QDebug; when the
// statement ends its text becomes one log line "hh:mm:ss.zzz L file line text".
// Never stream a password, key or secret into it.
class VEKLogger
{
public:
    enum Level { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

    static QDebug log(int level, const char *file, int line, const char *function);

    static void setLogFileName(const QString &path);
    static QString logFileName();
    static void setMinimumLevel(int level);
    static int minimumLevel();
    static void startFileLogging();
    static bool isFileLoggingEnabled();
    static void LogPlatformInfo();

    // The letter of a level, NUL for an unknown level.
    static QChar levelLetter(int level);
    // Formats and writes one line; LogDevice calls it.
    static void writeLine(int level, const char *file, int line, const QString &text);
};

#define VEKLOG(level) VEKLogger::log((level), __FILE__, __LINE__, Q_FUNC_INFO)

#endif // VEKLOGGER_H
