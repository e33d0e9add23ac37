#ifndef PASSWORDDIALOG_H
#define PASSWORDDIALOG_H

#include "vekdialog.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Base of the dialogs that take a new password. It applies the password rules live: four
// rule boxes the user cannot click, the red lines under the fields, the refusal of
// characters outside ASCII, and an OK button enabled only while every rule holds. Both
// dialogs judge a password the same way through it. The slots are found by the object names
// of the forms' fields.
class PasswordDialog : public VEKDialog
{
    Q_OBJECT

public:
    // After a change of either password field: every rule again.
    void validatePassword();

public slots:
    void accept() override;

protected:
    struct Widgets
    {
        QLineEdit *password;
        QLineEdit *rePassword;
        QLineEdit *hint;
        QCheckBox *lengthBox;
        QCheckBox *caseBox;
        QCheckBox *digitBox;
        QCheckBox *specialBox;
        QLabel *matchMessage;
        QLabel *hintMessage;
        QDialogButtonBox *buttons;
    };

    explicit PasswordDialog(QWidget *parent);

    // The rule widgets of a form: both forms name them alike.
    template <typename Form>
    static Widgets widgetsOf(Form &ui)
    {
        return {ui.lnePassword, ui.lneRePassword, ui.passwordHint, ui.chk6Character, ui.chkUpperLower,
                ui.chkNumeric, ui.chkSpecialCharacter, ui.lblPasswordMatch, ui.lblHintSameAsPass, ui.buttonBox};
    }

    // Called once the form is built: OK starts disabled (whatever field is edited first),
    // typing in both password fields counts as the user's activity, no help button.
    void setupRules(const Widgets &widgets);
    // Typing in this field keeps the idle lock waiting, as a click would.
    void reportTypingIn(QLineEdit *edit);
    // The form's own texts again, after a change of language.
    virtual void retranslateForm() = 0;

    void changeEvent(QEvent *event) override;

private slots:
    void on_lnePassword_textChanged(const QString &);
    void on_lneRePassword_textChanged(const QString &);
    void on_passwordHint_textChanged(const QString &);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    struct Flags
    {
        bool lengthOk = false;
        bool caseOk = false;
        bool digitOk = false;
        bool specialOk = false;
        bool matchOk = false;
        bool asciiOk = false;
        bool hintOk = false;
        bool all() const { return lengthOk && caseOk && digitOk && specialOk && matchOk && asciiOk && hintOk; }
    };

    // After a change of the hint: the hint rule again, the others as they stand.
    void validateHint();
    bool checkHint(const QString &password);
    void refuseNonAscii();
    void retranslateButtons();
    QPushButton *okButton() const;

    Widgets m_w{};
    Flags m_flags;
};

#endif // PASSWORDDIALOG_H
