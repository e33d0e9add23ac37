#ifndef VEKCLOCKTIMER_H
#define VEKCLOCKTIMER_H

#include <QObject>

class QTimer;

// A timer that runs on VEKClock: a plain QTimer while the clock is real, fired by
// VEKClock::advance while a test holds the clock. Lives on one thread, like QTimer.
class VEKClockTimer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VEKClockTimer)

public:
    explicit VEKClockTimer(QObject *parent = nullptr);
    ~VEKClockTimer() override;

    void setInterval(int milliseconds);
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_active; }
    // Milliseconds until the timer fires; -1 when it is stopped.
    int remainingTime() const;

public slots:
    void start();
    void start(int milliseconds);
    void stop();

signals:
    void timeout();

private:
    friend class VEKClock;
    void arm();        // starts the real timer or records the frozen deadline
    void fire();       // one expiry: re-arms a repeating timer, then emits timeout
    void toFrozen();   // the clock was frozen while this timer ran
    void toReal(qint64 remaining); // the clock was given back while this timer ran

    QTimer *m_timer;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_deadline = 0; // on VEKClock::elapsed(), while frozen
};

#endif // VEKCLOCKTIMER_H
