#ifndef CHANGEPASSWORDDIALOG_H
#define CHANGEPASSWORDDIALOG_H

#include "passworddialog.h"

#include <memory>

namespace Ui {
class ChangePasswordDialog;
}

// Collects what a change of the drive's password needs: the current password, the new one
// twice (checked live against the password rules) and an optional new hint. It checks
// nothing against the drive and re-keys nothing; the opener does both after OK.
class ChangePasswordDialog : public PasswordDialog
{
    Q_OBJECT

public:
    // withoutHint drops the hint row (the special device keeps no hint).
    ChangePasswordDialog(QWidget *parent, bool withoutHint);
    ~ChangePasswordDialog() override;

    QString getCurrentPassword() const;
    QString getNewPassword() const;
    QString getPasswordHint() const;
    // Stores the hint as "passwordhint" and writes the settings file. The hint is shown on
    // request at the login page, so it is kept as typed.
    void savePasswordHint();

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::ChangePasswordDialog> ui;
};

#endif // CHANGEPASSWORDDIALOG_H
