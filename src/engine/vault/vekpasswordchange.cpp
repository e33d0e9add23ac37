#include "vekpasswordchange.h"

#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekexception.h"
#include "vekfilesystementrylist.h"
#include "vekkeychain.h"
#include "veklogger.h"
#include "vekkeyfilechange.h"
#include "vekstoredfile.h"

#include <QBuffer>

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

// The key chain's bytes as it would write them.
bool chainBytes(const VEKKeyChain &chain, QByteArray &bytes)
{
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && chain.writeTo(&buffer);
}

// An earlier change that was cut short is finished or undone before anything is read.
bool recovered(const QString &folder, QString &failedFile)
{
    return VEKKeyFileChange::recover(folder, &failedFile) != VEKKeyFileChange::Failed;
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

    QString pending;
    if (!recovered(settingsFolder, pending) || !recovered(vaultFolder, pending))
        return failure(Unreadable, pending);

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
    if (!rewrap)
        VEKLOG(VEKLogger::Warning) << "key chain" << chainPath << "does not open its vault with the current "
                                   << "password (" << check << "); it is left as it is";

    // The vault list and the key chain change together or not at all.
    VEKKeyFileChange change(settingsFolder);
    if (!change.stage(listPath, [&](const QString &path) { return list.writeToFile(path, newKey) == 0; }))
        return failure(ListNotWritten, listPath, VEKException::WriteError);
    if (rewrap) {
        VEKKey wrapped = vaultKey;
        QByteArray bytes;
        bool staged = wrapped.encryptKey(newKey) == 0;
        if (staged) {
            chain.putKey(QString(), wrapped);
            staged = chainBytes(chain, bytes) && change.stageBytes(chainPath, bytes);
        }
        VEKKey::wipe(bytes);
        if (!staged) {
            VEKLOG(VEKLogger::Error) << "unable to set key";
            return failure(KeyChainNotWritten, chainPath, VEKException::WriteError);
        }
    }
    switch (change.apply()) {
    case VEKKeyFileChange::Done:
        break;
    case VEKKeyFileChange::NotDone:
        return failure(change.failedFile() == chainPath ? KeyChainNotWritten : ListNotWritten, change.failedFile(),
                       VEKException::WriteError);
    case VEKKeyFileChange::UndoPending:
        return failure(RestorePending, change.failedFile(), VEKException::WriteError);
    }

    Outcome outcome;
    outcome.result = Changed;
    outcome.newKey = newKey;
    outcome.keyChainRewrapped = rewrap;
    return outcome;
}

VEKPasswordChange::Outcome VEKPasswordChange::upgradeDriveList(const QString &settingsFolder,
                                                              const QString &password, QByteArray &salt,
                                                              int &iterations)
{
    QString pending;
    if (!recovered(settingsFolder, pending))
        return failure(Unreadable, pending);
    const QString metaPath = inFolder(settingsFolder, "vekkey.dat");
    if (VEKKey::hasVEKKeyMetaData(settingsFolder))
        return failure(Unreadable, metaPath);

    const QString listPath = inFolder(settingsFolder, "filesystem.dat");
    VEKFileSystemEntryList list;
    const int read = list.readFromFile(listPath, VEKKey(password, 0, QByteArray(), false));
    if (read == VEKCryptoFile::BadHeaderOrKey)
        return failure(WrongPassword, listPath, read);
    if (read != 0)
        return failure(Unreadable, listPath, read);

    const QByteArray newSalt = VEKKey::generateSalt();
    const int newIterations = VEKKey::DefaultIterations;
    const VEKKey newKey(password, newIterations, newSalt, true);
    QByteArray meta;
    QBuffer buffer(&meta);
    // A list under a key whose salt is not stored would be lost: both go in place together.
    VEKKeyFileChange change(settingsFolder);
    if (!buffer.open(QIODevice::WriteOnly) || !VEKKey::writeVEKKeyMetaData(&buffer, 1, newSalt, newIterations)
        || !change.stage(listPath, [&](const QString &path) { return list.writeToFile(path, newKey) == 0; })
        || !change.stageBytes(metaPath, meta))
        return failure(ListNotWritten, change.failedFile(), VEKException::WriteError);
    switch (change.apply()) {
    case VEKKeyFileChange::Done:
        break;
    case VEKKeyFileChange::NotDone:
        return failure(ListNotWritten, change.failedFile(), VEKException::WriteError);
    case VEKKeyFileChange::UndoPending:
        return failure(RestorePending, change.failedFile(), VEKException::WriteError);
    }
    salt = newSalt;
    iterations = newIterations;
    Outcome outcome;
    outcome.result = Changed;
    outcome.newKey = newKey;
    return outcome;
}

VEKPasswordChange::Outcome VEKPasswordChange::changeVaultPassword(const QString &vaultFolder,
                                                                 const QString &currentPassword,
                                                                 const QString &newPassword)
{
    QString pending;
    if (!recovered(vaultFolder, pending))
        return failure(Unreadable, pending);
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
