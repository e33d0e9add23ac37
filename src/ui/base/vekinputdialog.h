#ifndef VEKINPUTDIALOG_H
#define VEKINPUTDIALOG_H

#include <QInputDialog>

class QPushButton;

// The program's input dialog: in text mode OK needs some text; reports the user's activity.
class VEKInputDialog : public QInputDialog
{
    Q_OBJECT

public:
    VEKInputDialog(QWidget *parent, const QString &title, const QString &label,
                   QInputDialog::InputMode mode = QInputDialog::TextInput);

signals:
    void userAction();

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *event) override;
    // The button box appears while the dialog builds its layout: OK is found on the way.
    void childEvent(QChildEvent *event) override;

private slots:
    void On_textChanged(const QString &text);

private:
    QPushButton *okButton = nullptr;
};

#endif // VEKINPUTDIALOG_H
