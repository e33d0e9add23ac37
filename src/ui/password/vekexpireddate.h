#ifndef VEKEXPIREDDATE_H
#define VEKEXPIREDDATE_H

#include <QDateTime>
#include <QObject>

// Remembers when the drive's password was last changed and after how many days the user is
// reminded to change it again. The main window asks check() once after each unlock; there
// is no timer. Times come from VEKClock.
class VEKExpiredDate : public QObject
{
    Q_OBJECT

public:
    explicit VEKExpiredDate(QObject *parent = nullptr);

    void setLastChangedDate(const QDateTime &date) { m_lastChanged = date; }
    QDateTime getLastChangedDate() const { return m_lastChanged; }
    void setRemindDays(int days) { m_remindDays = days; }
    int getRemindDays() const { return m_remindDays; }

    // The last change plus the reminder period; null while no change is known.
    QDateTime deadline() const;
    // Emits expired() when a reminder period is set and its deadline has passed (a second
    // past it is enough). An unknown last change counts as long ago.
    void check();
    // Writes "LastChangedPasswordDate" and "DayOfChangePasswordRemind"; the settings file
    // only when a value changed.
    void save();

signals:
    void expired();

private:
    QDateTime m_lastChanged;
    int m_remindDays = 0;
};

#endif // VEKEXPIREDDATE_H
