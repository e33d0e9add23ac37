#ifndef VEKCRYPTOFILE_H
#define VEKCRYPTOFILE_H

#include <QByteArray>

#include "vekaesschedule.h"
#include "vekstoredfile.h"

class VEKKey;

// A file whose reads and writes are encrypted at the file position once open() succeeded.
// Layout (H = 512 with a header, else 0; integers little-endian): H magic D2 C3 B4 A1,
// H+4 format version, H+8 cipher id, H+12 nonce[8] (all plain), H+20 the magic encrypted
// (check value), H+24 payload. Block B's keystream is the XOR over the passes j of
// AES(nonce ^ key[16j..16j+7] (j >= 1) || B big-endian), keyed with key bytes 0-15.
// One thread at a time uses a file object. Opened for writing, it writes a temporary file that
// replaces the file at commit() (see VEKStoredFile).
class VEKCryptoFile : public VEKStoredFile
{
    Q_OBJECT
public:
    enum Result {
        Ok = 0,
        CannotOpen = 1,
        ShortRead = 2,
        BadMagic = 3,
        BadHeaderOrKey = 4, // writing: header write failed; reading: bad header or wrong key
        BadMode = 5,
        NoNonce = 6,
        BadCipher = 7,      // the cipher id (given, or read from the file) is not 1 to 4
        WriteFailed = 8,    // writing the plain block or the check value failed
    };
    static const quint32 Magic = 0xA1B4C3D2u;
    enum { BlockSize = 20, CheckSize = 4 };

    explicit VEKCryptoFile(const QString &fileName, const QString &boundary = QString());
    // A file of that name in an open folder.
    VEKCryptoFile(const VEKStoredFile::Folder &folder, const QString &name);
    ~VEKCryptoFile() override;

    // Writing: cipherId and formatVersion are inputs. Reading: they are outputs from the file.
    // A non-empty name means the file starts with the 512-byte header.
    int open(QIODevice::OpenMode mode, int &cipherId, const VEKKey &key, int &formatVersion, const QString &name);
    // The writers' form: cipher id and version as values.
    int open(QIODevice::OpenMode mode, const int &cipherId, const VEKKey &key, const int &formatVersion,
             const QString &name);
    using VEKStoredFile::open;

    void close() override;

    // The caller placed its data `lead` bytes into buffer, lead being pos() % 16. Encrypts
    // lead + length bytes in place from the block holding pos(), writes the length bytes after
    // the lead and returns the count written (-1 on error). The buffer is left encrypted.
    qint64 writeDataE(char *buffer, qint64 length, int lead);

    bool isEncrypting() const { return ready; }

    // The plain container block (BlockSize bytes): magic, format version, cipher id, nonce.
    static void makeBlock(char *block, int formatVersion, int cipherId, const char *nonce);

    // The container-file cipher on a buffer at file offset `offset`, as the file applies it.
    // 0, or 7 for a cipher id outside 1 to 4, 18 when OpenSSL fails.
    static int cryptContainer(char *data, qint64 length, qint64 offset, const char *nonce, int cipherId,
                              const VEKKey &key);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    bool cryptBuffer(char *data, qint64 length, qint64 offset);
    static bool cryptPasses(VEKAesSchedule &schedule, const QByteArray &keyBytes, const char *nonce, int passes,
                            char *data, qint64 length, qint64 offset);
    bool setupCipher(int cipherId, const VEKKey &key);
    void wipeKey();
    int openForWrite(QIODevice::OpenMode mode, int cipherId, const VEKKey &key, int formatVersion,
                     const QString &name);
    int openForRead(QIODevice::OpenMode mode, int &cipherId, const VEKKey &key, int &formatVersion,
                    const QString &name);

    bool ready = false;
    VEKAesSchedule schedule;
    QByteArray keyBytes;
    char nonce[8] = {};
    int passes = 0;
    QByteArray workBuffer; // reused by writeData; wiped on close
};

#endif // VEKCRYPTOFILE_H
