#include "vekcryptofile.h"

#include "vekcipherprops.h"
#include "vekcrypto.h"
#include "vekkey.h"
#include "veklogger.h"

#include <QDateTime>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstring>

VEKCryptoFile::VEKCryptoFile(const QString &fileName, const QString &boundary)
    : VEKStoredFile(fileName, boundary)
{
}

VEKCryptoFile::VEKCryptoFile(const VEKStoredFile::Folder &folder, const QString &name)
    : VEKStoredFile(folder, name)
{
}

VEKCryptoFile::~VEKCryptoFile()
{
    wipeKey();
}

void VEKCryptoFile::wipeKey()
{
    ready = false;
    VEKKey::wipe(keyBytes);
    keyBytes.clear();
    // The last plain bytes written passed through it.
    VEKKey::wipe(workBuffer);
    workBuffer.clear();
    schedule.clear();
    OPENSSL_cleanse(nonce, sizeof(nonce));
    passes = 0;
}

void VEKCryptoFile::close()
{
    VEKStoredFile::close();
    wipeKey();
}

bool VEKCryptoFile::setupCipher(int cipherId, const VEKKey &key)
{
    const VEKCipherProps props(cipherId);
    if (!props.isValid())
        return false;
    keyBytes = key.getKeyBytes(props.getBits());
    if (keyBytes.size() != props.keyByteCount())
        return false;
    // A private copy, so that wiping it later leaves the caller's key alone.
    keyBytes.detach();
    if (!schedule.setKey(reinterpret_cast<const unsigned char *>(keyBytes.constData())))
        return false;
    passes = props.passes();
    ready = true;
    return true;
}

int VEKCryptoFile::open(QIODevice::OpenMode mode, int &cipherId, const VEKKey &key, int &formatVersion,
                        const QString &name)
{
    if (isOpen())
        close();
    wipeKey();
    if (mode & QIODevice::WriteOnly)
        return openForWrite(mode, cipherId, key, formatVersion, name);
    if (mode & QIODevice::ReadOnly)
        return openForRead(mode, cipherId, key, formatVersion, name);
    return BadMode;
}

int VEKCryptoFile::open(QIODevice::OpenMode mode, const int &cipherId, const VEKKey &key, const int &formatVersion,
                        const QString &name)
{
    int id = cipherId;
    int version = formatVersion;
    return open(mode, id, key, version, name);
}

int VEKCryptoFile::openForWrite(QIODevice::OpenMode mode, int cipherId, const VEKKey &key, int formatVersion,
                                const QString &name)
{
    if (!VEKCipherProps::isValidId(cipherId)) {
        VEKLOG(VEKLogger::Error) << "unknown cipher" << cipherId << "for" << fileName();
        return BadCipher;
    }
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce), sizeof(nonce)) != 1) {
        VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
        return NoNonce;
    }
    if (!VEKStoredFile::open(mode | QIODevice::Unbuffered))
        return CannotOpen;
    if (!name.isEmpty() && VEKCrypto::writeFileHeader(this, nonce, QDateTime(), name, cipherId, key) != 0) {
        VEKLOG(VEKLogger::Error) << "error during writeFileHeader";
        discard();
        return BadHeaderOrKey;
    }
    char block[BlockSize];
    makeBlock(block, formatVersion, cipherId, nonce);
    if (write(block, BlockSize) != BlockSize) {
        VEKLOG(VEKLogger::Error) << "cannot write the container block of" << fileName() << errorString();
        discard();
        return WriteFailed;
    }
    if (!setupCipher(cipherId, key)) {
        VEKLOG(VEKLogger::Error) << "cannot set up the cipher for" << fileName();
        discard();
        return BadCipher;
    }
    char check[CheckSize];
    qToLittleEndian<quint32>(Magic, check);
    if (write(check, CheckSize) != CheckSize) {
        VEKLOG(VEKLogger::Error) << "cannot write the check value of" << fileName() << errorString();
        discard();
        return WriteFailed;
    }
    return Ok;
}

void VEKCryptoFile::makeBlock(char *block, int formatVersion, int cipherId, const char *nonce)
{
    qToLittleEndian<quint32>(Magic, block);
    qToLittleEndian<qint32>(formatVersion, block + 4);
    qToLittleEndian<qint32>(cipherId, block + 8);
    std::memcpy(block + 12, nonce, VEKCrypto::NonceSize);
}

