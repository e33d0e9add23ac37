#ifndef GUILOCKGATE_H
#define GUILOCKGATE_H

#include <QObject>

class QTimer;
class VEKException;

// How the vault models wait for item locks on the GUI thread. A worker can hold a vault for a
// long time (a save, a batch of adds); waiting the engine's full time-out for every cell would
// freeze the window. So a model waits briefly; after a lock time-out it stops asking the engine
// until a retry a moment later, and then lets its views lay out and paint again.
class GuiLockGate : public QObject
{
    Q_OBJECT

public:
    enum { WaitMs = 100, RetryMs = 250 };

    explicit GuiLockGate(QObject *parent);

    // While closed, the model answers from nothing and calls no engine function.
    bool isOpen() const { return !m_closed; }
    int timeout() const { return WaitMs; }

    // Notes an engine failure: a lock time-out closes the gate until the retry.
    void failed(const VEKException &error);
    // Opens the gate at once (a reset: the model asks everything anew anyway).
    void open();

signals:
    // The gate opened again after a time-out; the model tells its views to ask again.
    void retry();

private:
    QTimer *m_timer;
    bool m_closed = false;
};

#endif // GUILOCKGATE_H
