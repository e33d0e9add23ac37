#include "vekinputdialog.h"

#include "useractivity.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QPushButton>

VEKInputDialog::VEKInputDialog(QWidget *parent, const QString &title, const QString &label,
                               QInputDialog::InputMode mode)
    : QInputDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(title);
    setLabelText(label);
    setInputMode(mode);
}

void VEKInputDialog::On_UserAction()
{
    emit userAction();
}

bool VEKInputDialog::event(QEvent *event)
{
    if (isUserActivity(event))
        emit userAction();
    return QInputDialog::event(event);
}

void VEKInputDialog::childEvent(QChildEvent *event)
{
    if (event->type() == QEvent::ChildAdded && !okButton) {
        if (auto *box = findChild<QDialogButtonBox *>()) {
            okButton = box->button(QDialogButtonBox::Ok);
            if (okButton && inputMode() == QInputDialog::TextInput) {
                connect(this, &QInputDialog::textValueChanged, this, &VEKInputDialog::On_textChanged);
                On_textChanged(textValue());
            }
        }
    }
    QInputDialog::childEvent(event);
}

void VEKInputDialog::On_textChanged(const QString &text)
{
    if (okButton)
        okButton->setEnabled(!text.isEmpty());
}
