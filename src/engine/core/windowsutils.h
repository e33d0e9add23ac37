#ifndef WINDOWSUTILS_H
#define WINDOWSUTILS_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Desktop and system services outside Qt Core: opening a file in its program, the
// signature check of downloaded code, the system's word size, file attributes and times,
// and the vault folder's icon for the file managers of the other platform.
class WindowsUtils
{
public:
    // True when the installed opener handed the file to its program. The copy of a vault file
    // keeps its path out of the log (its names would reach the drive in the clear).
    static bool openFileInEditor(const QString &path, bool logPath = true);
    // 0 only for a file signed with our key (detached signature in path + ".sig"); 1 not
    // signed, 3 signed but not by us or changed since, 4 no such file, negative: failure.
    static int VerifyEmbeddedSignature(const QString &path);
    // The same against the given DER public key.
    static int VerifyEmbeddedSignature(const QString &path, const QByteArray &publicKey);
    static bool is64BitWindows();
};

// Replaces the file's attributes with the given ones unless all of them are already set.
void setFileAttribute_worker(const QString &path, unsigned attributes);

// Sets access and modification time from modified. The creation time cannot be set on
// Linux; the vault keeps it in its own records.
bool setFileTimes(const QString &path, const QDateTime &created, const QDateTime &modified);

// Gives the folder "vault.ico" and "desktop.ini" (existing ones stay) and starts the
// attribute runs on the global pool without waiting for them.
void setVaultFolderIcon(const QString &folder);

#endif // WINDOWSUTILS_H
