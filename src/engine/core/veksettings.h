#ifndef VEKSETTINGS_H
#define VEKSETTINGS_H

#include <QMap>
#include <QString>
#include <QVariant>

// The program's settings: a map of names to values kept in one data-stream file.
// Every caller names its key and brings its own default. Used on the GUI thread only.
class VEKSettings
{
public:
    VEKSettings();

    // The program's own settings (config.dat of the drive), created on first use.
    static VEKSettings *getInstance();

    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }

    // 0 on success (a missing file is not an error), 1 when the file cannot be read or is damaged.
    int read();
    // 0 on success, 1 on failure; the changed flag stays set when the write failed.
    int write();

    static QString fullKey(const QString &key);
    void setValue(const QString &key, const QVariant &value);
    QVariant value(const QString &key) const;
    QVariant value(const QString &key, const QVariant &defaultValue) const;
    bool contains(const QString &storedKey) const;
    bool isChanged() const { return m_changed; }

private:
    QMap<QString, QVariant> m_values;
    QString m_fileName;
    bool m_changed = false;
    // The file on disk could not be read: it is only replaced once a value really changes.
    bool m_damaged = false;
};

#endif // VEKSETTINGS_H
