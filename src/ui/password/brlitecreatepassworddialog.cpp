#include "brlitecreatepassworddialog.h"
#include "ui_brlitecreatepassworddialog.h"

BrLiteCreatePasswordDialog::BrLiteCreatePasswordDialog(QWidget *parent)
    : PasswordDialog(parent)
    , ui(std::make_unique<Ui::BrLiteCreatePasswordDialog>())
{
    ui->setupUi(this);
    setupRules(widgetsOf(*ui));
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