int VEKCryptoFile::openForRead(QIODevice::OpenMode mode, int &cipherId, const VEKKey &key, int &formatVersion,
                               const QString &name)
{
    if (!VEKStoredFile::open(mode | QIODevice::Unbuffered))
        return CannotOpen;
    if (!name.isEmpty()) {
        char headerNonce[VEKCrypto::NonceSize];
        QDateTime time;
        QString storedName;
        const int result = VEKCrypto::readFileHeader(this, headerNonce, time, storedName, cipherId, key);
        if (result != 0) {
            VEKLOG(VEKLogger::Error) << "invalid file header in" << fileName() << "result" << result;
            close();
            return BadHeaderOrKey;
        }
    }
    char block[BlockSize];
    if (read(block, BlockSize) != BlockSize) {
        close();
        return ShortRead;
    }
    if (qFromLittleEndian<quint32>(block) != Magic) {
        close();
        return BadMagic;
    }
    formatVersion = qFromLittleEndian<qint32>(block + 4);
    cipherId = qFromLittleEndian<qint32>(block + 8);
    if (!VEKCipherProps::isValidId(cipherId)) {
        VEKLOG(VEKLogger::Error) << "unknown cipher" << cipherId << "in" << fileName();
        close();
        return BadCipher;
    }
    if (!setupCipher(cipherId, key)) {
        VEKLOG(VEKLogger::Error) << "cannot set up the cipher for" << fileName();
        close();
        return BadCipher;
    }
    std::memcpy(nonce, block + 12, sizeof(nonce));
    char check[CheckSize];
    if (read(check, CheckSize) != CheckSize) {
        close();
        return ShortRead;
    }
    if (qFromLittleEndian<quint32>(check) != Magic) {
        close();
        return BadHeaderOrKey;
    }
    return Ok;
}

// Each pass is a plain counter sequence with its own nonce mask, so a pass is one AES-CTR run
// and the passes XOR onto the data one after the other.
bool VEKCryptoFile::cryptPasses(VEKAesSchedule &schedule, const QByteArray &keyBytes, const char *nonce, int passes,
                                char *data, qint64 length, qint64 offset)
{
    const quint64 block = quint64(offset) / 16;
    const unsigned char *key = reinterpret_cast<const unsigned char *>(keyBytes.constData());
    for (int j = passes - 1; j >= 0; --j) {
        unsigned char iv[16];
        for (int k = 0; k < 8; ++k)
            iv[k] = quint8(nonce[k]) ^ (j > 0 ? key[16 * j + k] : 0);
        qToBigEndian<quint64>(block, iv + 8);
        if (!schedule.ctrXor(iv, offset % 16, reinterpret_cast<unsigned char *>(data), length))
            return false;
    }
    return true;
}

bool VEKCryptoFile::cryptBuffer(char *data, qint64 length, qint64 offset)
{
    return cryptPasses(schedule, keyBytes, nonce, passes, data, length, offset);
}

int VEKCryptoFile::cryptContainer(char *data, qint64 length, qint64 offset, const char *nonce, int cipherId,
                                  const VEKKey &key)
{
    const VEKCipherProps props(cipherId);
    QByteArray bytes = key.getKeyBytes(props.getBits());
    if (!props.isValid() || offset < 0 || bytes.size() != props.keyByteCount())
        return BadCipher;
    VEKAesSchedule local;
    const bool ok = local.setKey(reinterpret_cast<const unsigned char *>(bytes.constData()))
        && cryptPasses(local, bytes, nonce, props.passes(), data, length, offset);
    VEKKey::wipe(bytes);
    return ok ? 0 : 18;
}

qint64 VEKCryptoFile::readData(char *data, qint64 maxSize)
{
    if (!ready)
        return QFile::readData(data, maxSize);
    const qint64 position = pos();
    const qint64 count = QFile::readData(data, maxSize);
    if (count > 0 && !cryptBuffer(data, count, position)) {
        // Never hand out bytes that were not decrypted.
        std::memset(data, 0, size_t(count));
        setErrorString(QStringLiteral("decryption failed"));
        return -1;
    }
    return count;
}

qint64 VEKCryptoFile::writeData(const char *data, qint64 len)
{
    if (!ready)
        return QFile::writeData(data, len);
    if (len <= 0)
        return QFile::writeData(data, len);
    const qint64 position = pos();
    // Large writes go out in pieces of at most 1 MiB through one reused buffer.
    if (workBuffer.size() < len && workBuffer.size() < (1 << 20))
        workBuffer.resize(int(qMin<qint64>(len, 1 << 20)));
    qint64 done = 0;
    while (done < len) {
        const qint64 n = qMin<qint64>(len - done, workBuffer.size());
        std::memcpy(workBuffer.data(), data + done, size_t(n));
        if (!cryptBuffer(workBuffer.data(), n, position + done)) {
            setErrorString(QStringLiteral("encryption failed"));
            return done > 0 ? done : -1;
        }
        const qint64 written = QFile::writeData(workBuffer.constData(), n);
        if (written < 0)
            return done > 0 ? done : -1;
        done += written;
        if (written < n)
            break;
    }
    return done;
}

qint64 VEKCryptoFile::writeDataE(char *buffer, qint64 length, int lead)
{
    if (!ready || lead < 0 || lead > 15 || length < 0)
        return -1;
    const qint64 position = pos();
    if (position % 16 != lead) {
        VEKLOG(VEKLogger::Error) << "writeDataE: lead" << lead << "does not match position" << position;
        return -1;
    }
    if (!cryptBuffer(buffer, lead + length, position - lead))
        return -1;
    // The bytes are encrypted already: let them pass the device's write plain.
    ready = false;
    const qint64 written = write(buffer + lead, length);
    ready = true;
    // No date in this line: index writers run side by side, and Qt 5.15's calendar set-up on
    // the first date formatted is not safe from two threads at once.
    VEKLOG(VEKLogger::Debug) << "VEKCryptoFile::writeDataE:" << written << "bytes written";
    return written;
}
