#include "mounttable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

// Mount points and sources escape blanks, tabs, line feeds and backslashes as \ooo.
QString decodeField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size() && isOctal(field.at(i + 1))
            && isOctal(field.at(i + 2)) && isOctal(field.at(i + 3))) {
            const int value = (field.at(i + 1) - '0') * 64 + (field.at(i + 2) - '0') * 8
                              + (field.at(i + 3) - '0');
            out.append(char(value & 0xff));
            i += 3;
            continue;
        }
        out.append(c);
    }
    return QFile::decodeName(out);
}

bool isOnOrBelow(const QString &path, const QString &mountPoint)
{
    if (mountPoint == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == mountPoint
           || (path.startsWith(mountPoint) && path.at(mountPoint.size()) == QLatin1Char('/'));
}

} // namespace

MountTable::MountTable(const QString &mountInfoPath)
{
    QFile file(mountInfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    m_entries = parse(text);
    m_valid = true;
}

QVector<MountEntry> MountTable::parse(const QByteArray &text)
{
    QVector<MountEntry> entries;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        // id, parent, major:minor, root, mount point, options, optional fields..., "-", type, source
        const int separator = fields.indexOf(QByteArray("-"), 6);
        if (separator < 0 || separator + 2 >= fields.size())
            continue;
        const QList<QByteArray> numbers = fields.at(2).split(':');
        if (numbers.size() != 2)
            continue;
        bool okMajor = false;
        bool okMinor = false;
        MountEntry entry;
        entry.major = numbers.at(0).toUInt(&okMajor);
        entry.minor = numbers.at(1).toUInt(&okMinor);
        if (!okMajor || !okMinor)
            continue;
        entry.root = decodeField(fields.at(3));
        entry.mountPoint = decodeField(fields.at(4));
        entry.fileSystemType = decodeField(fields.at(separator + 1));
        entry.source = decodeField(fields.at(separator + 2));
        if (!entry.mountPoint.startsWith(QLatin1Char('/')))
            continue;
        entries.append(entry);
    }
    return entries;
}

const MountEntry *MountTable::entryFor(const QString &absolutePath) const
{
    const MountEntry *best = nullptr;
    for (const MountEntry &entry : m_entries) {
        if (!isOnOrBelow(absolutePath, entry.mountPoint))
            continue;
        if (!best || entry.mountPoint.size() >= best->mountPoint.size())
            best = &entry;
    }
    return best;
}

bool MountTable::isNetworkFileSystem(const QString &type)
{
    static const char *const networkTypes[] = {
        "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "ceph", "glusterfs",
        "lustre", "davfs", "9p", "fuse.sshfs", "fuse.rclone", "fuse.glusterfs",
        "fuse.s3fs", "fuse.davfs2", "fuse.cephfs",
        // Shares the desktop mounts: GVFS (SMB, SFTP and the like) and smbnetfs.
        "fuse.gvfsd-fuse", "fuse.smbnetfs",
    };
    for (const char *networkType : networkTypes) {
        if (type == QLatin1String(networkType))
            return true;
    }
    return false;
}

QString MountTable::physicalPath(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    // Resolve the part that exists and put the rest back on.
    while (existing != QLatin1String("/") && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        rest.prepend(existing.mid(slash));
        existing = slash <= 0 ? QStringLiteral("/") : existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    const QString base = canonical.isEmpty() ? existing : canonical;
    return rest.isEmpty() ? base : QDir::cleanPath(base + rest);
}
