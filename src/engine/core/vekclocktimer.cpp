#include "vekclocktimer.h"

#include "vekclock.h"

#include <QTimer>

VEKClockTimer::VEKClockTimer(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &VEKClockTimer::fire);
    VEKClock::registerTimer(this, true);
}

VEKClockTimer::~VEKClockTimer()
{
    VEKClock::registerTimer(this, false);
}

void VEKClockTimer::setInterval(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    if (m_active)
        arm();
}

int VEKClockTimer::remainingTime() const
{
    if (!m_active)
        return -1;
    return int(qMax<qint64>(0, m_deadline - VEKClock::elapsed()));
}

void VEKClockTimer::start()
{
    m_active = true;
    arm();
}

void VEKClockTimer::start(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    start();
}

void VEKClockTimer::stop()
{
    m_active = false;
    m_timer->stop();
}

void VEKClockTimer::arm()
{
    m_deadline = VEKClock::elapsed() + m_interval;
    if (VEKClock::isFrozen()) {
        m_timer->stop();
    } else {
        m_timer->setSingleShot(true); // re-armed by fire(), so both modes behave alike
        m_timer->start(m_interval);
    }
}

void VEKClockTimer::fire()
{
    if (!m_active)
        return;
    if (m_singleShot)
        m_active = false;
    else
        arm();
    emit timeout();
}

void VEKClockTimer::toFrozen()
{
    // The frozen count starts where the real one stood, so the deadline armed on it holds.
    m_timer->stop();
}

void VEKClockTimer::toReal(qint64 remaining)
{
    remaining = qMax<qint64>(0, remaining);
    m_deadline = VEKClock::elapsed() + remaining;
    m_timer->setSingleShot(true);
    m_timer->start(int(remaining));
}
