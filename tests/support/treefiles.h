#ifndef TREEFILES_H
#define TREEFILES_H

#include "testfiles.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekitemtrylocker.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>

// Local folder trees as maps from relative paths ("b/c.txt") to contents; a folder with
// nothing in it is listed as "name/" with no content.

inline bool writeTree(const QString &folder, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        if (it.key().endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeAll(path, it.value()))
            return false;
    }
    return true;
}

inline QMap<QString, QByteArray> readTree(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (QDir(path).isEmpty())
                tree.insert(relative + QLatin1Char('/'), QByteArray());
        } else {
            tree.insert(relative, readAll(path));
        }
    }
    return tree;
}

// The plain content of the vault file at that path from the root, decrypted by the engine; a
// null array when there is no such file or it cannot be decrypted.
inline QByteArray vaultFileContent(const QString &itemPath)
{
    QTemporaryDir scratch;
    auto *file = qobject_cast<VEKFile *>(VEKFileSystem::getInstance()->findContainer(itemPath));
    if (!file)
        return QByteArray();
    try {
        VEKItemTryLocker lock(file, false, VEKItem::LockTimeout);
        file->decrypt(scratch.path() + QStringLiteral("/plain"));
    } catch (const std::exception &) {
        return QByteArray();
    }
    return readAll(scratch.path() + QStringLiteral("/plain"));
}

#endif // TREEFILES_H
