#include "vekindexfile.h"

#include "vekcryptofile.h"
#include "veklogger.h"

#include <QFileInfo>
#include <QtEndian>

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
    VEKCryptoFile file(path, boundary);
    int result = writeTemporary(file, headerName, cipherId, key, formatVersion, payload, compressed, true);
    if (result == 0 && (file.replace() != VEKStoredFile::Ok
                        || !VEKStoredFile::syncFolder(QFileInfo(path).path(), boundary)))
        result = 14;
    return result;
}

int VEKIndexFile::writeTemporary(VEKCryptoFile &file, const QString &headerName, int cipherId, const VEKKey &key,
                                 int formatVersion, const QByteArray &payload, bool compressed, bool sync)
{
    const int result = file.open(QIODevice::WriteOnly, cipherId, key, formatVersion, headerName);
    if (result != VEKCryptoFile::Ok) {
        VEKLOG(VEKLogger::Error) << "could not write index list" << result << file.errorString();
        return result;
    }

    // The body is encrypted in place in one buffer that starts at the cipher block holding
    // the current position.
    const int lead = int(file.pos() % 16);
    QByteArray buffer(lead, '\0');
    if (compressed) {
        const QByteArray packed = qCompress(payload, 6);
        buffer.resize(lead + 4);
        qToBigEndian<quint32>(quint32(packed.size()), buffer.data() + lead);
        buffer.append(packed);
    } else {
        buffer.append(payload);
    }
    const qint64 length = buffer.size() - lead;
    const qint64 written = file.writeDataE(buffer.data(), length, lead);
    if (written != length) {
        VEKLOG(VEKLogger::Error) << "could not write index list: wrote" << written << "of" << length
                                 << file.errorString();
        file.discard();
        return 14;
    }
    return file.finish(sync) == VEKStoredFile::Ok ? 0 : 14;
}
