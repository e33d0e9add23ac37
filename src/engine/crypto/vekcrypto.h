#ifndef VEKCRYPTO_H
#define VEKCRYPTO_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QIODevice;
class VEKKey;

// The positional counter-mode cipher and the 512-byte encrypted file header.
// Header layout (integers little-endian): 0 nonce[8], 8 version (1), 9 cipher id,
// 10 time (u32, encrypted at offset 10), 14 name length (u16, at most 496),
// 16 name (UTF-8, encrypted at offset 16), zero fill up to 511.
class VEKCrypto
{
public:
    enum { HeaderSize = 512, NonceSize = 8, MaxNameBytes = 496, MaxNameChars = 240 };

    // XORs the buffer in place with the positional keystream from file offset `offset`.
    // Cipher id 0 leaves it unchanged. Returns 0, or 18 (encryption error) for a cipher id
    // outside 0 to 4 (the buffer is then unchanged) or an OpenSSL failure.
    static int cryptAt(char *buffer, int length, qint64 offset, const char *nonce, int cipherId, const VEKKey &key);
    static int cryptAt(char *buffer, qint64 length, qint64 offset, const char *nonce, int cipherId, const VEKKey &key);
    // The same operation under the name the readers use.
    static int decryptAt(char *buffer, int length, qint64 offset, const char *nonce, int cipherId, const VEKKey &key);
    static int decryptAt(char *buffer, qint64 length, qint64 offset, const char *nonce, int cipherId, const VEKKey &key);

    // Seeks to 0 and writes the header. 0, 14 when fewer than 512 bytes were written,
    // 18 for a cipher id outside 1 to 4.
    static int writeFileHeader(QIODevice *device, const char *nonce, const QDateTime &time, const QString &name,
                               int cipherId, const VEKKey &key);
    // The same header into 512 bytes of memory, for a writer that puts header and body out at
    // once. 0, or 18 for a cipher id outside 1 to 4.
    static int makeFileHeader(char *header, const char *nonce, const QDateTime &time, const QString &name,
                              int cipherId, const VEKKey &key);
    // The name as the header stores it: over 240 UTF-16 units becomes "." and its first 239,
    // then cut on a character boundary until its UTF-8 form fits in 496 bytes.
    static QByteArray headerName(const QString &name);

    // Reads and checks the header of an open device, leaves it at 512. 0 success; 1 fewer than
    // 512 bytes; 2 the cipher byte is not the expected id (or that id is no cipher);
    // 3 version byte not 1; 4 name length over 496.
    static int readFileHeader(QIODevice *device, char *nonce, QDateTime &time, QString &name, int expectedCipherId,
                              const VEKKey &key);
    // The same checks on a header already read (length: the bytes at hand), and its nonce; the
    // time and name are not decoded, which spares a zone lookup per file.
    static int checkFileHeader(const char *header, qint64 length, char *nonce, int expectedCipherId);
    // Opens the file and takes the cipher id from the header. 0 success; 1 fewer than 512 bytes;
    // 2 version byte not 1; 3 cannot open; 4 name length over 496; 5 the cipher byte is no cipher.
    // nameBytes, when given, gets the name's recorded length (the name read stops at a zero byte).
    static int readFileHeader(const QString &path, QDateTime &time, QString &name, int &cipherId, const VEKKey &key,
                              int *nameBytes = nullptr);
    // iv: the 8-byte nonce from offset 0 and 8 zero bytes; leaves the device at 512. Returns 0.
    static int readIV(QIODevice *device, char *iv);

    // 16 bytes: 8 random then 8 zero. 0, or 1 when the random generator fails (iv unchanged).
    static int generateIV(QByteArray &iv);

    // Opens the container file for reading with the key and no header; VEKCryptoFile::open's
    // result: 0 right key, 4 wrong key or failed check, others a missing or damaged file.
    static int checkFileKey(const QString &path, const VEKKey &key);
};

#endif // VEKCRYPTO_H
