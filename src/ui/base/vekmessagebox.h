#ifndef VEKMESSAGEBOX_H
#define VEKMESSAGEBOX_H

#include <QMessageBox>

// The program's message box: reports the user's activity for the idle lock. Every box of the
// program runs through exec() here, the static helper included, so tests can answer them.
class VEKMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    VEKMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons = QMessageBox::NoButton,
                  QWidget *parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    int exec() override;

    // A modal box with standard buttons, in place of QMessageBox's static functions. Returns
    // the button pressed, NoButton when the box was closed without one.
    static QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon,
                                            const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Test seam: answers for the next boxes, taken in order. A box with an answer is not shown.
    // A text answer presses the button with that text (blanks around it do not count);
    // closeAnswer() closes the box without a button. Unanswered boxes are shown, or closed at
    // once while answersRequired is set (a test then never waits on a box nobody answers).
    struct Asked
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QStringList buttons;
    };
    static void pushAnswer(const QString &buttonText);
    // The same with the box's check box ticked first.
    static void pushAnswer(const QString &buttonText, bool tickCheckBox);
    // Presses the default button, as Enter does.
    static void pushDefaultAnswer();
    static void pushAnswer(QMessageBox::StandardButton button);
    static void pushCloseAnswer();
    static void setAnswersRequired(bool required);
    static int pendingAnswers();
    // Every box run since the last call, answered or not; the list is emptied.
    static QList<Asked> takeAsked();

signals:
    void userAction();

protected slots:
    void On_UserAction();

protected:
    bool event(QEvent *event) override;
};

#endif // VEKMESSAGEBOX_H
