#include "confirmfiledeletedialog.h"
#include "ui_confirmfiledeletedialog.h"

#include "formsetup.h"
#include "veksettings.h"

namespace {

const QString DoNotAskKey = QStringLiteral("DoNotAsk");

} // namespace

ConfirmFileDeleteDialog::ConfirmFileDeleteDialog(QWidget *mainWindow)
    : VEKDialog(mainWindow)
    , ui(std::make_unique<Ui::ConfirmFileDeleteDialog>())
{
    ui->setupUi(this);
    propagateFormFont(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

ConfirmFileDeleteDialog::~ConfirmFileDeleteDialog() = default;

bool ConfirmFileDeleteDialog::isDoNotAskChecked() const
{
    return ui->chkDoNotAsk->isChecked();
}

void ConfirmFileDeleteDialog::saveDoNotAsk()
{
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(DoNotAskKey, true);
    settings->write();
}

void ConfirmFileDeleteDialog::on_btnYes_clicked()
{
    accept();
    close();
}

void ConfirmFileDeleteDialog::on_btnNo_clicked()
{
    reject();
}

bool ConfirmFileDeleteDialog::confirm(QWidget *mainWindow,
                                      const std::function<void(ConfirmFileDeleteDialog *)> &prepare)
{
    if (VEKSettings::getInstance()->value(DoNotAskKey, false).toBool())
        return true;

    ConfirmFileDeleteDialog dialog(mainWindow);
    dialog.setWindowTitle(QCoreApplication::translate("MainWindowClass", "%1 - Confirm file delete")
                              .arg(QCoreApplication::applicationName() + QChar(0x2122)));
    if (prepare)
        prepare(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.isDoNotAskChecked())
        dialog.saveDoNotAsk();
    return true;
}
