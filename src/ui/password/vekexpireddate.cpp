#include "vekexpireddate.h"

#include "vekclock.h"
#include "veksettings.h"

VEKExpiredDate::VEKExpiredDate(QObject *parent)
    : QObject(parent)
{
}

QDateTime VEKExpiredDate::deadline() const
{
    return m_lastChanged.addDays(m_remindDays);
}

void VEKExpiredDate::check()
{
    if (m_remindDays <= 0)
        return;
    const QDateTime due = deadline();
    if (!due.isValid() || due < VEKClock::now())
        emit expired();
}

void VEKExpiredDate::save()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("LastChangedPasswordDate"), m_lastChanged);
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"), m_remindDays);
    if (settings->isChanged())
        settings->write();
}
