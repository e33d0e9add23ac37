#ifndef VEKSTOREDTIME_H
#define VEKSTOREDTIME_H

#include <QDateTime>
#include <QTimeZone>

#include <limits>

class QDataStream;

// A date-time in the form the index records keep it (QDataStream's QDateTime at Qt 5.9): the
// Julian day, the milliseconds of the day and the kind of time (UTC, local, offset or zone),
// with the offset or the zone where the kind has one. It is read and written back as it is, byte for byte, and becomes a
// QDateTime only when someone asks: Qt makes every local QDateTime through mktime(), and glibc
// looks at /etc/localtime on each call unless TZ is set, which made reading an index of many
// records cost twice what it must.
//
// Local times of one load, save or batch are converted with one zone lookup per day they fall
// on (ZoneScope), not one per record, whether TZ is set or not; the results are those Qt gives.
class VEKStoredTime
{
public:
    // The null date-time, as QDateTime() is stored.
    VEKStoredTime() = default;

    // As the stream operators of QDateTime would store it; the time must be writable.
    static VEKStoredTime fromDateTime(const QDateTime &time);
    // A local time, as QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime) is stored.
    static VEKStoredTime fromLocalMSecs(qint64 msecs);

    // The QDateTime that reading the stored form gives.
    QDateTime toDateTime() const;
    // QDateTime::toMSecsSinceEpoch of toDateTime(); 0 for an invalid one.
    qint64 toMSecsSinceEpoch() const;
    // qHash of toDateTime().
    uint hash(uint seed) const;

    bool isNull() const { return m_day == NullDay; }
    // False for a zone this system does not know: Qt reads one, but crashes writing it back.
    bool isWritable() const;

    bool operator==(const VEKStoredTime &other) const;
    bool operator!=(const VEKStoredTime &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &stream, const VEKStoredTime &time);
    friend QDataStream &operator>>(QDataStream &stream, VEKStoredTime &time);

    // While one lives on a thread, local times converted on that thread share one zone lookup
    // per day. Scopes nest; each takes the zone as it is at its start.
    class ZoneScope
    {
    public:
        ZoneScope();
        ~ZoneScope();
        ZoneScope(const ZoneScope &) = delete;
        ZoneScope &operator=(const ZoneScope &) = delete;
    };

private:
    static constexpr qint64 NullDay = std::numeric_limits<qint64>::min();
    enum : qint8 { LocalSpec = 0, UtcSpec = 1, OffsetSpec = 2, ZoneSpec = 3 };

    // The local day's offset from UTC in seconds, when one holds for the whole day.
    static bool dayOffset(qint64 day, int &offset);
    bool fastMSecs(qint64 &msecs) const;

    qint64 m_day = NullDay;
    quint32 m_msecs = 0xFFFFFFFFu;
    qint32 m_offset = 0; // OffsetSpec only
    qint8 m_spec = LocalSpec;
    QTimeZone m_zone;    // ZoneSpec only
};

#endif // VEKSTOREDTIME_H
