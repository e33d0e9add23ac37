#ifndef PROPERTIESCONTROLLER_H
#define PROPERTIESCONTROLLER_H

#include <QObject>

class MainWindow;
class VEKVault;
class VekVaultProperty;

// The property dialogs of vaults and folders, and the repair the window offers for a damaged
// vault or one without an index.
class PropertiesController : public QObject
{
    Q_OBJECT

public:
    explicit PropertiesController(MainWindow *window);

    // The properties command: the folder dialog for one selected folder, else the vault
    // dialog of the current container's vault.
    void showProperties();
    // A vault that cannot be loaded because its index.dat is missing: asks whether to repair
    // it and does. False when the user declined.
    bool offerRepair(VEKVault *vault);
    // A vault reported index files missing for too long: recover now (the repair), remove the
    // folders they held, or recover later (drop them from the tree).
    void vaultDamaged(VEKVault *vault);
    // Runs the repair of the vault under its progress window; false when it did not complete.
    bool repair(VEKVault *vault);

private:
    void prepare(VekVaultProperty &dialog);

    MainWindow *window;
    bool damageQuestionOpen = false;
};

#endif // PROPERTIESCONTROLLER_H
