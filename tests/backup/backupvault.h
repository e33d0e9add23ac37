#ifndef BACKUPVAULT_H
#define BACKUPVAULT_H

#include "testfiles.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfolder.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "vekvault.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>

// Vaults for the backup and restore tests, made through the engine.

inline VEKKey seededKey(int seed)
{
    QByteArray material(VEKKey::KeySize, '\0');
    for (int i = 0; i < material.size(); ++i)
        material[i] = char(i * 37 + seed);
    return VEKKey::fromMaterial(material);
}

// Adds a file with that content to a container of a loaded vault.
inline VEKFile *addVaultFile(VEKItemContainer *container, const QString &name, const QByteArray &content)
{
    QTemporaryDir scratch;
    const QString local = scratch.filePath(name);
    if (!writeAll(local, content))
        return nullptr;
    VEKFile *file = container->addFile(local);
    file->setName(name);
    file->encrypt(local);
    return file;
}

// A vault folder with a file "a.txt", a folder "Docs" holding "b.txt", its version file and its
// key chain (the key wrapped with passwordKey).
inline bool makeVaultFolder(const QString &folder, const QString &name, const VEKKey &key, const VEKKey &passwordKey)
{
    QDir().mkpath(folder);
    VEKVault vault(nullptr, name, folder, 1, key);
    vault.setLoaded(true);
    VEKKey wrapped = key;
    wrapped.encryptKey(passwordKey);
    return addVaultFile(&vault, QStringLiteral("a.txt"), "first file")
           && addVaultFile(vault.addFolder(QStringLiteral("Docs")), QStringLiteral("b.txt"), "second file")
           && vault.save() == 0 && vault.saveVaultVersion() == 0
           && VEKKeyChain(vault.keychainFilePath()).setKey(QString(), wrapped) == 0;
}

// Every item of a loaded container as "path" -> plain content ("path/" for folders).
inline void collectItems(VEKItemContainer *container, const QString &prefix, QMap<QString, QByteArray> &out)
{
    container->ensureLoaded();
    QTemporaryDir scratch;
    for (VEKItem *item : container->getChildren()) {
        const QString path = prefix + item->getName();
        if (item->className() == VEKItem::FileClass) {
            const QString plain = scratch.filePath(QStringLiteral("plain"));
            static_cast<VEKFile *>(item)->decrypt(plain);
            out.insert(path, readAll(plain));
            QFile::remove(plain);
        } else if (auto *sub = qobject_cast<VEKItemContainer *>(item)) {
            out.insert(path + QLatin1Char('/'), QByteArray());
            collectItems(sub, path + QLatin1Char('/'), out);
        }
    }
}

// The vault's tree, read by a fresh vault object over the folder with the key.
inline QMap<QString, QByteArray> vaultItems(const QString &folder, const VEKKey &key, bool *loaded = nullptr)
{
    QMap<QString, QByteArray> items;
    VEKVault vault(nullptr, QStringLiteral("check"), folder, 1, key);
    const bool ok = vault.readVaultVersion() == 0 && vault.load() == 0;
    if (loaded)
        *loaded = ok;
    if (ok)
        collectItems(&vault, QString(), items);
    return items;
}

#endif // BACKUPVAULT_H
