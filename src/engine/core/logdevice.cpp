#include "logdevice.h"

#include "veklogger.h"

LogDevice::LogDevice(QObject *parent)
    : QIODevice(parent)
{
    open(QIODevice::WriteOnly);
}

void LogDevice::setStatement(int level, const char *file, int line, const char *function)
{
    m_level = level;
    m_file = file ? file : "";
    m_line = line;
    m_function = function ? function : "";
}

qint64 LogDevice::readData(char *, qint64)
{
    return 0;
}

qint64 LogDevice::writeData(const char *data, qint64 size)
{
    if (size <= 0)
        return size;
    // QDebug on a device leaves the separator after the last part.
    const qint64 length = data[size - 1] == ' ' ? size - 1 : size;
    if (length > 0)
        VEKLogger::writeLine(m_level, m_file, m_line, QString::fromUtf8(data, int(length)));
    return size;
}
