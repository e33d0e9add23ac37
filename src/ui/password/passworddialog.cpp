#include "passworddialog.h"

#include "formsetup.h"
#include "passwordrules.h"
#include "vekmessagebox.h"
#include "uiresources.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordDialog::PasswordDialog(QWidget *parent)
    : VEKDialog(parent)
{
    ensureUiResources();
}

void PasswordDialog::setupRules(const Widgets &widgets)
{
    m_w = widgets;
    propagateFormFont(this);
    retranslateButtons();
    okButton()->setEnabled(false);
    okButton()->setStyleSheet(QStringLiteral("QPushButton:enabled { background:%1;color:%2 } "
                                             "QPushButton:disabled  { color: rgb(200, 200, 200);}")
                                  .arg(QStringLiteral("#f0772e"), QStringLiteral("#ffffff")));
    reportTypingIn(m_w.password);
    reportTypingIn(m_w.rePassword);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void PasswordDialog::reportTypingIn(QLineEdit *edit)
{
    connect(edit, &QLineEdit::editingFinished, this, &VEKDialog::userAction);
    connect(edit, &QLineEdit::textChanged, this, &VEKDialog::userAction);
    connect(edit, &QLineEdit::cursorPositionChanged, this, &VEKDialog::userAction);
}

void PasswordDialog::retranslateButtons()
{
    okButton()->setText(tr("OK"));
    m_w.buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

QPushButton *PasswordDialog::okButton() const
{
    return m_w.buttons->button(QDialogButtonBox::Ok);
}

void PasswordDialog::validatePassword()
{
    const QString password = m_w.password->text();
    const QString again = m_w.rePassword->text();

    Flags f;
    f.lengthOk = password.size() > 6;
    m_w.lengthBox->setChecked(f.lengthOk);
    f.caseOk = containsLowerCase(password) && containsUpperCase(password);
    m_w.caseBox->setChecked(f.caseOk);
    f.digitOk = containsDigit(password);
    m_w.digitBox->setChecked(f.digitOk);
    f.specialOk = containsSpecialChar(password);
    m_w.specialBox->setChecked(f.specialOk);

    f.matchOk = password.compare(again, Qt::CaseSensitive) == 0;
    // Nothing to say while either field is still empty.
    const bool mismatchShown = !f.matchOk && !password.isEmpty() && !again.isEmpty();
    m_w.matchMessage->setText(mismatchShown ? tr("Passwords do not match") : QString());

    f.asciiOk = !containsNonAscii(password);
    f.hintOk = checkHint(password);
    m_flags = f;

    if (!f.asciiOk)
        refuseNonAscii();
    // This pass's own verdict: after a refusal OK waits for the next edit, even when the
    // shortened text would pass.
    okButton()->setEnabled(f.all());
}

void PasswordDialog::validateHint()
{
    m_flags.hintOk = checkHint(m_w.password->text());
    okButton()->setEnabled(m_flags.all());
}

bool PasswordDialog::checkHint(const QString &password)
{
    // The hint is stored and shown in the clear: it must not give the password away.
    const QString hint = m_w.hint->text();
    QString refusal;
    if (!hint.isEmpty() && !password.isEmpty()) {
        if (hint.compare(password, Qt::CaseInsensitive) == 0)
            refusal = tr("Password hint cannot be the same as the password");
        else if (hint.contains(password, Qt::CaseInsensitive))
            refusal = tr("Password hint cannot contain the password");
    }
    m_w.hintMessage->setText(refusal);
    return refusal.isEmpty();
}

// Every character outside ASCII goes in one step, with one warning, however many were typed
// or pasted; the ASCII text around them stays as it was.
void PasswordDialog::refuseNonAscii()
{
    QLineEdit *edit = m_w.password;
    const QString text = edit->text();
    const int cursorAfter = withoutNonAscii(text.left(edit->cursorPosition())).size();
    edit->setText(withoutNonAscii(text)); // runs a nested pass over the kept text
    edit->setCursorPosition(cursorAfter);

    QWidget *owner = parentWidget();
    VEKMessageBox::show(this, QMessageBox::Warning, owner ? owner->windowTitle() : QString(),
                        tr("Please use English characters"), QMessageBox::Ok);
}

void PasswordDialog::on_lnePassword_textChanged(const QString &)
{
    validatePassword();
}

void PasswordDialog::on_lneRePassword_textChanged(const QString &)
{
    validatePassword();
}

void PasswordDialog::on_passwordHint_textChanged(const QString &)
{
    validateHint();
}

void PasswordDialog::accept()
{
    emit userAction();
    done(QDialog::Accepted);
}

void PasswordDialog::on_buttonBox_accepted()
{
    accept();
}

void PasswordDialog::on_buttonBox_rejected()
{
    emit userAction();
    reject();
}

void PasswordDialog::changeEvent(QEvent *event)
{
    VEKDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_w.buttons) {
        retranslateForm();
        retranslateButtons();
    }
}
