#ifndef VEKINDEXFILE_H
#define VEKINDEXFILE_H

#include <QByteArray>
#include <QString>

class VEKCryptoFile;
class VEKKey;

// Reading and writing of the vault's encrypted index files (index.dat and the folder
// indexes): one place that checks every count and turns failures into result codes.
// The stored body after the container block is either the payload itself or, compressed,
// one data-stream byte array holding qCompress (level 6) of the payload.
//
// Index files lie in a vault folder, the boundary below which no link is followed.
class VEKIndexFile
{
public:
    // Opens and decrypts the file. headerName non-empty: the file starts with the 512-byte
    // header, checked against cipherId. cipherId and formatVersion come back from the block.
    // Returns VEKCryptoFile::open's result (4: wrong key), or 2 when the body cannot be read.
    static int read(const QString &path, const QString &boundary, const QString &headerName, int &cipherId,
                    const VEKKey &key, int &formatVersion, QByteArray &body);

    // The payload of a body; false when the body is damaged (short, impossible length,
    // failed decompression).
    static bool unpack(const QByteArray &body, bool compressed, QByteArray &payload);

    // Replaces the index file with the payload (written beside it, synced, renamed, folder
    // synced). 0; VEKCryptoFile::open's result when the file cannot be opened; 14 when a
    // write, the flush or the rename failed. On failure the old file is untouched.
    static int write(const QString &path, const QString &boundary, const QString &headerName, int cipherId,
                     const VEKKey &key, int formatVersion, const QByteArray &payload, bool compressed);

    // The first steps of write for batches: writes the payload into the file's temporary and
    // finishes it (synced unless the caller syncs the file system once); the caller then
    // replace()s it. 0, the open result, or 14 (the temporary is gone then).
    static int writeTemporary(VEKCryptoFile &file, const QString &headerName, int cipherId, const VEKKey &key,
                              int formatVersion, const QByteArray &payload, bool compressed, bool sync);
};

#endif // VEKINDEXFILE_H
