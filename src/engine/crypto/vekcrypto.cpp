#include "vekcrypto.h"

#include "vekaesschedule.h"
#include "vekcipherprops.h"
#include "vekcryptofile.h"
#include "vekexception.h"
#include "vekkey.h"
#include "veklogger.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstring>

namespace {

// Blocks per round of the two-AES cipher: its two buffers take 20 KiB of stack.
constexpr int roundBlocks = 512;

void makeCounter(unsigned char *out, const char *nonce, quint64 block)
{
    std::memcpy(out, nonce, 8);
    qToBigEndian<quint64>(block, out + 8);
}

void xorBytes(unsigned char *data, const unsigned char *stream, qint64 length)
{
    qint64 i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 a;
        quint64 b;
        std::memcpy(&a, data + i, 8);
        std::memcpy(&b, stream + i, 8);
        a ^= b;
        std::memcpy(data + i, &a, 8);
    }
    for (; i < length; ++i)
        data[i] ^= stream[i];
}

// Circular distance of two addresses modulo 4 KiB.
quintptr pageDistance(const void *a, const void *b)
{
    const quintptr d = (quintptr(a) - quintptr(b)) % 4096;
    return qMin(d, 4096 - d);
}

// Loads and stores whose addresses differ by about a multiple of 4 KiB falsely wait on each
// other and halve the speed, so the keystream buffer is placed in the pool away from both the
// data and the counters.
unsigned char *keystreamBuffer(unsigned char *pool, const unsigned char *data, const void *counters)
{
    unsigned char *best = pool;
    quintptr bestDistance = 0;
    for (int shift = 0; shift < 4096; shift += 256) {
        unsigned char *candidate = pool + shift;
        const quintptr d = qMin(pageDistance(candidate, data), pageDistance(candidate, counters));
        if (d > bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

// Keystream block B = E(C(B)) ^ E(C(B) ^ mask), with all 16 counter bytes masked. The masked
// counters are no counter sequence: each round builds them in a buffer and encrypts them with
// ECB, many blocks per call. The first term is a plain counter run that continues from round
// to round; it is XORed onto that buffer while it is hot, and the buffer onto the data.
bool twoAesXor(VEKAesSchedule &schedule, unsigned char *data, qint64 length, qint64 offset, const char *nonce,
               const unsigned char *mask)
{
    alignas(64) quint64 counters[2 * roundBlocks];
    alignas(64) unsigned char pool[16 * roundBlocks + 4096];
    quint64 n;
    quint64 m0;
    quint64 m1;
    std::memcpy(&n, nonce, 8);
    std::memcpy(&m0, mask, 8);
    std::memcpy(&m1, mask + 8, 8);
    // The nonce half of the masked counters is the same for every block.
    for (int i = 0; i < roundBlocks; ++i)
        counters[2 * i] = n ^ m0;

    unsigned char iv[16];
    makeCounter(iv, nonce, quint64(offset) / 16);
    if (!schedule.ctrBegin(iv, offset % 16))
        return false;
    bool ok = true;
    while (length > 0) {
        const quint64 block = quint64(offset) / 16;
        const int lead = int(offset % 16);
        const qint64 blocks = qMin<qint64>(roundBlocks, (lead + length + 15) / 16);
        const qint64 take = qMin<qint64>(length, blocks * 16 - lead);
        for (qint64 i = 0; i < blocks; ++i)
            counters[2 * i + 1] = qToBigEndian<quint64>(block + quint64(i)) ^ m1;
        unsigned char *e = keystreamBuffer(pool, data - lead, counters);
        if (!schedule.ecbEncrypt(reinterpret_cast<const unsigned char *>(counters), e, blocks)
            || !schedule.ctrContinue(e + lead, take)) {
            ok = false;
            break;
        }
        xorBytes(data, e + lead, take);
        data += take;
        offset += take;
        length -= take;
    }
    OPENSSL_cleanse(pool, sizeof(pool));
    return ok;
}

} // namespace

int VEKCrypto::cryptAt(char *buffer, int length, qint64 offset, const char *nonce, int cipherId, const VEKKey &key)
{
    return cryptAt(buffer, qint64(length), offset, nonce, cipherId, key);
}

int VEKCrypto::cryptAt(char *buffer, qint64 length, qint64 offset, const char *nonce, int cipherId,
                       const VEKKey &key)
{
    if (cipherId == 0)
        return 0;
    const VEKCipherProps props(cipherId);
    const int passes = props.passes();
    if (!props.isValid() || offset < 0 || key.material.size() < 16 * passes)
        return VEKException::EncryptionError;
    if (length <= 0)
        return 0;

    // Another thread holding this key's schedule gets a private one instead of sharing it.
    VEKAesSchedule *schedule = key.acquireSchedule();
    VEKAesSchedule local;
    VEKAesSchedule *use = schedule;
    if (!use) {
        if (!local.setKey(reinterpret_cast<const unsigned char *>(key.material.constData())))
            return VEKException::EncryptionError;
        use = &local;
    }

    unsigned char *data = reinterpret_cast<unsigned char *>(buffer);
    bool ok;
    if (passes == 1) {
        // Plain AES-CTR; the 128-bit counter increment equals the 64-bit one for every
        // offset a qint64 can hold.
        unsigned char iv[16];
        makeCounter(iv, nonce, quint64(offset) / 16);
        ok = use->ctrXor(iv, offset % 16, data, length);
    } else {
        const unsigned char *mask =
            reinterpret_cast<const unsigned char *>(key.material.constData()) + 16 * (passes - 1);
        ok = twoAesXor(*use, data, length, offset, nonce, mask);
    }
    if (schedule)
        key.releaseSchedule(schedule);
    return ok ? 0 : int(VEKException::EncryptionError);
}

int VEKCrypto::decryptAt(char *buffer, int length, qint64 offset, const char *nonce, int cipherId, const VEKKey &key)
{
    return cryptAt(buffer, qint64(length), offset, nonce, cipherId, key);
}

int VEKCrypto::decryptAt(char *buffer, qint64 length, qint64 offset, const char *nonce, int cipherId,
                         const VEKKey &key)
{
    return cryptAt(buffer, length, offset, nonce, cipherId, key);
}

QByteArray VEKCrypto::headerName(const QString &name)
{
    QString text = name;
    if (text.size() > MaxNameChars) {
        int take = MaxNameChars - 1;
        if (text.at(take - 1).isHighSurrogate())
            --take;
        text = QLatin1Char('.') + text.left(take);
    }
    QByteArray utf8 = text.toUtf8();
    // Names outside ASCII can exceed the header's room; drop whole characters from the end.
    while (utf8.size() > MaxNameBytes) {
        int cut = 1;
        if (text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate())
            cut = 2;
        text.chop(cut);
        utf8 = text.toUtf8();
    }
    return utf8;
}

int VEKCrypto::makeFileHeader(char *header, const char *nonce, const QDateTime &time, const QString &name,
                              int cipherId, const VEKKey &key)
{
    if (!VEKCipherProps::isValidId(cipherId)) {
        VEKLOG(VEKLogger::Error) << "unknown cipher" << cipherId << "during writeFileHeader";
        return VEKException::EncryptionError;
    }
    const QByteArray nameBytes = headerName(name);
    std::memset(header, 0, HeaderSize);
    std::memcpy(header, nonce, NonceSize);
    header[8] = 1;
    header[9] = char(cipherId & 0xff);

    quint32 seconds = 0xFFFFFFFFu;
    if (time.isValid()) {
        const qint64 s = time.toSecsSinceEpoch();
        if (s >= 0 && s <= qint64(0xFFFFFFFFu))
            seconds = quint32(s);
    }
    qToLittleEndian<quint32>(seconds, header + 10);
    qToLittleEndian<quint16>(quint16(nameBytes.size()), header + 14);
    std::memcpy(header + 16, nameBytes.constData(), size_t(nameBytes.size()));
    if (cryptAt(header + 10, 4, 10, nonce, cipherId, key) != 0
        || cryptAt(header + 16, nameBytes.size(), 16, nonce, cipherId, key) != 0)
        return VEKException::EncryptionError;
    return 0;
}

int VEKCrypto::writeFileHeader(QIODevice *device, const char *nonce, const QDateTime &time, const QString &name,
                               int cipherId, const VEKKey &key)
{
    char header[HeaderSize];
    const int made = makeFileHeader(header, nonce, time, name, cipherId, key);
    if (made != 0)
        return made;
    if (!device->seek(0) || device->write(header, HeaderSize) != HeaderSize)
        return VEKException::WriteError;
    return 0;
}

namespace {

void decodeTimeAndName(char *header, const char *nonce, int cipherId, const VEKKey &key, QDateTime &time,
                       QString &name, int nameLength)
{
    VEKCrypto::cryptAt(header + 10, 4, 10, nonce, cipherId, key);
    time = QDateTime::fromSecsSinceEpoch(qint64(qFromLittleEndian<quint32>(header + 10)));
    VEKCrypto::cryptAt(header + 16, nameLength, 16, nonce, cipherId, key);
    name = QString::fromUtf8(header + 16, int(qstrnlen(header + 16, uint(nameLength))));
}

} // namespace

int VEKCrypto::checkFileHeader(const char *header, qint64 length, char *nonce, int expectedCipherId)
{
    if (length < HeaderSize) {
        VEKLOG(VEKLogger::Error) << "invalid file during readFileHeader";
        return 1;
    }
    std::memcpy(nonce, header, NonceSize);
    if (header[8] != 1) {
        VEKLOG(VEKLogger::Error) << "unknown version field during readFileHeader" << int(quint8(header[8]));
        return 3;
    }
    if (!VEKCipherProps::isValidId(expectedCipherId) || quint8(header[9]) != quint8(expectedCipherId & 0xff)) {
        VEKLOG(VEKLogger::Error) << "invalid cipher during readFileHeader" << int(quint8(header[9]));
        return 2;
    }
    if (qFromLittleEndian<quint16>(header + 14) > MaxNameBytes) {
        VEKLOG(VEKLogger::Error) << "wrong name length detected";
        return 4;
    }
    return 0;
}

int VEKCrypto::readFileHeader(QIODevice *device, char *nonce, QDateTime &time, QString &name, int expectedCipherId,
                              const VEKKey &key)
{
    char header[HeaderSize];
    if (device->size() < HeaderSize || !device->seek(0) || device->read(header, HeaderSize) != HeaderSize) {
        VEKLOG(VEKLogger::Error) << "invalid file during readFileHeader";
        return 1;
    }
    const int checked = checkFileHeader(header, HeaderSize, nonce, expectedCipherId);
    if (checked != 0)
        return checked;
    decodeTimeAndName(header, nonce, expectedCipherId, key, time, name, qFromLittleEndian<quint16>(header + 14));
    return 0;
}

int VEKCrypto::readFileHeader(const QString &path, QDateTime &time, QString &name, int &cipherId, const VEKKey &key,
                              int *nameBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "error during readFileHeader" << file.errorString();
        return 3;
    }
    char header[HeaderSize];
    if (file.size() < HeaderSize || file.read(header, HeaderSize) != HeaderSize) {
        VEKLOG(VEKLogger::Error) << "invalid file during readFileHeader" << file.size();
        return 1;
    }
    if (header[8] != 1) {
        VEKLOG(VEKLogger::Error) << "unknown version field during readFileHeader" << int(quint8(header[8]));
        return 2;
    }
    cipherId = quint8(header[9]);
    VEKLOG(VEKLogger::Debug) << "cipher" << cipherId;
    if (!VEKCipherProps::isValidId(cipherId)) {
        VEKLOG(VEKLogger::Error) << "invalid cipher during readFileHeader" << cipherId;
        return 5;
    }
    const int nameLength = qFromLittleEndian<quint16>(header + 14);
    if (nameLength > MaxNameBytes) {
        VEKLOG(VEKLogger::Error) << "wrong name length detected";
        return 4;
    }
    char nonce[NonceSize];
    std::memcpy(nonce, header, NonceSize);
    decodeTimeAndName(header, nonce, cipherId, key, time, name, nameLength);
    if (nameBytes)
        *nameBytes = nameLength;
    return 0;
}

int VEKCrypto::readIV(QIODevice *device, char *iv)
{
    std::memset(iv, 0, 16);
    if (device->seek(0))
        device->read(iv, NonceSize);
    device->seek(HeaderSize);
    return 0;
}

int VEKCrypto::generateIV(QByteArray &iv)
{
    unsigned char bytes[16] = {};
    if (RAND_bytes(bytes, 8) != 1) {
        VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
        return 1;
    }
    iv = QByteArray(reinterpret_cast<const char *>(bytes), 16);
    return 0;
}

int VEKCrypto::checkFileKey(const QString &path, const VEKKey &key)
{
    VEKCryptoFile file(path);
    int cipherId = 0;
    int version = 0;
    const int result = file.open(QIODevice::ReadOnly, cipherId, key, version, QString());
    file.close();
    return result;
}
