#ifndef VELTAROREGISTERDIALOG_H
#define VELTAROREGISTERDIALOG_H

#include <QDialog>

namespace Ui {
class VeltaroRegisterDialog;
}

// The welcome page of a first start: Next goes on, closing it ends the start-up.
class VeltaroRegisterDialog : public QDialog
{
    Q_OBJECT

public:
    // The text is not shown; callers of the earlier page passed one.
    explicit VeltaroRegisterDialog(const QString &text = QString(), QWidget *parent = nullptr);
    ~VeltaroRegisterDialog() override;

private slots:
    void on_btnNext_clicked();

private:
    Ui::VeltaroRegisterDialog *ui;
};

#endif // VELTAROREGISTERDIALOG_H
