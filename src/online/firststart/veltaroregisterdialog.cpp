#include "veltaroregisterdialog.h"
#include "ui_veltaroregisterdialog.h"

#include "iconprovider.h"
#include "uiresources.h"

VeltaroRegisterDialog::VeltaroRegisterDialog(const QString &, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::VeltaroRegisterDialog)
{
    ensureUiResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->label_6->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/folder_lock_32.png")));
}

VeltaroRegisterDialog::~VeltaroRegisterDialog()
{
    delete ui;
}

void VeltaroRegisterDialog::on_btnNext_clicked()
{
    accept();
}
