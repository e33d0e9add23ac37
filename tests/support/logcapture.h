#ifndef LOGCAPTURE_H
#define LOGCAPTURE_H

#include "veklogger.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The program's log lines written since the last call, through a log file of the test's own
// (file logging stays on for the rest of the process once started).
class LogCapture
{
public:
    LogCapture()
    {
        if (!VEKLogger::isFileLoggingEnabled()) {
            // Lives as long as the process: file logging cannot be turned off again.
            static QTemporaryDir folder;
            VEKLogger::setLogFileName(folder.filePath(QStringLiteral("Lockora.log")));
            VEKLogger::startFileLogging();
        }
        m_path = VEKLogger::logFileName();
        VEKLogger::setMinimumLevel(VEKLogger::Debug);
        newLines();
    }

    QStringList newLines()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        file.seek(m_offset);
        const QString text = QString::fromUtf8(file.readAll());
        m_offset = file.pos();
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool saw(const QString &text)
    {
        m_seen += newLines();
        for (const QString &line : m_seen) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

    void forget()
    {
        newLines();
        m_seen.clear();
    }

private:
    QString m_path;
    qint64 m_offset = 0;
    QStringList m_seen;
};

#endif // LOGCAPTURE_H
