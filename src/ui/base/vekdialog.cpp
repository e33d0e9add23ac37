#include "vekdialog.h"

#include "useractivity.h"

VEKDialog::VEKDialog(QWidget *parent)
    : QDialog(parent)
{
}

void VEKDialog::On_UserAction()
{
    emit userAction();
}

bool VEKDialog::event(QEvent *event)
{
    if (isUserActivity(event))
        emit userAction();
    return QDialog::event(event);
}
