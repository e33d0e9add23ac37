#ifndef UPDATEAVAILABLEDIALOG_H
#define UPDATEAVAILABLEDIALOG_H

#include <QDialog>

namespace Ui {
class UpdateAvailableDialog;
}

// Shows the release note of an offered version and asks whether to update.
class UpdateAvailableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateAvailableDialog(QWidget *parent = nullptr);
    ~UpdateAvailableDialog() override;

    // Rich text is rendered, anything else shown as plain text.
    void setReleaseNote(const QString &note);

signals:
    void Update();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnUpdate_clicked();
    void on_btnCancel_clicked();

private:
    Ui::UpdateAvailableDialog *ui;
};

#endif // UPDATEAVAILABLEDIALOG_H
