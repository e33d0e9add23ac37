#include "vekpasswordchange.h"

#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekexception.h"
#include "vekfilesystementrylist.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "vekstoredfile.h"

namespace {

QString inFolder(const QString &folder, const char *name)
{
    return folder + QLatin1Char('/') + QLatin1String(name);
}

VEKPasswordChange::Outcome failure(VEKPasswordChange::Result result, const QString &file, int code = 0)
{
    VEKPasswordChange::Outcome outcome;
    outcome.result = result;
    outcome.file = file;
    outcome.code = code;
    return outcome;
}

// The vault key that a folder's key chain keeps under the empty name, unwrapped with the
// password key, and the check of it on the vault's index: 0 it opens the index, 4 it is
// another key, 1 to 3 the index cannot tell; -1 when the chain holds no such key.
int unwrapVaultKey(const VEKKeyChain &chain, const QString &folder, const VEKKey &passwordKey, VEKKey &vaultKey)
{
    if (chain.getKey(QString(), &vaultKey) != 0) {
        VEKLOG(VEKLogger::Error) << "unable to get key";
        return -1;
    }
    if (vaultKey.decryptKey(passwordKey) != 0)
        return -1;
    return VEKCrypto::checkFileKey(inFolder(folder, "index.dat"), vaultKey);
}

bool readBytes(const QString &path, QByteArray &bytes)
{
    VEKStoredFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool replaceBytes(const QString &path, const QByteArray &bytes)
{
    VEKStoredFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.discard();
        return false;
    }
    return file.commit() == VEKStoredFile::Ok;
}

} // namespace

VEKPasswordChange::Outcome VEKPasswordChange::changeDrivePassword(const QString &settingsFolder,
                                                                 const QString &vaultFolder,
                                                                 const QString &currentPassword,
                                                                 const QString &newPassword,
                                                                 const QByteArray &salt, int iterations)
{
    // Without the drive's key data no key can be derived that the unlock would derive too.
    if (salt.isEmpty() || iterations < 1 || iterations > VEKKey::MaxIterations)
        return failure(Unreadable, inFolder(settingsFolder, "vekkey.dat"));
    const VEKKey currentKey(currentPassword, iterations, salt, true);
    const VEKKey newKey(newPassword, iterations, salt, true);

    const QString listPath = inFolder(settingsFolder, "filesystem.dat");
    VEKFileSystemEntryList list;
    const int read = list.readFromFile(listPath, currentKey);
    if (read == VEKCryptoFile::BadHeaderOrKey)
        return failure(WrongPassword, listPath, read);
    if (read != 0)
        return failure(Unreadable, listPath, read);

    const QString chainPath = inFolder(vaultFolder, "keychain.dat");
    VEKKeyChain chain(chainPath);
    VEKKey vaultKey = VEKKey::fromMaterial(QByteArray());
    const int check = unwrapVaultKey(chain, vaultFolder, currentKey, vaultKey);
    const bool rewrap = check == 0;
    QByteArray oldChain;
    if (rewrap && !readBytes(chainPath, oldChain))
        return failure(Unreadable, chainPath);
    if (!rewrap)
        VEKLOG(VEKLogger::Warning) << "key chain" << chainPath << "does not open its vault with the current "
                                   << "password (" << check << "); it is left as it is";

    if (rewrap) {
        VEKKey wrapped = vaultKey;
        if (wrapped.encryptKey(newKey) != 0)
            return failure(KeyChainNotWritten, chainPath);
        chain.putKey(QString(), wrapped);
        const int written = chain.write();
        if (written != 0) {
            VEKLOG(VEKLogger::Error) << "unable to set key";
            return failure(KeyChainNotWritten, chainPath, written);
        }
    }
    if (list.writeToFile(listPath, newKey) != 0) {
        // The old vault list stands: the key chain must match it again.
        if (rewrap && !replaceBytes(chainPath, oldChain)) {
            VEKLOG(VEKLogger::Error) << "the old key chain" << chainPath << "cannot be put back";
            return failure(KeyChainNotRestored, listPath, VEKException::WriteError);
        }
        return failure(ListNotWritten, listPath, VEKException::WriteError);
    }

    Outcome outcome;
    outcome.result = Changed;
    outcome.newKey = newKey;
    outcome.keyChainRewrapped = rewrap;
    return outcome;
}

VEKPasswordChange::Outcome VEKPasswordChange::changeVaultPassword(const QString &vaultFolder,
                                                                 const QString &currentPassword,
                                                                 const QString &newPassword)
{
    // A folder without vekkey.dat still uses the older derivation: making one here would
    // lock its key chain away from the next unlock.
    const QString metaPath = inFolder(vaultFolder, "vekkey.dat");
    QByteArray salt;
    int iterations = VEKKey::DefaultIterations;
    if (!VEKKey::hasVEKKeyMetaData(vaultFolder) || !VEKKey::getVEKKeyMetaData(vaultFolder, salt, iterations)) {
        VEKLOG(VEKLogger::Error) << "unable to get key meta data";
        return failure(Unreadable, metaPath);
    }

    const QString chainPath = inFolder(vaultFolder, "keychain.dat");
    VEKKeyChain chain(chainPath);
    VEKKey vaultKey = VEKKey::fromMaterial(QByteArray());
    const int check = unwrapVaultKey(chain, vaultFolder, VEKKey(currentPassword, iterations, salt, true), vaultKey);
    if (check < 0)
        return failure(Unreadable, chainPath);
    if (check == VEKCryptoFile::BadHeaderOrKey)
        return failure(WrongPassword, chainPath, check);
    if (check != 0)
        return failure(Unreadable, inFolder(vaultFolder, "index.dat"), check);

    const VEKKey newKey(newPassword, iterations, salt, true);
    if (vaultKey.encryptKey(newKey) != 0)
        return failure(KeyChainNotWritten, chainPath);
    const int written = chain.setKey(QString(), vaultKey);
    if (written != 0) {
        VEKLOG(VEKLogger::Error) << "unable to set key";
        return failure(KeyChainNotWritten, chainPath, written);
    }

    Outcome outcome;
    outcome.result = Changed;
    outcome.newKey = newKey;
    outcome.keyChainRewrapped = true;
    return outcome;
}
