#ifndef STOREDSETTINGS_H
#define STOREDSETTINGS_H

#include "veksettings.h"

#include <QStringList>
#include <QVariantMap>

// What a settings file holds against what a test expects of it: an invalid expected value
// means the key must be absent. Empty when everything matches, else one line per difference.
inline QString settingsDifferences(const QString &fileName, const QVariantMap &expected)
{
    VEKSettings file;
    file.setFileName(fileName);
    if (file.read() != 0)
        return QStringLiteral("cannot read ") + fileName;
    QStringList differences;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (it.value().isValid() && file.value(it.key()) != it.value())
            differences << it.key() + QStringLiteral(" = ") + file.value(it.key()).toString();
        else if (!it.value().isValid() && file.contains(VEKSettings::fullKey(it.key())))
            differences << it.key() + QStringLiteral(" written");
    }
    return differences.join(QLatin1Char('\n'));
}

#endif // STOREDSETTINGS_H
