#ifndef VEKINDEXFILE_H
#define VEKINDEXFILE_H

#include <QByteArray>
#include <QString>

class VEKKey;
class VEKStoredFile;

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
    // synced). 0; VEKCryptoFile::open's result when the file cannot be made; 14 when a write,
    // the flush or the rename failed. On failure the old file is untouched.
    static int write(const QString &path, const QString &boundary, const QString &headerName, int cipherId,
                     const VEKKey &key, int formatVersion, const QByteArray &payload, bool compressed);

    // The steps of write for batches. makeImage builds the whole file in memory (header when
    // headerName is non-empty, container block, check value, body; all encrypted as the file
    // stores them) with a new nonce, or with the one given. 0, or VEKCryptoFile::open's result
    // (6 no nonce, 7 bad cipher, 4 header) or 14 when the cipher failed.
    static int makeImage(const QString &headerName, int cipherId, const VEKKey &key, int formatVersion,
                         const QByteArray &payload, bool compressed, QByteArray &image,
                         const char *givenNonce = nullptr);
    // Writes the image into the file's temporary and finishes it (synced unless the caller
    // syncs the file system once); the caller then replace()s it. 0; 1 when the temporary
    // cannot be opened; 14 when a write or the flush failed (the temporary is gone then).
    static int writeTemporary(VEKStoredFile &file, const QByteArray &image, bool sync);
};

#endif // VEKINDEXFILE_H
