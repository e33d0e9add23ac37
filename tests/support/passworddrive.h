#ifndef PASSWORDDRIVE_H
#define PASSWORDDRIVE_H

#include "rootvaults.h"
#include "testfiles.h"
#include "vekcrypto.h"
#include "vekfilesystem.h"
#include "vekkey.h"
#include "vekkeychain.h"
#include "vekvault.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>

// A drive whose password is set up as an unlock leaves it, made through the engine: the
// settings folder with vekkey.dat and the vault list encrypted with the password key; the
// drive's vault "Lockora Vault" with its key wrapped in its key chain, a copy of vekkey.dat,
// a folder "Docs" and a data file; a second vault "Other" beside it with its own vekkey.dat
// (salt of its own) and key chain. The vaults stay in the root. Few iterations keep it quick.
class PasswordDrive
{
public:
    static constexpr int Iterations = 1000;

    bool make(const QString &driveRoot, const QString &password)
    {
        m_root = driveRoot;
        m_salt = VEKKey::generateSalt();
        VEKVault *drive = addRootVault(m_root, QStringLiteral("Lockora Vault"));
        VEKVault *other = addRootVault(m_root, QStringLiteral("Other"));
        if (!drive || !other || !QDir().mkpath(settingsFolder()))
            return false;
        drive->addFolder(QStringLiteral("Docs"));
        if (drive->save() != 0)
            return false;
        m_vaultKey = drive->getKey();
        m_otherKey = other->getKey();
        const QByteArray otherSalt = VEKKey::generateSalt();
        VEKFileSystem *root = VEKFileSystem::getInstance();
        root->getVaultList().clear();
        return VEKKey::saveVEKKeyMetaData(settingsFolder(), 1, m_salt, Iterations)
            && VEKKey::saveVEKKeyMetaData(vaultFolder(), 1, m_salt, Iterations)
            && VEKKey::saveVEKKeyMetaData(otherFolder(), 1, otherSalt, Iterations)
            && wrapInto(vaultFolder(), m_vaultKey, key(password))
            && wrapInto(otherFolder(), m_otherKey, VEKKey(password, Iterations, otherSalt, true))
            && QDir().mkpath(vaultFolder() + QStringLiteral("/3f"))
            && writeAll(vaultFolder() + QStringLiteral("/3f/3f0c9a"), randomBytes(300))
            && root->addVaultItem(drive) == 0 && root->addVaultItem(other) == 0
            && root->saveToFile(listPath(), key(password)) == 0;
    }

    QString settingsFolder() const { return m_root + QStringLiteral("/Lockora Settings"); }
    QString vaultFolder() const { return m_root + QStringLiteral("/Lockora Vault"); }
    QString otherFolder() const { return m_root + QStringLiteral("/Other"); }
    QString listPath() const { return settingsFolder() + QStringLiteral("/filesystem.dat"); }
    QByteArray salt() const { return m_salt; }
    VEKKey vaultKey() const { return m_vaultKey; }
    VEKKey otherKey() const { return m_otherKey; }

    // The drive's password key, derived as the unlock derives it: from vekkey.dat.
    VEKKey key(const QString &password) const
    {
        QByteArray salt;
        int iterations = 0;
        VEKKey::getVEKKeyMetaData(settingsFolder(), salt, iterations);
        return VEKKey(password, iterations, salt, true);
    }

    // What the unlock checks: the vault list opens with the password's key.
    bool opens(const QString &password) const { return VEKCrypto::checkFileKey(listPath(), key(password)) == 0; }

    // The vault key in a folder's key chain, unwrapped with a password key of that folder's salt.
    static VEKKey unwrapped(const QString &folder, const VEKKey &passwordKey)
    {
        VEKKey stored = VEKKey::fromMaterial(QByteArray());
        VEKKeyChain(folder + QStringLiteral("/keychain.dat")).getKey(QString(), &stored);
        stored.decryptKey(passwordKey);
        return stored;
    }

    static bool wrapInto(const QString &folder, const VEKKey &vaultKey, const VEKKey &passwordKey)
    {
        VEKKey wrapped = vaultKey;
        VEKKeyChain chain(folder + QStringLiteral("/keychain.dat"));
        return wrapped.encryptKey(passwordKey) == 0 && chain.setKey(QString(), wrapped) == 0;
    }

    // Every file of the drive's settings and vault folders, by path below the drive; the
    // settings file and the lock belong to the window, not to the keys.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const QString &folder : {settingsFolder(), vaultFolder(), otherFolder()}) {
            QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!path.endsWith(QLatin1String("/config.dat")) && !path.endsWith(QLatin1String("/lock")))
                    files.insert(path.mid(m_root.size() + 1), readAll(path));
            }
        }
        return files;
    }

    // The names of the files that differ between two snapshots, sorted.
    static QStringList changed(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
    {
        QStringList names;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (after.value(it.key()) != it.value() || !after.contains(it.key()))
                names << it.key();
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            if (!before.contains(it.key()))
                names << it.key();
        names.sort();
        return names;
    }

private:
    QString m_root;
    QByteArray m_salt;
    VEKKey m_vaultKey = VEKKey::fromMaterial(QByteArray());
    VEKKey m_otherKey = VEKKey::fromMaterial(QByteArray());
};

#endif // PASSWORDDRIVE_H
