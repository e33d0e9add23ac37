#ifndef VELTARO_HOWTO_H
#define VELTARO_HOWTO_H

#include <QDialog>

namespace Ui {
class veltaro_howto;
}

// The how-to page shown after an unlock: four ways of getting files into a vault, and a box
// that keeps it away at later unlocks.
class veltaro_howto : public QDialog
{
    Q_OBJECT

public:
    explicit veltaro_howto(QWidget *parent = nullptr);
    ~veltaro_howto() override;

    bool isDoNotShowChecked() const;
    void setDoNotShowChecked(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnNext_clicked();

private:
    Ui::veltaro_howto *ui;
};

#endif // VELTARO_HOWTO_H
