#include "vekindexfile.h"

#include "vekcipherprops.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekkey.h"
#include "veklogger.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtEndian>

#include <openssl/rand.h>

#include <cstring>

namespace {
// zlib cannot expand data by more than about 1032 to 1; a larger claim is a damaged length.
const qint64 maxInflateRatio = 1032;
} // namespace

int VEKIndexFile::read(const QString &path, const QString &boundary, const QString &headerName, int &cipherId,
                       const VEKKey &key, int &formatVersion, QByteArray &body)
{
    VEKCryptoFile file(path, boundary);
    const int result = file.open(QIODevice::ReadOnly, cipherId, key, formatVersion, headerName);
    if (result != VEKCryptoFile::Ok)
        return result;
    const qint64 expected = file.size() - file.pos();
    body = file.readAll();
    if (body.size() != expected || file.error() != QFileDevice::NoError) {
        VEKLOG(VEKLogger::Error) << "cannot read index body:" << file.errorString();
        body.clear();
        return VEKCryptoFile::ShortRead;
    }
    return VEKCryptoFile::Ok;
}

bool VEKIndexFile::unpack(const QByteArray &body, bool compressed, QByteArray &payload)
{
    if (!compressed) {
        payload = body;
        return true;
    }
    // One byte array in stream form: a big-endian count, then the qCompress bytes.
    if (body.size() < 4)
        return false;
    const quint32 count = qFromBigEndian<quint32>(body.constData());
    if (count == 0xFFFFFFFFu || qint64(count) != body.size() - 4)
        return false;
    if (count == 0) {
        payload.clear();
        return true;
    }
    if (count < 4)
        return false;
    const QByteArray compressedBytes = QByteArray::fromRawData(body.constData() + 4, int(count));
    const quint32 plainSize = qFromBigEndian<quint32>(compressedBytes.constData());
    if (plainSize == 0) {
        payload.clear();
        return true;
    }
    if (qint64(plainSize) > (qint64(count) - 4) * maxInflateRatio + 64)
        return false;
    payload = qUncompress(compressedBytes);
    return payload.size() == int(plainSize);
}

int VEKIndexFile::write(const QString &path, const QString &boundary, const QString &headerName, int cipherId,
                        const VEKKey &key, int formatVersion, const QByteArray &payload, bool compressed)
{
    QByteArray image;
    int result = makeImage(headerName, cipherId, key, formatVersion, payload, compressed, image);
    if (result != 0)
        return result;
    VEKStoredFile file(path, boundary);
    result = writeTemporary(file, image, true);
    if (result == 0 && (file.replace() != VEKStoredFile::Ok
                        || !VEKStoredFile::syncFolder(QFileInfo(path).path(), boundary)))
        result = 14;
    return result;
}

int VEKIndexFile::makeImage(const QString &headerName, int cipherId, const VEKKey &key, int formatVersion,
                            const QByteArray &payload, bool compressed, QByteArray &image, const char *givenNonce)
{
    image.clear();
    if (!VEKCipherProps::isValidId(cipherId)) {
        VEKLOG(VEKLogger::Error) << "unknown cipher" << cipherId << "for an index";
        return VEKCryptoFile::BadCipher;
    }
    char nonce[VEKCrypto::NonceSize];
    if (givenNonce) {
        std::memcpy(nonce, givenNonce, sizeof(nonce));
    } else if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce), sizeof(nonce)) != 1) {
        VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
        return VEKCryptoFile::NoNonce;
    }
    const int headerSize = headerName.isEmpty() ? 0 : int(VEKCrypto::HeaderSize);
    // The encrypted part: the check value, then the body.
    const int sealed = headerSize + int(VEKCryptoFile::BlockSize);
    QByteArray packed;
    if (compressed)
        packed = qCompress(payload, 6);
    const QByteArray &body = compressed ? packed : payload;
    image.reserve(sealed + int(VEKCryptoFile::CheckSize) + 4 + body.size());
    if (headerSize > 0) {
        char header[VEKCrypto::HeaderSize];
        if (VEKCrypto::makeFileHeader(header, nonce, QDateTime(), headerName, cipherId, key) != 0) {
            VEKLOG(VEKLogger::Error) << "error during writeFileHeader";
            return VEKCryptoFile::BadHeaderOrKey;
        }
        image.append(header, headerSize);
    }
    char block[VEKCryptoFile::BlockSize + VEKCryptoFile::CheckSize];
    VEKCryptoFile::makeBlock(block, formatVersion, cipherId, nonce);
    qToLittleEndian<quint32>(VEKCryptoFile::Magic, block + VEKCryptoFile::BlockSize);
    image.append(block, int(sizeof(block)));
    if (compressed) {
        // One byte array in stream form: a big-endian count, then the bytes.
        char count[4];
        qToBigEndian<quint32>(quint32(body.size()), count);
        image.append(count, int(sizeof(count)));
    }
    image.append(body);
    char *check = image.data() + sealed;
    if (VEKCryptoFile::cryptContainer(check, image.size() - sealed, sealed, nonce, cipherId, key) != 0) {
        VEKLOG(VEKLogger::Error) << "could not encrypt an index";
        VEKKey::wipe(image);
        image.clear();
        return 14;
    }
    return 0;
}

int VEKIndexFile::writeTemporary(VEKStoredFile &file, const QByteArray &image, bool sync)
{
    if (!file.open(QIODevice::WriteOnly)) {
        VEKLOG(VEKLogger::Error) << "could not write index list:" << file.errorString();
        return VEKCryptoFile::CannotOpen;
    }
    if (file.write(image) != image.size()) {
        VEKLOG(VEKLogger::Error) << "could not write index list:" << file.errorString();
        file.discard();
        return 14;
    }
    return file.finish(sync) == VEKStoredFile::Ok ? 0 : 14;
}
