#ifndef LOGDEVICE_H
#define LOGDEVICE_H

#include <QIODevice>

// Write-only device behind one log statement: whatever QDebug flushes into it becomes
// one log line carrying the statement's level and source position.
class LogDevice : public QIODevice
{
    Q_OBJECT
public:
    explicit LogDevice(QObject *parent = nullptr);

    void setStatement(int level, const char *file, int line, const char *function);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    int m_level = 0;
    const char *m_file = "";
    int m_line = 0;
    const char *m_function = "";
};

#endif // LOGDEVICE_H
