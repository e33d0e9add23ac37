#ifndef VELTARO_EULA_H
#define VELTARO_EULA_H

#include <QDialog>

namespace Ui {
class veltaro_eula;
}

// The licence-agreement page of a first start: Next accepts only once the agree box is
// ticked; closing the page rejects it, ticked or not.
class veltaro_eula : public QDialog
{
    Q_OBJECT

public:
    explicit veltaro_eula(QWidget *parent = nullptr);
    ~veltaro_eula() override;

    // The address of the privacy statement linked beside the agree box; empty hides the link.
    static QString privacyStatementUrl();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_checkBox_stateChanged(int state);
    void on_btnNext_clicked();

private:
    void setTexts();

    Ui::veltaro_eula *ui;
};

#endif // VELTARO_EULA_H
