#include "vekstoredtime.h"

#include <QDataStream>
#include <QHash>

#include <climits>
#include <ctime>
#include <functional>

namespace {

const qint64 epochDay = 2440588; // 1970-01-01
const qint64 msecsPerDay = 86400000;
// The days converted without Qt: far from the ends of a 32-bit time_t, where Qt adjusts years
// and treats times before 1970 apart.
const qint64 firstPlainDay = epochDay + 2;
const qint64 lastPlainDay = epochDay + 24800; // 2037-11-25
const int changingDay = INT_MIN;

struct ZoneCache
{
    int depth = 0;
    QHash<qint64, int> offsets; // day -> offset in seconds, or changingDay
};

thread_local ZoneCache zoneCache;

bool plainDay(qint64 day)
{
    return day >= firstPlainDay && day <= lastPlainDay;
}

// The local time's offset from UTC as mktime() decides it; false where mktime moves the time
// (it falls into a gap) or fails.
bool offsetAt(int year, int month, int day, int hour, int minute, int second, int &offset)
{
    tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    tm asUtc = local;
    const time_t wall = timegm(&asUtc);
    const time_t moment = mktime(&local);
    if (moment == time_t(-1) || local.tm_mday != day || local.tm_hour != hour || local.tm_min != minute)
        return false;
    offset = int(wall - moment);
    return true;
}

QByteArray streamed(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_9);
    write(stream);
    return bytes;
}

} // namespace

VEKStoredTime VEKStoredTime::fromDateTime(const QDateTime &time)
{
    // Qt's own writer decides the stored form; it is read back field by field.
    const QByteArray bytes = streamed([&time](QDataStream &stream) { stream << time; });
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_9);
    VEKStoredTime stored;
    stream >> stored;
    return stored;
}

VEKStoredTime VEKStoredTime::fromLocalMSecs(qint64 msecs)
{
    if (zoneCache.depth > 0 && msecs >= 0 && plainDay(epochDay + msecs / msecsPerDay)) {
        // What Qt does, without the zone lookup it makes first on every call.
        const time_t seconds = time_t(msecs / 1000);
        tm local = {};
        if (localtime_r(&seconds, &local)) {
            VEKStoredTime stored;
            stored.m_day = QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).toJulianDay();
            stored.m_msecs = quint32(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000
                                     + int(msecs % 1000));
            stored.m_spec = LocalSpec;
            return stored;
        }
    }
    return fromDateTime(QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime));
}

QDateTime VEKStoredTime::toDateTime() const
{
    if (!isWritable())
        return QDateTime();
    const QByteArray bytes = streamed([this](QDataStream &stream) { stream << *this; });
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_9);
    QDateTime time;
    stream >> time;
    return time;
}

bool VEKStoredTime::dayOffset(qint64 day, int &offset)
{
    if (zoneCache.depth == 0)
        return false;
    auto known = zoneCache.offsets.constFind(day);
    if (known == zoneCache.offsets.constEnd()) {
        int year = 0;
        int month = 0;
        int date = 0;
        QDate::fromJulianDay(day).getDate(&year, &month, &date);
        int first = 0;
        int last = 0;
        // The same offset at both ends: no change that day (zones change at most once a day).
        const bool steady = offsetAt(year, month, date, 0, 0, 0, first)
            && offsetAt(year, month, date, 23, 59, 59, last) && first == last;
        known = zoneCache.offsets.insert(day, steady ? first : changingDay);
    }
    if (known.value() == changingDay)
        return false;
    offset = known.value();
    return true;
}

bool VEKStoredTime::fastMSecs(qint64 &msecs) const
{
    if (!plainDay(m_day) || m_msecs >= quint32(msecsPerDay))
        return false;
    const qint64 wall = (m_day - epochDay) * msecsPerDay + qint64(m_msecs);
    switch (m_spec) {
    case UtcSpec:
        msecs = wall;
        return true;
    case OffsetSpec:
        msecs = wall - qint64(m_offset) * 1000;
        return true;
    case LocalSpec: {
        int offset = 0;
        if (!dayOffset(m_day, offset))
            return false;
        msecs = wall - qint64(offset) * 1000;
        return true;
    }
    default:
        return false;
    }
}

qint64 VEKStoredTime::toMSecsSinceEpoch() const
{
    qint64 msecs = 0;
    if (fastMSecs(msecs))
        return msecs;
    const QDateTime time = toDateTime();
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

uint VEKStoredTime::hash(uint seed) const
{
    qint64 msecs = 0;
    if (fastMSecs(msecs))
        return qHash(msecs, seed);
    return qHash(toDateTime(), seed);
}

bool VEKStoredTime::isWritable() const
{
    return m_spec != ZoneSpec || m_zone.isValid();
}

bool VEKStoredTime::operator==(const VEKStoredTime &other) const
{
    if (m_day != other.m_day || m_msecs != other.m_msecs || m_spec != other.m_spec)
        return false;
    if (m_spec == OffsetSpec)
        return m_offset == other.m_offset;
    if (m_spec == ZoneSpec)
        return m_zone == other.m_zone;
    return true;
}

QDataStream &operator<<(QDataStream &stream, const VEKStoredTime &time)
{
    stream << time.m_day << time.m_msecs << time.m_spec;
    if (time.m_spec == VEKStoredTime::OffsetSpec)
        stream << time.m_offset;
    else if (time.m_spec == VEKStoredTime::ZoneSpec)
        stream << time.m_zone;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, VEKStoredTime &time)
{
    // The form of Qt 5.2 and later; index files are always read at Qt 5.9.
    Q_ASSERT(stream.version() >= QDataStream::Qt_5_2);
    time = VEKStoredTime();
    stream >> time.m_day >> time.m_msecs >> time.m_spec;
    if (time.m_spec == VEKStoredTime::OffsetSpec)
        stream >> time.m_offset;
    else if (time.m_spec == VEKStoredTime::ZoneSpec)
        stream >> time.m_zone;
    return stream;
}

VEKStoredTime::ZoneScope::ZoneScope()
{
    if (zoneCache.depth++ == 0) {
        // The zone as it is now, for every conversion until the scope ends.
        tzset();
        zoneCache.offsets.clear();
    }
}

VEKStoredTime::ZoneScope::~ZoneScope()
{
    if (--zoneCache.depth == 0)
        zoneCache.offsets.clear();
}
