#ifndef UPDATECONFIGDIALOG_H
#define UPDATECONFIGDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QUrl>

class QProgressDialog;
class UpdateCheck;

namespace Ui {
class UpdateConfigDialog;
}

// How often the program looks for a new version, and "Check for updates now". The opener
// stores the chosen interval after the dialog was accepted; the dialog itself stores only the
// date of a check it ran.
class UpdateConfigDialog : public QDialog
{
    Q_OBJECT

public:
    // server: the update server's origin; language: the code the check reports.
    UpdateConfigDialog(const QUrl &server, const QString &language, QWidget *parent = nullptr);
    ~UpdateConfigDialog() override;

    // Set by OK: 1 to 4 for the checked choice, 0 when none is checked.
    int updateInterval = 0;

    // The check's time limit (tests shorten it).
    void setCheckTimeout(qint64 milliseconds) { checkTimeout = milliseconds; }

signals:
    void confirmUpdate();
    // A check-now ended (after its boxes), with UpdateCheck's result.
    void checkDone(int result);

public slots:
    void onUpdate();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnCheckUpdateNow_clicked();
    void on_btnClose_clicked();
    void on_btnApply_clicked();

private:
    void checkFinished(int result);
    void setButtonTexts();

    Ui::UpdateConfigDialog *ui;
    QUrl server;
    QString language;
    qint64 checkTimeout = 0;
    UpdateCheck *check = nullptr;
    QPointer<QProgressDialog> waiting;
};

#endif // UPDATECONFIGDIALOG_H
