#include "syncpeer.h"

QDataStream &operator<<(QDataStream &stream, const SyncPeer &peer)
{
    return stream << peer.id << peer.host << peer.diskFolder << peer.vaultFolder;
}

QDataStream &operator>>(QDataStream &stream, SyncPeer &peer)
{
    return stream >> peer.id >> peer.host >> peer.diskFolder >> peer.vaultFolder;
}
