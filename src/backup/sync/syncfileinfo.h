#ifndef SYNCFILEINFO_H
#define SYNCFILEINFO_H

#include <QDateTime>
#include <QHash>
#include <QString>

// One entry of a folder snapshot, on the computer or in the vault.
struct SyncFileInfo
{
    QString path; // below the peer's folder, "/" separated, no leading or trailing "/"
    QDateTime modified;
    qint64 size = 0;
    uint hash = 0; // the vault items' change hash
    bool isFolder = false;
    quint64 inode = 0; // computer side: to tell a file replaced since the snapshot
};

using SyncSnapshot = QHash<QString, SyncFileInfo>;

#endif // SYNCFILEINFO_H
