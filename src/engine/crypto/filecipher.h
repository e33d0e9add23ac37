#ifndef FILECIPHER_H
#define FILECIPHER_H

#include <QString>

class QDateTime;
class QIODevice;

class VEKKey;

// Turns a local file into a data file (512-byte header, then the body encrypted at its
// file offsets) and back. The target is written beside itself and renamed into place only
// on success, so an existing target survives any failure.
class FileCipher
{
public:
    enum Result {
        Ok = 0,
        NoNonce = 2,          // encrypt: no random nonce
        BadHeader = 2,        // decrypt: the header is not valid for the cipher id
        HeaderWriteFailed = 3,
        WriteFailed = 14,     // a short write, or the target could not be put in place
        ReadFailed = 15,      // the source reported a read error
        CipherFailed = 18,    // cipher id outside 1 to 4
    };

    // Throws VEKException (code 1) when the source or the target cannot be opened. The data
    // file lies in vaultFolder, below which no link is followed.
    static int encryptFile(const QString &source, const QString &target, const QString &name, int cipherId,
                           const VEKKey &key, const QString &vaultFolder = QString());
    static int decryptFile(const QString &source, const QString &target, int cipherId, VEKKey key,
                           const QString &vaultFolder = QString());
    // The work of encryptFile between opening and commit, for callers that decide themselves
    // whether the target takes the old file's place: the header (with the given time) and the
    // body from the source's current position into the open, uncommitted target.
    static int encryptInto(QIODevice &source, QIODevice &target, const QDateTime &headerTime, const QString &name,
                           int cipherId, const VEKKey &key);

    // A result as the engine's error code (VEKException): 14 write, 15 read, 18 cipher.
    static int errorCode(int result);

    enum { ChunkSize = 65536 };
};

#endif // FILECIPHER_H
