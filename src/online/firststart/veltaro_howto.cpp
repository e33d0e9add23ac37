#include "veltaro_howto.h"
#include "ui_veltaro_howto.h"

#include "iconprovider.h"
#include "uiresources.h"

veltaro_howto::veltaro_howto(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::veltaro_howto)
{
    ensureUiResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->label->setFixedSize(190, 42);
    ui->label->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/br_logo_veltaro.png")));
    ui->label_6->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/folder_lock_32.png")));
}

veltaro_howto::~veltaro_howto()
{
    delete ui;
}

bool veltaro_howto::isDoNotShowChecked() const
{
    return ui->checkBox->isChecked();
}

void veltaro_howto::setDoNotShowChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

void veltaro_howto::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void veltaro_howto::on_btnNext_clicked()
{
    accept();
}
