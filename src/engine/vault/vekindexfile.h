#ifndef VEKINDEXFILE_H
#define VEKINDEXFILE_H

#include <QByteArray>
#include <QString>

class VEKKey;

// Reading and writing of the vault's encrypted index files (index.dat and the folder
// indexes): one place that checks every count and turns failures into result codes.
// The stored body after the container block is either the payload itself or, compressed,
// one data-stream byte array holding qCompress (level 6) of the payload.
class VEKIndexFile
{
public:
    // Opens and decrypts the file. headerName non-empty: the file starts with the 512-byte
    // header, checked against cipherId. cipherId and formatVersion come back from the block.
    // Returns VEKCryptoFile::open's result (4: wrong key), or 2 when the body cannot be read.
    static int read(const QString &path, const QString &headerName, int &cipherId, const VEKKey &key,
                    int &formatVersion, QByteArray &body);

    // The payload of a body; false when the body is damaged (short, impossible length,
    // failed decompression).
    static bool unpack(const QByteArray &body, bool compressed, QByteArray &payload);

    // Writes the payload to temporaryPath, flushes it to disk and renames it over path.
    // 0; VEKCryptoFile::open's result when the file cannot be opened; 14 when a write, the
    // flush or the rename failed. On failure the temporary file is gone and path untouched.
    static int write(const QString &path, const QString &temporaryPath, const QString &headerName, int cipherId,
                     const VEKKey &key, int formatVersion, const QByteArray &payload, bool compressed);

    // The steps of write for callers that put many files in place at once: write the
    // temporaries (flushing each, or leaving the flush to one syncFileSystem), then commit
    // each, then flush each folder written into once. On failure the temporary file is gone.
    static int writeTemporary(const QString &temporaryPath, const QString &headerName, int cipherId,
                              const VEKKey &key, int formatVersion, const QByteArray &payload, bool compressed,
                              bool flush);
    static int commit(const QString &temporaryPath, const QString &path);
    static bool syncFolder(const QString &folder);
    // Flushes everything written to the file system that holds path.
    static bool syncFileSystem(const QString &path);
};

#endif // VEKINDEXFILE_H
