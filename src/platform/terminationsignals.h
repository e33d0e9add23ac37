#ifndef TERMINATIONSIGNALS_H
#define TERMINATIONSIGNALS_H

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C in a terminal, its window closed) as a Qt signal
// on the thread that made the object: the handler only writes to a pipe, the event loop reads
// it. A SIGHUP ignored at the start (nohup) stays ignored. While it lives, a write to a pipe
// nobody reads fails (EPIPE) rather than ending the program. One object per process; its
// destructor gives each signal the handling back that it had before.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private slots:
    void readPipe();

private:
    QSocketNotifier *m_notifier = nullptr;
};

#endif // TERMINATIONSIGNALS_H
