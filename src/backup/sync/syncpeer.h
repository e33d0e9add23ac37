#ifndef SYNCPEER_H
#define SYNCPEER_H

#include <QDataStream>
#include <QString>
#include <QUuid>

// One pairing of a folder on a computer with a folder inside a vault. Equal when the ids are.
struct SyncPeer
{
    QUuid id;
    QString host;        // the owning computer's name up to its first dot
    QString diskFolder;  // absolute, "/" separators
    QString vaultFolder; // "/" is the vault itself

    bool operator==(const SyncPeer &other) const { return id == other.id; }
    bool operator!=(const SyncPeer &other) const { return id != other.id; }
};

QDataStream &operator<<(QDataStream &stream, const SyncPeer &peer);
QDataStream &operator>>(QDataStream &stream, SyncPeer &peer);

#endif // SYNCPEER_H
