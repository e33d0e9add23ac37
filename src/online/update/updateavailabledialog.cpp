#include "updateavailabledialog.h"
#include "ui_updateavailabledialog.h"

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateAvailableDialog)
{
    ui->setupUi(this);
    setFixedSize(519, 319);
    ui->btnUpdate->setFocus();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

UpdateAvailableDialog::~UpdateAvailableDialog()
{
    delete ui;
}

void UpdateAvailableDialog::setReleaseNote(const QString &note)
{
    ui->txtReleaseNotes->setText(note);
}

void UpdateAvailableDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->txtReleaseNotes->clear();
    }
    QDialog::changeEvent(event);
}

void UpdateAvailableDialog::on_btnUpdate_clicked()
{
    // Accepted first: the download runs in the handlers of Update() with this dialog hidden.
    accept();
    emit Update();
}

void UpdateAvailableDialog::on_btnCancel_clicked()
{
    reject();
}
