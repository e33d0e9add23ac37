#include "guilockgate.h"

#include "vekexception.h"
#include "veklogger.h"

#include <QTimer>

GuiLockGate::GuiLockGate(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(RetryMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_closed = false;
        emit retry();
    });
}

void GuiLockGate::failed(const VEKException &error)
{
    if (error.code() != VEKException::ItemLocked) {
        VEKLOG(VEKLogger::Debug) << "model read failed:" << error.message();
        return;
    }
    if (m_closed)
        return;
    m_closed = true;
    m_timer->start();
}

void GuiLockGate::open()
{
    m_timer->stop();
    m_closed = false;
}
