#include "vekstoredtime.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QtTest>

#include <ctime>

namespace {

QByteArray qtBytes(const QDateTime &time)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_9);
    stream << time;
    return bytes;
}

QByteArray storedBytes(const VEKStoredTime &time)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_9);
    stream << time;
    return bytes;
}

VEKStoredTime readStored(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_9);
    VEKStoredTime time;
    stream >> time;
    return time;
}

} // namespace

// Dates as index records keep them: written back byte for byte, and converted as Qt converts
// them, also with the one-lookup-per-day conversions in a zone that changes its offset.
class TestVEKStoredTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void storedFormIsQtsForm_data();
    void storedFormIsQtsForm();
    void rawBytesSurviveUnchanged();
    void unknownZoneIsNotWritable();
    void conversionsMatchQt_data();
    void conversionsMatchQt();
    void localMSecsMatchQt();

private:
    QByteArray m_oldTz;
};

void TestVEKStoredTime::initTestCase()
{
    // A zone with daylight saving, whatever the machine's own zone is.
    m_oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Amsterdam");
    tzset();
}

void TestVEKStoredTime::cleanupTestCase()
{
    if (m_oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_oldTz);
    tzset();
}

void TestVEKStoredTime::storedFormIsQtsForm_data()
{
    QTest::addColumn<QDateTime>("time");
    const QDate day(2021, 6, 7);
    QTest::newRow("null") << QDateTime();
    QTest::newRow("local") << QDateTime(day, QTime(8, 9, 10, 11));
    QTest::newRow("local without time") << QDateTime(day, QTime());
    QTest::newRow("utc") << QDateTime(day, QTime(8, 9, 10), Qt::UTC);
    QTest::newRow("offset") << QDateTime(day, QTime(8, 9, 10), Qt::OffsetFromUTC, 5400);
    QTest::newRow("zone") << QDateTime(day, QTime(8, 9, 10), QTimeZone("America/New_York"));
    QTest::newRow("before 1970") << QDateTime(QDate(1901, 2, 3), QTime(4, 5, 6));
    QTest::newRow("far future") << QDateTime(QDate(2400, 2, 3), QTime(4, 5, 6));
}

void TestVEKStoredTime::storedFormIsQtsForm()
{
    QFETCH(QDateTime, time);
    const VEKStoredTime stored = VEKStoredTime::fromDateTime(time);
    QCOMPARE(storedBytes(stored), qtBytes(time));
    QCOMPARE(stored.toDateTime(), time);
    QCOMPARE(readStored(qtBytes(time)), stored);
    QCOMPARE(stored.isNull(), time.isNull());
}

void TestVEKStoredTime::rawBytesSurviveUnchanged()
{
    // A local time in the spring gap, as a record may hold it: written back as it was.
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << QDate(2021, 3, 28).toJulianDay() << quint32(9000000) << qint8(0); // 02:30 local
    }
    const VEKStoredTime stored = readStored(bytes);
    QCOMPARE(storedBytes(stored), bytes);
    QCOMPARE(readStored(storedBytes(stored)), stored);
}

void TestVEKStoredTime::unknownZoneIsNotWritable()
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_9);
        stream << QDate(2021, 6, 7).toJulianDay() << quint32(1000) << qint8(3) << QStringLiteral("Nowhere/Atlantis");
    }
    const VEKStoredTime stored = readStored(bytes);
    QVERIFY(!stored.isWritable());
    QVERIFY(VEKStoredTime::fromDateTime(QDateTime(QDate(2021, 6, 7), QTime(1, 2))).isWritable());
}

void TestVEKStoredTime::conversionsMatchQt_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::newRow("summer") << QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10, 11));
    QTest::newRow("winter") << QDateTime(QDate(2021, 1, 7), QTime(23, 59, 59, 999));
    QTest::newRow("spring gap") << QDateTime(QDate(2021, 3, 28), QTime(2, 30));
    QTest::newRow("spring, after") << QDateTime(QDate(2021, 3, 28), QTime(12, 0));
    // (The hour that comes twice is left out: which of the two mktime() picks depends on its
    // previous calls, in Qt as here.)
    QTest::newRow("autumn, after") << QDateTime(QDate(2021, 10, 31), QTime(23, 0));
    QTest::newRow("day before a change") << QDateTime(QDate(2021, 3, 27), QTime(23, 59, 59));
    QTest::newRow("utc") << QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::UTC);
    QTest::newRow("offset") << QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::OffsetFromUTC, -3600);
    QTest::newRow("1970") << QDateTime(QDate(1970, 1, 1), QTime(0, 30));
    QTest::newRow("before 1970") << QDateTime(QDate(1950, 7, 1), QTime(12, 0));
    QTest::newRow("2040") << QDateTime(QDate(2040, 7, 1), QTime(12, 0));
    QTest::newRow("null") << QDateTime();
}

void TestVEKStoredTime::conversionsMatchQt()
{
    QFETCH(QDateTime, time);
    const VEKStoredTime stored = VEKStoredTime::fromDateTime(time);
    // What Qt makes of the record when it reads it (an hour that comes twice may fall on the
    // other side than in the object that was written).
    QDateTime read;
    {
        QDataStream stream(qtBytes(time));
        stream.setVersion(QDataStream::Qt_5_9);
        stream >> read;
    }
    const qint64 expected = read.isValid() ? read.toMSecsSinceEpoch() : 0;
    QCOMPARE(stored.toMSecsSinceEpoch(), expected);
    QCOMPARE(stored.hash(7), qHash(read, 7));
    {
        const VEKStoredTime::ZoneScope zones;
        QCOMPARE(stored.toMSecsSinceEpoch(), expected);
        QCOMPARE(stored.hash(7), qHash(read, 7));
    }
}

void TestVEKStoredTime::localMSecsMatchQt()
{
    // Moments spread over 1969 to 2040, and some on both sides of each change of 2021.
    QList<qint64> moments{ -86400000, 0, 1616893200000, 1616893199999, 1635642000000, 1635641999999,
                           1635645600000, 2208988800000 };
    QRandomGenerator random(11);
    for (int i = 0; i < 2000; ++i)
        moments << qint64(random.bounded(2100000000.0) * 1000.0) + qint64(random.bounded(1000));
    const VEKStoredTime::ZoneScope zones;
    for (qint64 msecs : qAsConst(moments)) {
        const QDateTime qt = QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
        const VEKStoredTime stored = VEKStoredTime::fromLocalMSecs(msecs);
        QCOMPARE(storedBytes(stored), qtBytes(qt));
        QCOMPARE(stored.toMSecsSinceEpoch(), msecs);
    }
}

QTEST_GUILESS_MAIN(TestVEKStoredTime)
#include "tst_vekstoredtime.moc"
