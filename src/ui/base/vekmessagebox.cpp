#include "vekmessagebox.h"

#include "useractivity.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QVariant>

namespace {

struct Answer
{
    enum Kind { Text, Standard, Close, Default } kind;
    QString text;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    bool tick = false;
};

struct Hook
{
    QList<Answer> answers;
    QList<VEKMessageBox::Asked> asked;
    bool required = false;
};

Hook &hook()
{
    static Hook h; // GUI thread only, like every box
    return h;
}

} // namespace

VEKMessageBox::VEKMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                             QMessageBox::StandardButtons buttons, QWidget *parent,
                             Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
}

int VEKMessageBox::exec()
{
    Hook &h = hook();
    Asked asked{icon(), windowTitle(), text(), {}};
    for (QAbstractButton *b : buttons())
        asked.buttons << b->text().trimmed();
    h.asked.append(asked);

    if (h.answers.isEmpty() && !h.required)
        return QMessageBox::exec();

    QAbstractButton *pressed = nullptr;
    if (!h.answers.isEmpty()) {
        const Answer a = h.answers.takeFirst();
        if (a.tick && checkBox())
            checkBox()->setChecked(true);
        if (a.kind == Answer::Default)
            pressed = defaultButton();
        for (QAbstractButton *b : buttons()) {
            if (pressed)
                break;
            if ((a.kind == Answer::Text && b->text().trimmed() == a.text.trimmed())
                || (a.kind == Answer::Standard && standardButton(b) == a.button)) {
                pressed = b;
                break;
            }
        }
        if (!pressed && a.kind != Answer::Close)
            qWarning("VEKMessageBox: no button for the test's answer; the box is closed");
    }
    if (pressed) {
        pressed->click(); // sets the clicked button and ends the box as a real press does
        return result();
    }
    reject();
    return result();
}

QMessageBox::StandardButton VEKMessageBox::show(QWidget *parent, QMessageBox::Icon icon,
                                                const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    VEKMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.exec();
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::NoButton;
}

void VEKMessageBox::pushAnswer(const QString &buttonText)
{
    hook().answers.append({Answer::Text, buttonText, QMessageBox::NoButton});
}

void VEKMessageBox::pushAnswer(const QString &buttonText, bool tickCheckBox)
{
    hook().answers.append({Answer::Text, buttonText, QMessageBox::NoButton, tickCheckBox});
}

void VEKMessageBox::pushDefaultAnswer()
{
    hook().answers.append({Answer::Default, QString(), QMessageBox::NoButton});
}

void VEKMessageBox::pushAnswer(QMessageBox::StandardButton button)
{
    hook().answers.append({Answer::Standard, QString(), button});
}

void VEKMessageBox::pushCloseAnswer()
{
    hook().answers.append({Answer::Close, QString(), QMessageBox::NoButton});
}

void VEKMessageBox::setAnswersRequired(bool required)
{
    hook().required = required;
}

int VEKMessageBox::pendingAnswers()
{
    return hook().answers.size();
}

QList<VEKMessageBox::Asked> VEKMessageBox::takeAsked()
{
    QList<Asked> asked;
    asked.swap(hook().asked);
    return asked;
}

void VEKMessageBox::On_UserAction()
{
    emit userAction();
}

bool VEKMessageBox::event(QEvent *event)
{
    if (isUserActivity(event))
        emit userAction();
    return QMessageBox::event(event);
}
