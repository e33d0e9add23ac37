#include "brlitecreatepassworddialog.h"
#include "ui_brlitecreatepassworddialog.h"

BrLiteCreatePasswordDialog::BrLiteCreatePasswordDialog(QWidget *parent)
    : PasswordDialog(parent)
    , ui(std::make_unique<Ui::BrLiteCreatePasswordDialog>())
{
    ui->setupUi(this);
    setupRules({ui->lnePassword, ui->lneRePassword, ui->passwordHint, ui->chk6Character,
                ui->chkUpperLower, ui->chkNumeric, ui->chkSpecialCharacter, ui->lblPasswordMatch,
                ui->lblHintSameAsPass, ui->buttonBox});
}

BrLiteCreatePasswordDialog::~BrLiteCreatePasswordDialog() = default;

QString BrLiteCreatePasswordDialog::getPassword() const
{
    return ui->lnePassword->text();
}

QString BrLiteCreatePasswordDialog::getPasswordHint() const
{
    return ui->passwordHint->text();
}

void BrLiteCreatePasswordDialog::retranslateForm()
{
    ui->retranslateUi(this);
}
