#ifndef DIALOGCENTRING_H
#define DIALOGCENTRING_H

#include <QObject>

// Every dialog of the program opens centred on the window it belongs to, also one that sets
// its final size only while it shows (message boxes, forms that fit their texts). Dialogs that
// place themselves (the stacked progress windows) keep their place. Each opens at least as
// large as its texts need.
class DialogCentring final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogCentring)

public:
    // Once per application; later calls do nothing.
    static void install();
    // Centres the dialog on its parent's window, within that window's screen.
    static void centre(QWidget *dialog);
    // Grows the dialog to its size hint: a form's first size or its buttons' style sheets
    // (a min-width below the text) would let a layout cut a longer translation.
    static void growToContents(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DialogCentring(QObject *parent);
};

#endif // DIALOGCENTRING_H
