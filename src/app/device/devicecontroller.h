#ifndef DEVICECONTROLLER_H
#define DEVICECONTROLLER_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "vekkey.h"
#include "veltarologinmanager.h"

class MainWindow;
class QWidget;
class VEKVault;

// The special read-only device: its vaults are found on the drive without a password and
// opened with the secret kept in the user's cloud account. The lock signs the account out and
// drops the vaults' keys; the window stays on the vault page.
class DeviceController : public QObject
{
    Q_OBJECT

public:
    explicit DeviceController(MainWindow *window);

    // Start-up on the device: the account's addresses and the drive's key metadata.
    void startUp(const VeltaroLoginManager::Addresses &addresses, const QStringList &arguments);
    // The vault page at once and read-only: nothing to add, no Lock until a vault is open.
    void showVaultPage();
    // Every vault folder on the program's drive, one or two levels down, joins the list
    // unloaded.
    void findLocalVaults();
    static bool isVaultFolder(const QString &folder);
    void lock();
    // A vault opened with the secret is loaded: Lock has something to do.
    static bool hasOpenVault();

    // Before a vault that is not loaded is opened: its key from the account's secret. False
    // when the command ends.
    bool unlockForOpening(VEKVault *vault);
    // Before the property dialog of a vault that is not loaded. False when no dialog opens.
    bool unlockForProperties(VEKVault *vault);

    // Runs the log-in dialog over parent: the account's secret (empty when none was read), or
    // nothing when the service is not reachable or the user cancelled.
    std::optional<QString> signInForSecret(QWidget *parent);

private:
    enum class Purpose { Opening, Properties };
    struct Unwrapped
    {
        VEKKey passwordKey;
        VEKKey vaultKey;
        int check;
        bool hasIndex;
    };
    bool unlockWithCloud(VEKVault *vault, Purpose purpose);
    std::optional<Unwrapped> unwrapWithSecret(const QString &folder, const QString &index, const QString &secret);
    void addVaultFromFolder(const QString &folder);
    bool askTryAgain();

    MainWindow *window;
};

#endif // DEVICECONTROLLER_H
