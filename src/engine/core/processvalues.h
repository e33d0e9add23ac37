#ifndef PROCESSVALUES_H
#define PROCESSVALUES_H

#include <QByteArray>
#include <QMutex>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

class VEKKey;

// Values that live for the whole process and are shared by the main window, the engine,
// backup, restore and the online services. Written on the GUI thread; workers read them only
// while the GUI thread waits for them.

// Root of the USB drive the program runs from ("/media/anna/STICK/"), empty when the
// program lies on no attached USB drive.
extern QString mountPoint;
// Root of the program's drive, with a trailing "/": mountPoint on a USB drive, else the folder
// that holds the program file, whatever the working folder. "Lockora Settings" and "Lockora
// Vault" lie in it.
extern QString programDriveRoot;
// The language code in use ("de_DE"); empty while none was chosen.
extern QString currentLanguage;
// Root of the vault backups.
extern QString backupPath;
// Copies of the backup settings (0 application data folder, 1 Documents) and of the mount type.
extern int backupLocation;
extern int numberOfBackups;
extern bool retentionBackup;
extern int mountType;

// The drive's key derivation: salt and iteration count of vekkey.dat.
extern QByteArray keySalt;
extern int keyIterations;

// The folder for decrypted copies of opened vault files.
extern QString tempCopiesPath;

// The last update check's answer.
extern QString updateUrl;
extern QString updateReleaseNote;
extern QString updateVersion;

// The languages the language box offers: codes and their own names, in one order.
extern const QStringList languageCodes;
extern const QStringList languageNames;

// Serialises the bookkeeping of the drag-out data objects.
extern QRecursiveMutex dragOutMutex;
// Serialises the callbacks of the synchronisation progress dialog.
extern QMutex syncProgressMutex;

// 128 random bytes until the drive is unlocked or set up; from then on the key derived from
// the drive's password, which encrypts the vault list and wraps backup keys. Made on first
// use; the program entry touches it before anything else runs.
VEKKey &sessionKey();
// Whether sessionKey holds the drive password's key: an unlock or the drive's set-up marks it.
// Until then nothing that must be read again may be encrypted with it (the vault list).
bool sessionKeySet();
void markSessionKeySet(bool set = true);

// The cipher id (1 to 4) of the vault opened last; new files are encrypted with it.
extern int currentCipherType;

#endif // PROCESSVALUES_H
