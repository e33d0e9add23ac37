#ifndef VELTAROLOGINDIALOG_H
#define VELTAROLOGINDIALOG_H

#include <QDialog>

namespace Ui {
class VeltaroLoginDialog;
}
class VEKClockTimer;

// Sign-in to the cloud account that keeps the special device's vault password. The opener
// starts the connection test, waits for connectionStatus in its own way, and runs the dialog
// only when the service answered; accepted means the secret has been read
// (VeltaroLoginManager::secret). Ten failed sign-ins in a row lock the input for a minute.
class VeltaroLoginDialog : public QDialog
{
    Q_OBJECT

public:
    enum { MaxAttempts = 10, LockMs = 60000 };

    explicit VeltaroLoginDialog(QWidget *parent);
    ~VeltaroLoginDialog() override;

    // Clears the account's credentials and asks whether the service can be reached; the
    // answer comes as connectionStatus.
    void startConnectionTest();

public slots:
    // Escape and the title bar's close act as Cancel.
    void reject() override;

signals:
    void connectionStatus(bool connected);

private slots:
    void onServerReplySuccess(int serverAction);
    void onServerReplyError(int serverAction, QString error);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void unlockLoginInput();

private:
    void warn(QWidget *over, const QString &text);

    Ui::VeltaroLoginDialog *ui;
    VEKClockTimer *lockTimer;
    int attempt = 1;
    bool inputEnabled = true;
};

#endif // VELTAROLOGINDIALOG_H
