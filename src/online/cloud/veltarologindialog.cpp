#include "veltarologindialog.h"
#include "ui_veltarologindialog.h"

#include "cloudlinks.h"
#include "linkopener.h"
#include "vekclocktimer.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veltarologinmanager.h"

#include <QPushButton>

VeltaroLoginDialog::VeltaroLoginDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::VeltaroLoginDialog)
    , lockTimer(new VEKClockTimer(this))
{
    ui->setupUi(this);
    ui->lblPass_2->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                               .arg(QString::fromUtf8(CloudLinks::resetPasswordUrl).toHtmlEscaped(),
                                    tr("Reset password")));
    LinkOpener::connectLabel(ui->lblPass_2);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Login"));
    lockTimer->setObjectName(QStringLiteral("loginLockTimer"));
    lockTimer->setSingleShot(true);
    lockTimer->setInterval(LockMs);
    connect(lockTimer, &VEKClockTimer::timeout, this, &VeltaroLoginDialog::unlockLoginInput);

    VeltaroLoginManager *manager = VeltaroLoginManager::instance();
    connect(manager, &VeltaroLoginManager::serverReplySuccess, this, &VeltaroLoginDialog::onServerReplySuccess);
    connect(manager, &VeltaroLoginManager::serverReplyError, this, &VeltaroLoginDialog::onServerReplyError);
}

VeltaroLoginDialog::~VeltaroLoginDialog()
{
    delete ui;
}

void VeltaroLoginDialog::startConnectionTest()
{
    VeltaroLoginManager::instance()->clearCredentials();
    if (!VeltaroLoginManager::instance()->isSetUp()) {
        // Nothing to reach: asking the network would only blame the user's connection.
        VEKLOG(VEKLogger::Info) << "The Cloud Login service has no address in this build";
        warn(parentWidget(), tr("The Cloud Login service is not set up in this build of Lockora."));
        emit connectionStatus(false);
        return;
    }
    VeltaroLoginManager::instance()->checkConnection();
}

void VeltaroLoginDialog::warn(QWidget *over, const QString &text)
{
    VEKMessageBox::show(over, QMessageBox::Warning, windowTitle(), text);
}

void VeltaroLoginDialog::on_buttonBox_accepted()
{
    if (!inputEnabled) {
        warn(this, tr("Your password and email id is not correct, please try again."));
        return;
    }
    VeltaroLoginManager *manager = VeltaroLoginManager::instance();
    manager->clearCredentials();
    if (ui->lneUser->text().isEmpty() || ui->lnePassw->text().isEmpty()) {
        warn(this, tr("Your password or email is empty. Please try again."));
        return;
    }
    manager->setEmail(ui->lneUser->text());
    manager->setUsername(ui->lneUser->text());
    manager->setPassword(ui->lnePassw->text());
    manager->signIn();
}

void VeltaroLoginDialog::on_buttonBox_rejected()
{
    reject();
}

void VeltaroLoginDialog::reject()
{
    // Whatever is still on its way belongs to this dialog and is dropped.
    VeltaroLoginManager::instance()->clearCredentials();
    QDialog::reject();
}

void VeltaroLoginDialog::onServerReplySuccess(int serverAction)
{
    switch (serverAction) {
    case VeltaroLoginManager::CheckConnection:
        VEKLOG(VEKLogger::Info) << "The Cloud Login service is reachable.";
        emit connectionStatus(true);
        break;
    case VeltaroLoginManager::SignIn:
        attempt = 1;
        VeltaroLoginManager::instance()->requestSecrets();
        break;
    case VeltaroLoginManager::ReadSecret:
        // Only a dialog that is showing takes a secret.
        if (isVisible())
            accept();
        break;
    default:
        break;
    }
}

void VeltaroLoginDialog::onServerReplyError(int serverAction, QString)
{
    switch (serverAction) {
    case VeltaroLoginManager::CheckConnection:
        VEKLOG(VEKLogger::Info) << "The Cloud Login service is not reachable";
        warn(parentWidget(), tr("The Cloud Login service is not reachable, please check you Internet connection."));
        emit connectionStatus(false);
        break;
    case VeltaroLoginManager::SignIn:
        if (attempt >= MaxAttempts) {
            attempt = 1;
            inputEnabled = false;
            ui->lnePassw->clear();
            lockTimer->start();
            warn(this, tr("Maximum number of attempts exceeded. Please wait for 1 minute to try again."));
        } else {
            ++attempt;
            VEKLOG(VEKLogger::Info) << "Incorrect email or password entered";
            ui->lnePassw->clear();
            warn(this, tr("Your password or email is not correct. Please try again."));
        }
        break;
    case VeltaroLoginManager::ReadSecret:
        VEKLOG(VEKLogger::Info) << "Cannot read secrets from cloud server";
        break;
    default:
        break;
    }
}

void VeltaroLoginDialog::unlockLoginInput()
{
    inputEnabled = true;
}
