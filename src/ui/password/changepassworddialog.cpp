#include "changepassworddialog.h"
#include "ui_changepassworddialog.h"

#include "veksettings.h"

#include <QLayout>

ChangePasswordDialog::ChangePasswordDialog(QWidget *parent, bool withoutHint)
    : PasswordDialog(parent)
    , ui(std::make_unique<Ui::ChangePasswordDialog>())
{
    ui->setupUi(this);
    setupRules(widgetsOf(*ui));
    reportTypingIn(ui->lneCurPwd);

    if (withoutHint) {
        // Lay the form out first: the field's height is its place in the layout, not the
        // default size of a widget never shown.
        layout()->activate();
        const int shorter = height() - ui->passwordHint->height();
        ui->lblPasswordHint->hide();
        ui->lblInfoOptional->hide();
        ui->passwordHint->hide();
        setMinimumHeight(shorter);
        setMaximumHeight(shorter);
    } else {
        // OK keeps the hint the user has unless they change it here.
        ui->passwordHint->setText(VEKSettings::getInstance()->value(QStringLiteral("passwordhint")).toString());
    }
}

ChangePasswordDialog::~ChangePasswordDialog() = default;

QString ChangePasswordDialog::getCurrentPassword() const
{
    return ui->lneCurPwd->text();
}

QString ChangePasswordDialog::getNewPassword() const
{
    return ui->lnePassword->text();
}

QString ChangePasswordDialog::getPasswordHint() const
{
    return ui->passwordHint->text();
}

void ChangePasswordDialog::savePasswordHint()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("passwordhint"), getPasswordHint());
    settings->write();
}

void ChangePasswordDialog::retranslateForm()
{
    ui->retranslateUi(this);
}
