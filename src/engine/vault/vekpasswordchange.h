#ifndef VEKPASSWORDCHANGE_H
#define VEKPASSWORDCHANGE_H

#include "vekkey.h"

#include <QByteArray>
#include <QString>

// Moves a drive, or one vault folder, from one password to another. Only what the password
// protects is written again: the drive's vault list (filesystem.dat, encrypted with the
// password key) and the vault key wrapped in keychain.dat. The salt and iteration count
// (vekkey.dat) stay, so the new key is derived as the old one was; data files, indexes and
// other vaults' key chains are never touched.
//
// All or nothing: every check runs before the first write, and the vault list and the key
// chain are replaced together (VEKKeyFileChange), so after any failure or kill exactly one of
// the two passwords opens the drive: the result says which.
// Nothing here touches sessionKey, the hint or the settings; the caller does that after
// Changed. Safe to run on a worker thread.
class VEKPasswordChange
{
public:
    enum Result {
        Changed = 0,
        WrongPassword,       // the current password does not open the vault list (the vault); nothing written
        Unreadable,          // a file the change needs cannot be read; nothing written
        KeyChainNotWritten,  // the new key chain could not be written; nothing changed
        ListNotWritten,      // the new vault list could not be written; nothing changed
        RestorePending,      // a write failed and so did putting the old files back: the current
                             // password holds, and the next unlock puts the old files back
    };

    struct Outcome
    {
        Result result = Unreadable;
        // After Changed: the key of the new password.
        VEKKey newKey = VEKKey::fromMaterial(QByteArray());
        // The file the failure is about, and the engine's code for it.
        QString file;
        int code = 0;
        // Whether the vault key in keychain.dat was wrapped again. A drive change leaves an
        // entry alone that the current password does not open (it was wrapped with another
        // password): wrapping it again would only make garbage of it.
        bool keyChainRewrapped = false;
    };

    // The drive: the vault list in settingsFolder and the key chain of the drive's vault in
    // vaultFolder, with the drive's salt and iteration count. Wrong password: the vault list
    // does not open with the current key.
    static Outcome changeDrivePassword(const QString &settingsFolder, const QString &vaultFolder,
                                       const QString &currentPassword, const QString &newPassword,
                                       const QByteArray &salt, int iterations);

    // A drive whose vault list still uses the older derivation (its settings folder has no
    // vekkey.dat): the list is encrypted again with the PBKDF2 key of a new salt, and
    // vekkey.dat is made, together. After Changed, salt and iterations are the drive's new key
    // data. Wrong password: the older key does not open the vault list.
    static Outcome upgradeDriveList(const QString &settingsFolder, const QString &password, QByteArray &salt,
                                    int &iterations);

    // One vault folder on its own (the special device): its key chain only, with the salt and
    // iteration count of the folder's own vekkey.dat. Wrong password: the unwrapped key does
    // not open the vault's index.dat.
    static Outcome changeVaultPassword(const QString &vaultFolder, const QString &currentPassword,
                                       const QString &newPassword);
};

#endif // VEKPASSWORDCHANGE_H
