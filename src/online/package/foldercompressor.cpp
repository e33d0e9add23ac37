#include "foldercompressor.h"

#include "veklogger.h"

#include "uniquefd.h"

#include <QDir>
#include <QFileInfo>

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr qint64 ChunkSize = 256 * 1024;
// A path longer than any file system takes is a damaged or hostile package.
constexpr quint32 MaxPathBytes = 64 * 1024;
const QByteArray LinkMarker = QByteArrayLiteral("symlink");

} // namespace

FolderCompressor::FolderCompressor(QObject *parent)
    : QObject(parent)
{
}

bool FolderCompressor::isSafeRecordPath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool FolderCompressor::fail(const QString &reason)
{
    m_error = reason;
    VEKLOG(VEKLogger::Error) << reason;
    return false;
}

bool FolderCompressor::decompressFolder(const QString &source, const QString &destination)
{
    m_error.clear();
    m_full = false;
    m_writtenFiles.clear();
    m_writtenSet.clear();
    m_knownFolders.clear();
    m_madeFolders.clear();
    const QFileInfo sourceInfo(source);
    VEKLOG(VEKLogger::Debug) << "Unpacking" << source << "size" << sourceInfo.size();
    if (!sourceInfo.exists())
        return fail(tr("cannot find file %1").arg(source));

    // The destination is used as it is, never emptied or replaced: it may be a folder of the
    // user's. It must be a real folder, not a link to somewhere else.
    struct stat st;
    const QByteArray destinationBytes = QFile::encodeName(destination);
    if (::lstat(destinationBytes.constData(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            return fail(tr("cannot create destinationfolder %1: not a folder").arg(destination));
    } else {
        const QString parent = QFileInfo(destination).absolutePath();
        if (!QDir().mkpath(parent) || ::mkdir(destinationBytes.constData(), 0777) != 0)
            return fail(tr("cannot create destinationfolder %1").arg(destination));
        m_madeFolders << destination;
    }

    m_file.setFileName(source);
    if (!m_file.open(QIODevice::ReadOnly)) {
        const QString reason = tr("cannot open sourcefile %1").arg(m_file.errorString());
        undo();
        return fail(reason);
    }
    m_stream.setDevice(&m_file);
    m_stream.setVersion(QDataStream::Qt_5_9);
    m_stream.setByteOrder(QDataStream::BigEndian);

    const bool ok = unpackRecords(destination);
    m_stream.setDevice(nullptr);
    m_file.close();
    if (!ok) {
        VEKLOG(VEKLogger::Error) << "unpacking" << source << "failed; removing what was written";
        undo();
    }
    return ok;
}

bool FolderCompressor::readExactly(char *data, qint64 size)
{
    return m_stream.readRawData(data, int(size)) == size;
}

bool FolderCompressor::readCount(quint32 &count)
{
    char bytes[4];
    if (!readExactly(bytes, 4))
        return false;
    const auto *u = reinterpret_cast<const uchar *>(bytes);
    count = (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
    return true;
}

bool FolderCompressor::readPath(QString &path)
{
    quint32 size = 0;
    if (!readCount(size))
        return fail(tr("package ends inside a record"));
    if (size == 0xFFFFFFFFu || size % 2 != 0 || size > MaxPathBytes)
        return fail(tr("damaged record path"));
    QByteArray bytes(int(size), Qt::Uninitialized);
    if (!readExactly(bytes.data(), size))
        return fail(tr("package ends inside a record"));
    path.resize(int(size / 2));
    const auto *u = reinterpret_cast<const uchar *>(bytes.constData());
    for (int i = 0; i < path.size(); ++i)
        path[i] = QChar(ushort((u[2 * i] << 8) | u[2 * i + 1]));
    return true;
}

bool FolderCompressor::skip(quint32 size)
{
    QByteArray buffer(int(qMin<qint64>(size, ChunkSize)), Qt::Uninitialized);
    qint64 left = size;
    while (left > 0) {
        const qint64 piece = qMin<qint64>(left, buffer.size());
        if (!readExactly(buffer.data(), piece))
            return false;
        left -= piece;
    }
    return true;
}

bool FolderCompressor::unpackRecords(const QString &destination)
{
    while (!m_stream.atEnd()) {
        QString path;
        if (!readPath(path))
            return false;
        if (!isSafeRecordPath(path))
            return fail(tr("refused record path \"%1\"").arg(path));
        quint32 dataSize = 0;
        if (!readCount(dataSize) || dataSize == 0xFFFFFFFFu)
            return fail(tr("damaged record data of %1").arg(path));

        if (dataSize == quint32(LinkMarker.size())) {
            // Seven bytes can only be the link marker: no qCompress form is that short.
            QByteArray marker(LinkMarker.size(), Qt::Uninitialized);
            if (!readExactly(marker.data(), marker.size()))
                return fail(tr("package ends inside a record"));
            if (marker != LinkMarker)
                return fail(tr("damaged record data of %1").arg(path));
            quint32 targetSize = 0;
            if (!readCount(targetSize) || targetSize == 0xFFFFFFFFu || targetSize > MaxPathBytes
                || !skip(targetSize))
                return fail(tr("damaged link record %1").arg(path));
            // A link could point anywhere; the program runs nothing that needs one.
            VEKLOG(VEKLogger::Warning) << "link record not created:" << path;
            continue;
        }
        if (!makeFolders(destination, path) || !writeRecord(destination, path, dataSize))
            return false;
    }
    return true;
}

bool FolderCompressor::makeFolders(const QString &destination, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QString folder = destination;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        folder += QLatin1Char('/') + parts.at(i);
        if (m_knownFolders.contains(folder))
            continue;
        const QByteArray name = QFile::encodeName(folder);
        struct stat st;
        if (::lstat(name.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return fail(tr("refused record path \"%1\": %2 is not a folder").arg(path, folder));
            m_knownFolders.insert(folder);
            continue;
        }
        if (::mkdir(name.constData(), 0777) != 0)
            return fail(tr("cannot create folder %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
        m_madeFolders << folder;
        m_knownFolders.insert(folder);
    }
    return true;
}

bool FolderCompressor::writeRecord(const QString &destination, const QString &path, quint32 dataSize)
{
    const QString output = destination + QLatin1Char('/') + path;
    if (dataSize < 4)
        return fail(tr("damaged record data of %1").arg(path));
    quint32 declared = 0;
    if (!readCount(declared))
        return fail(tr("package ends inside a record"));
    if (declared > MaxFileSize)
        return fail(tr("record %1 declares %2 bytes").arg(path).arg(declared));

    // Only what this unpack wrote may be replaced: an existing file or link stays as it is.
    const QByteArray name = QFile::encodeName(output);
    const bool ours = m_writtenSet.contains(output);
    struct stat st;
    if (!ours && ::lstat(name.constData(), &st) == 0)
        return fail(tr("cannot open output file %1: it exists already").arg(output));
    UniqueFd fd(::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        return fail(tr("cannot open output file %1: %2").arg(output, QString::fromLocal8Bit(std::strerror(errno))));
    if (!ours) {
        m_writtenFiles << output;
        m_writtenSet.insert(output);
    }
    VEKLOG(VEKLogger::Debug) << "writing to" << path;

    const QString writeFailure = tr("writefailure during write to %1").arg(path);
    qint64 compressedLeft = qint64(dataSize) - 4;
    if (declared == 0 && compressedLeft == 0)
        return fd.close() || fail(writeFailure);

    z_stream z;
    std::memset(&z, 0, sizeof z);
    if (inflateInit(&z) != Z_OK)
        return fail(tr("inflate failed"));
    std::unique_ptr<z_stream, int (*)(z_stream *)> zGuard(&z, inflateEnd);
    if (m_in.isEmpty()) {
        m_in = QByteArray(int(ChunkSize), Qt::Uninitialized);
        m_out = QByteArray(int(ChunkSize), Qt::Uninitialized);
    }
    QByteArray &in = m_in;
    QByteArray &out = m_out;
    quint64 produced = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (z.avail_in == 0) {
            if (compressedLeft == 0)
                return fail(tr("record %1 is corrupt: its data ends early").arg(path));
            const qint64 piece = qMin<qint64>(compressedLeft, in.size());
            if (!readExactly(in.data(), piece))
                return fail(tr("package ends inside a record"));
            compressedLeft -= piece;
            z.next_in = reinterpret_cast<Bytef *>(in.data());
            z.avail_in = uInt(piece);
        }
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return fail(tr("record %1 is corrupt").arg(path));
        const quint64 got = quint64(out.size()) - z.avail_out;
        produced += got;
        if (produced > declared)
            return fail(tr("record %1 inflates beyond its declared size").arg(path));
        if (!UniqueFd::writeAll(fd.get(), out.constData(), size_t(got))) {
            m_full = errno == ENOSPC || errno == EDQUOT;
            return fail(writeFailure + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    if (produced != declared)
        return fail(tr("record %1 inflates to %2 bytes, not %3").arg(path).arg(produced).arg(declared));
    // Bytes after the zlib stream belong to the record; qUncompress ignores them as well.
    if (compressedLeft > 0 && !skip(quint32(compressedLeft)))
        return fail(tr("package ends inside a record"));
    if (!fd.close()) {
        m_full = errno == ENOSPC || errno == EDQUOT;
        return fail(writeFailure);
    }
    return true;
}

void FolderCompressor::undo()
{
    for (int i = m_writtenFiles.size() - 1; i >= 0; --i) {
        if (::unlink(QFile::encodeName(m_writtenFiles.at(i)).constData()) != 0)
            VEKLOG(VEKLogger::Warning) << "cannot remove" << m_writtenFiles.at(i);
    }
    // rmdir removes only empty folders and never follows a link.
    for (int i = m_madeFolders.size() - 1; i >= 0; --i) {
        if (::rmdir(QFile::encodeName(m_madeFolders.at(i)).constData()) != 0)
            VEKLOG(VEKLogger::Warning) << "cannot remove" << m_madeFolders.at(i);
    }
    m_writtenFiles.clear();
    m_writtenSet.clear();
    m_madeFolders.clear();
}
