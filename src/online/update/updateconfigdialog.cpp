#include "updateconfigdialog.h"
#include "ui_updateconfigdialog.h"

#include "updateavailabledialog.h"
#include "processvalues.h"
#include "updatecheck.h"
#include "vekclock.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "veksettings.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

QString appTitle()
{
    return QStringLiteral("Lockora") + QChar(0x2122);
}

} // namespace

UpdateConfigDialog::UpdateConfigDialog(const QUrl &server, const QString &language, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateConfigDialog)
    , server(server)
    , language(language)
{
    ui->setupUi(this);
    setButtonTexts();
    switch (VEKSettings::getInstance()->value(QStringLiteral("CheckUpdate"), 1).toInt()) {
    case 1: ui->radOneWeek->setChecked(true); break;
    case 2: ui->radEveryTwoWeek->setChecked(true); break;
    case 3: ui->radOneaMonth->setChecked(true); break;
    default: ui->radNeverNot->setChecked(true); break;
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

UpdateConfigDialog::~UpdateConfigDialog()
{
    delete ui;
}

void UpdateConfigDialog::setButtonTexts()
{
    ui->btnApply->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnClose->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnCheckUpdateNow->setText(tr("Check for updates now"));
}

void UpdateConfigDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

void UpdateConfigDialog::onUpdate()
{
    emit confirmUpdate();
}

void UpdateConfigDialog::on_btnClose_clicked()
{
    reject();
}

void UpdateConfigDialog::on_btnApply_clicked()
{
    const QList<QAbstractButton *> choices{ui->radOneWeek, ui->radEveryTwoWeek, ui->radOneaMonth, ui->radNeverNot};
    updateInterval = 0;
    for (int i = 0; i < choices.size(); ++i) {
        if (choices.at(i)->isChecked()) {
            updateInterval = i + 1;
            break;
        }
    }
    accept();
}

void UpdateConfigDialog::on_btnCheckUpdateNow_clicked()
{
    if (check)
        return;
    // The date counts as checked whatever the answer.
    VEKSettings *settings = VEKSettings::getInstance();
    settings->setValue(QStringLiteral("DateCheckUpdate"), VEKClock::today());
    if (settings->write() != 0)
        VEKLOG(VEKLogger::Error) << "cannot write settings" << settings->fileName();

    if (server.isEmpty()) {
        // Asking nobody would end in "host not found" and blame the user's connection.
        VEKMessageBox::show(this, QMessageBox::Information, appTitle(),
                            tr("The online update service is not set up in this build of Lockora."));
        emit checkDone(UpdateCheck::Failed);
        return;
    }
    check = new UpdateCheck(server, this);
    if (checkTimeout > 0)
        check->setTimeout(checkTimeout);
    connect(check, &UpdateCheck::finished, this, &UpdateConfigDialog::checkFinished);
    ui->btnCheckUpdateNow->setEnabled(false);
    waiting = new QProgressDialog(tr("Checking for updates... please wait"),
                                  QCoreApplication::translate("MainWindowClass", "Cancel"), 0, 0, this);
    waiting->setObjectName(QStringLiteral("updateCheckProgress"));
    waiting->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    waiting->setMinimumWidth(380);
    waiting->setMinimumDuration(0);
    // Queued: the strip goes when the check ends, which must not happen inside its own click.
    connect(waiting, &QProgressDialog::canceled, check, &UpdateCheck::abort, Qt::QueuedConnection);
    waiting->show();
    check->start(language);
}

void UpdateConfigDialog::checkFinished(int result)
{
    // Gone before any box opens: it stays on top and would hide the box, and a deferred
    // delete would wait for the box's own loop to end.
    delete waiting.data();
    ui->btnCheckUpdateNow->setEnabled(true);
    const QString error = check->errorString();
    check->deleteLater();
    check = nullptr;

    switch (result) {
    case UpdateCheck::Offered: {
        auto *offer = new UpdateAvailableDialog(this);
        offer->setWindowTitle(appTitle() + tr(" - New Version Available"));
        offer->setReleaseNote(updateReleaseNote);
        connect(offer, &UpdateAvailableDialog::Update, this, &UpdateConfigDialog::onUpdate);
        offer->exec();
        break;
    }
    case UpdateCheck::NoUpdate:
    case UpdateCheck::NotXml: {
        const QString name = appTitle();
        VEKMessageBox box(QMessageBox::Information, name,
                          tr("Thank you for using %1\nYou are using %1 %2. There are currently no updates available.\nPlease try again later.")
                              .arg(name, UpdateCheck::version() + QLatin1Char('W')),
                          QMessageBox::NoButton);
        box.addButton(tr("Close"), QMessageBox::AcceptRole);
        box.exec();
        break;
    }
    case UpdateCheck::Cancelled:
        break;
    default:
        VEKMessageBox::show(nullptr, QMessageBox::Warning, appTitle(),
                            tr("The check for updates failed:\n%1").arg(error));
        break;
    }
    emit checkDone(result);
}
