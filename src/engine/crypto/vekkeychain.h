#ifndef VEKKEYCHAIN_H
#define VEKKEYCHAIN_H

#include <QHash>
#include <QString>

#include "vekkey.h"

class QIODevice;

// keychain.dat: a data stream of version (int32), entry count (uint32) and the entries
// (name text, the key's 128 bytes wrapped with the password key). Callers use the null
// name for the vault's master key. Older files have no version and read as version 0.
class VEKKeyChain
{
public:
    explicit VEKKeyChain(const QString &path);

    // 0 when the file is missing or was read; 1 when it cannot be opened; otherwise the
    // non-zero stream status of the second (versionless) attempt.
    int read();
    // Replaces the file atomically. 0 written; 1 cannot be opened; 14 a write failed; 15 the
    // file on disk could not be read, so it is left alone (it may hold the only copy of a key).
    int write();
    // The last read found a file it could not read.
    bool isDamaged() const { return damaged; }
    // The chain's bytes as write() stores them; stream status tells success.
    bool writeTo(QIODevice *device) const;

    // 0 and a copy of the stored (wrapped) key in out; 1 and out unchanged when absent.
    int getKey(const QString &name, VEKKey *out) const;
    // Stores a copy under the name and writes the file; returns the write result.
    int setKey(const QString &name, const VEKKey &key);
    // Stores a copy under the name without writing.
    void putKey(const QString &name, const VEKKey &key);

    int getVersion() const { return version; }
    QString getPath() const { return path; }
    int count() const { return keys.size(); }

private:
    QHash<QString, VEKKey> keys;
    QString path;
    int version = 1;
    bool damaged = false;
};

#endif // VEKKEYCHAIN_H
