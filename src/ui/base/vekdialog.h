#ifndef VEKDIALOG_H
#define VEKDIALOG_H

#include <QDialog>

// Base of the program's own dialogs: reports the user's activity so the idle lock of the
// main window keeps waiting while a modal dialog has the input.
class VEKDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VEKDialog(QWidget *parent = nullptr);

signals:
    void userAction();

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *event) override;
};

#endif // VEKDIALOG_H
