#include "veksettings.h"

#include "vekfilesystementrylist.h"
#include "veklogger.h"
#include "vekstoredfile.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QTimeZone>

#include <algorithm>
#include <new>

namespace {

// Qt 5 reads a date in a time zone it does not know, but crashes when it writes that date
// back: a file holding one is damaged.
bool isWritable(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        return time.timeSpec() != Qt::TimeZone || time.timeZone().isValid();
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), isWritable);
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        return std::all_of(map.cbegin(), map.cend(), isWritable);
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        return std::all_of(hash.cbegin(), hash.cend(), isWritable);
    }
    default:
        return true;
    }
}

} // namespace

VEKSettings::VEKSettings()
{
    // The type name travels in the file with every stored value of this type.
    static const bool registered = [] {
        qRegisterMetaType<VEKFileSystemEntryList>("VEKFileSystemEntryList");
        qRegisterMetaTypeStreamOperators<VEKFileSystemEntryList>("VEKFileSystemEntryList");
        return QMetaType::registerEqualsComparator<VEKFileSystemEntryList>();
    }();
    Q_UNUSED(registered)
    QThreadPool::globalInstance()->setMaxThreadCount(1000);
}

VEKSettings *VEKSettings::getInstance()
{
    static VEKSettings instance;
    return &instance;
}

void VEKSettings::setFileName(const QString &path)
{
    VEKLOG(VEKLogger::Info) << "Settings file name set to" << path;
    m_fileName = path;
}

int VEKSettings::read()
{
    VEKLOG(VEKLogger::Debug) << "read settings";
    m_values.clear();
    m_damaged = false;

    VEKStoredFile file(m_fileName);
    if (!file.exists() && !QFileInfo(m_fileName).isSymLink()) {
        VEKLOG(VEKLogger::Info) << "no settings file found";
        return 0;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "error reading settings" << file.errorString();
        m_damaged = true;
        return 1;
    }

    QMap<QString, QVariant> values;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_9);
    try {
        in >> values;
    } catch (const std::bad_alloc &) {
        // A damaged list count makes Qt ask for an impossible block before the stream runs short.
        in.setStatus(QDataStream::ReadCorruptData);
    }
    if (in.status() != QDataStream::Ok || !in.atEnd() || !std::all_of(values.cbegin(), values.cend(), isWritable)) {
        // Keep working with every caller's default, and leave the damaged file alone.
        VEKLOG(VEKLogger::Error) << "error reading settings" << "damaged settings file";
        m_damaged = true;
        return 1;
    }
    m_values = values;
    return 0;
}

int VEKSettings::write()
{
    VEKLOG(VEKLogger::Debug) << "write settings";
    if (m_damaged && !m_changed) {
        VEKLOG(VEKLogger::Warning) << "settings unchanged, damaged settings file left as it is";
        return 0;
    }

    VEKStoredFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        VEKLOG(VEKLogger::Error) << "error writing settings" << file.errorString();
        return 1;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_5_9);
    out << m_values;
    if (out.status() != QDataStream::Ok || !VEKStoredFile::replaced(file.commit())) {
        VEKLOG(VEKLogger::Error) << "error writing settings" << file.errorString();
        file.discard();
        return 1;
    }
    m_changed = false;
    m_damaged = false;
    return 0;
}

QString VEKSettings::fullKey(const QString &key)
{
    return QStringLiteral("Settings/") + key;
}

void VEKSettings::setValue(const QString &key, const QVariant &value)
{
    const QString full = fullKey(key);
    const auto it = m_values.constFind(full);
    if (it != m_values.constEnd() && it.value() == value)
        return;
    m_values.insert(full, value);
    m_changed = true;
}

QVariant VEKSettings::value(const QString &key) const
{
    return m_values.value(fullKey(key));
}

QVariant VEKSettings::value(const QString &key, const QVariant &defaultValue) const
{
    return m_values.value(fullKey(key), defaultValue);
}

bool VEKSettings::contains(const QString &storedKey) const
{
    return m_values.contains(storedKey);
}
