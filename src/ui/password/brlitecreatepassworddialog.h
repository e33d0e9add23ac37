#ifndef BRLITECREATEPASSWORDDIALOG_H
#define BRLITECREATEPASSWORDDIALOG_H

#include "passworddialog.h"

#include <memory>

namespace Ui {
class BrLiteCreatePasswordDialog;
}

// Asks for the drive's password when its vault is set up at the first start: the password
// twice and an optional hint, checked live against the password rules. Stores nothing; the
// opener takes the password and the hint after OK.
class BrLiteCreatePasswordDialog : public PasswordDialog
{
    Q_OBJECT

public:
    explicit BrLiteCreatePasswordDialog(QWidget *parent = nullptr);
    ~BrLiteCreatePasswordDialog() override;

    QString getPassword() const;
    QString getPasswordHint() const;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::BrLiteCreatePasswordDialog> ui;
};

#endif // BRLITECREATEPASSWORDDIALOG_H
