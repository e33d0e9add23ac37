#ifndef DIALOGCENTRING_H
#define DIALOGCENTRING_H

#include <QObject>

// Every dialog of the program opens centred on the window it belongs to, also one that sets
// its final size only while it shows (message boxes, forms that fit their texts). Dialogs that
// place themselves (the stacked progress windows) keep their place.
class DialogCentring final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DialogCentring)

public:
    // Once per application; later calls do nothing.
    static void install();
    // Centres the dialog on its parent's window, within that window's screen.
    static void centre(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DialogCentring(QObject *parent);
};

#endif // DIALOGCENTRING_H
