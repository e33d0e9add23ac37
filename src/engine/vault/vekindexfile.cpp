#include "vekindexfile.h"

#include "vekcryptofile.h"
#include "veklogger.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// zlib cannot expand data by more than about 1032 to 1; a larger claim is a damaged length.
const qint64 maxInflateRatio = 1032;
} // namespace

int VEKIndexFile::read(const QString &path, const QString &headerName, int &cipherId, const VEKKey &key,
                       int &formatVersion, QByteArray &body)
{
    VEKCryptoFile file(path);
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

int VEKIndexFile::write(const QString &path, const QString &temporaryPath, const QString &headerName, int cipherId,
                        const VEKKey &key, int formatVersion, const QByteArray &payload, bool compressed)
{
    int result = writeTemporary(temporaryPath, headerName, cipherId, key, formatVersion, payload, compressed, true);
    if (result == 0)
        result = commit(temporaryPath, path);
    if (result == 0 && !syncFolder(QFileInfo(path).absolutePath()))
        result = 14;
    return result;
}

int VEKIndexFile::writeTemporary(const QString &temporaryPath, const QString &headerName, int cipherId,
                                 const VEKKey &key, int formatVersion, const QByteArray &payload, bool compressed,
                                 bool flush)
{
    VEKCryptoFile file(temporaryPath);
    const int result = file.open(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, key, formatVersion,
                                 headerName);
    if (result != VEKCryptoFile::Ok) {
        VEKLOG(VEKLogger::Error) << "could not write index list" << result << file.errorString();
        QFile::remove(temporaryPath);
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
    bool ok = written == length;
    if (!ok)
        VEKLOG(VEKLogger::Error) << "could not write index list: wrote" << written << "of" << length
                                 << file.errorString();
    if (ok && flush && ::fdatasync(file.handle()) != 0) {
        VEKLOG(VEKLogger::Error) << "cannot flush" << temporaryPath << "to disk:" << std::strerror(errno);
        ok = false;
    }
    file.close();
    if (!ok || file.error() != QFileDevice::NoError) {
        QFile::remove(temporaryPath);
        return 14;
    }
    return 0;
}

int VEKIndexFile::commit(const QString &temporaryPath, const QString &path)
{
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0) {
        VEKLOG(VEKLogger::Error) << "rename" << temporaryPath << "to" << path << "failed:" << std::strerror(errno);
        QFile::remove(temporaryPath);
        return 14;
    }
    return 0;
}

bool VEKIndexFile::syncFileSystem(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::syncfs(fd) != 0) {
        VEKLOG(VEKLogger::Error) << "cannot flush the file system of" << path << "to disk:" << std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

bool VEKIndexFile::syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Some file systems cannot flush a folder by itself; their renames are as safe as they get.
    if (fd < 0 || (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)) {
        VEKLOG(VEKLogger::Error) << "cannot flush the folder" << folder << "to disk:" << std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}
