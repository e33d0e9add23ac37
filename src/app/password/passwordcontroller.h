#ifndef PASSWORDCONTROLLER_H
#define PASSWORDCONTROLLER_H

#include "vekpasswordchange.h"

#include <QFutureWatcher>
#include <QObject>

class MainWindow;

// Change Password, the password hint of the login page and the reminder when the password has
// reached its age.
class PasswordController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PasswordController)

public:
    explicit PasswordController(MainWindow *window);

    void changePassword();
    void showHint();
    // Run by the unlock after each success: asks once, when the reminder period has passed
    // since the last password change, whether the user wants to change it now.
    void checkAge();
    // The reminder: asks whether to change the password now.
    void passwordExpired();

private:
    // The special device changes the password of the vault selected in the vault view: its
    // folder, or empty (the user was told) when no vault is selected.
    QString selectedVaultFolder();
    // The outcome of one try: false to ask for the passwords again.
    bool finishChange(const VEKPasswordChange::Outcome &outcome, const QString &hint);
    // The new key is in place: the session key, the hint and the date of the change follow.
    void passwordChanged(const VEKKey &newKey, const QString &hint);

    MainWindow *m_window;
    // A change that outlived its wait: the window stays disabled until it has ended.
    QFutureWatcher<VEKPasswordChange::Outcome> *m_lateChange = nullptr;
};

#endif // PASSWORDCONTROLLER_H
