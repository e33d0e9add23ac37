#include "vekclock.h"
#include "vekexpireddate.h"
#include "veksettings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestVEKExpiredDate : public QObject
{
    Q_OBJECT

private slots:
    void init() { VEKClock::freeze(m_now); }
    void cleanup() { VEKClock::unfreeze(); }
    void reminderDue_data();
    void reminderDue();
    void asksAtEveryUnlockUntilChanged();
    void saveWritesOnlyChanges();

private:
    const QDateTime m_now{QDate(2024, 3, 15), QTime(12, 0)};
};

void TestVEKExpiredDate::reminderDue_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<int>("secondsAgo"); // beyond daysAgo
    QTest::addColumn<int>("remindDays");
    QTest::addColumn<bool>("due");

    QTest::newRow("no reminder, changed long ago") << true << 400 << 0 << 0 << false;
    QTest::newRow("negative period") << true << 400 << 0 << -5 << false;
    QTest::newRow("a second past the period") << true << 30 << 1 << 30 << true;
    QTest::newRow("exactly the period") << true << 30 << 0 << 30 << false;
    QTest::newRow("a second short of the period") << true << 30 << -1 << 30 << false;
    QTest::newRow("31 days ago, 30 days") << true << 31 << 0 << 30 << true;
    QTest::newRow("changed in the future") << true << -10 << 0 << 1 << false;
    QTest::newRow("never changed, reminder set") << false << 0 << 0 << 30 << true;
    QTest::newRow("never changed, no reminder") << false << 0 << 0 << 0 << false;
}

void TestVEKExpiredDate::reminderDue()
{
    QFETCH(bool, known);
    QFETCH(int, daysAgo);
    QFETCH(int, secondsAgo);
    QFETCH(int, remindDays);
    VEKExpiredDate reminder;
    QSignalSpy expired(&reminder, &VEKExpiredDate::expired);
    if (known)
        reminder.setLastChangedDate(m_now.addDays(-daysAgo).addSecs(-secondsAgo));
    reminder.setRemindDays(remindDays);
    reminder.check();
    QTEST(expired.count() == 1, "due");
}

void TestVEKExpiredDate::asksAtEveryUnlockUntilChanged()
{
    VEKExpiredDate reminder;
    QSignalSpy expired(&reminder, &VEKExpiredDate::expired);
    reminder.setRemindDays(30);
    reminder.setLastChangedDate(m_now.addDays(-29));
    reminder.check();
    QCOMPARE(expired.count(), 0);

    VEKClock::advance(2 * 24 * 3600 * 1000LL);
    reminder.check(); // the user answers No
    reminder.check(); // next unlock
    QCOMPARE(expired.count(), 2);

    reminder.setLastChangedDate(VEKClock::now());
    reminder.check();
    QCOMPARE(expired.count(), 2);
}

void TestVEKExpiredDate::saveWritesOnlyChanges()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("config.dat");
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setFileName(file);
    VEKExpiredDate reminder;
    reminder.setLastChangedDate(m_now);
    reminder.setRemindDays(30);
    reminder.save();

    VEKSettings stored;
    stored.setFileName(file);
    QCOMPARE(stored.read(), 0);
    QCOMPARE(stored.value("LastChangedPasswordDate").toDateTime(), m_now);
    QCOMPARE(stored.value("DayOfChangePasswordRemind").toInt(), 30);

    QVERIFY(QFile::remove(file));
    reminder.save();
    QVERIFY(!QFile::exists(file));

    reminder.setRemindDays(0);
    reminder.save();
    QCOMPARE(stored.read(), 0);
    QCOMPARE(stored.value("DayOfChangePasswordRemind").toInt(), 0);
}

QTEST_GUILESS_MAIN(TestVEKExpiredDate)
#include "tst_vekexpireddate.moc"
