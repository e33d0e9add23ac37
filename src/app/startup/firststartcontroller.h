#ifndef FIRSTSTARTCONTROLLER_H
#define FIRSTSTARTCONTROLLER_H

#include <QObject>

class MainWindow;
class VEKKey;

// The first start from a drive without settings: the welcome page and the licence, then the
// drive's vault, connected when one is there or made with a new password, and the first
// settings. Also the how-to page that follows every unlock until the user turns it off.
class FirstStartController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FirstStartController)

public:
    explicit FirstStartController(MainWindow *window);

    // False when the start stops (a page declined, an existing vault refused, a failed
    // set-up): what this run made on the drive is removed again.
    bool run(bool settingsFolderExisted);
    void showHowTo();

private:
    bool runSteps();
    bool showWelcomeDialog();
    bool showLicenceAgreement();
    // Connects the vault folder found on the drive; false when the user refused it or gave up
    // on its password.
    bool connectVault();
    // Asks for the vault's password until its key opens the vault's index; false when the user
    // gave up or the drive did not answer.
    bool checkVaultPassword(const QString &index, bool hasIndex, VEKKey &vaultKey, VEKKey &passwordKey);
    bool createPassword();
    // Creates the drive's vault with the password; false after a shown failure.
    bool registerStick(const QString &password);
    void writeFirstSettings();
    bool saveVaultListAndKeyFile();
    // A box with " Yes " (OK) and " No " (Cancel): the standard button pressed.
    int askYesNo(int icon, const QString &text);
    void refuseExistingVault();

    MainWindow *m_window;
    bool m_madeVaultFolder = false;
};

#endif // FIRSTSTARTCONTROLLER_H
