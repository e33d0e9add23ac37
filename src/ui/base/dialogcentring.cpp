#include "dialogcentring.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

DialogCentring::DialogCentring(QObject *parent)
    : QObject(parent)
{
}

void DialogCentring::install()
{
    if (!qApp || qApp->findChild<DialogCentring *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    qApp->installEventFilter(new DialogCentring(qApp));
}

void DialogCentring::centre(QWidget *dialog)
{
    QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    // The frame's extra size (title bar, borders) as the window system reports it.
    const QSize frame = dialog->frameGeometry().size() - dialog->geometry().size();
    const QSize outer = dialog->size() + frame;
    QPoint topLeft = owner->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (const QScreen *screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        topLeft.setX(qBound(room.left(), topLeft.x(), qMax(room.left(), room.right() + 1 - outer.width())));
        topLeft.setY(qBound(room.top(), topLeft.y(), qMax(room.top(), room.bottom() + 1 - outer.height())));
    }
    dialog->move(topLeft);
    // Still free to be placed again, as Qt leaves a dialog it placed itself.
    dialog->setAttribute(Qt::WA_Moved, false);
}

void DialogCentring::growToContents(QWidget *dialog)
{
    const QSize need = dialog->sizeHint();
    if (!need.isValid())
        return;
    const QSize size = dialog->size().expandedTo(need.boundedTo(dialog->maximumSize()));
    if (size != dialog->size())
        dialog->resize(size);
}

bool DialogCentring::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        // Before the window maps, so that it shows once, at its size.
        if (dialog && dialog->isWindow())
            growToContents(dialog);
        if (dialog && dialog->isWindow() && !dialog->testAttribute(Qt::WA_Moved)) {
            // After the dialog's own show handling, which may still change its size.
            const QPointer<QDialog> shown(dialog);
            QTimer::singleShot(0, dialog, [shown] {
                // One that placed itself meanwhile (a stacked progress window) stays there.
                if (shown && shown->isVisible() && !shown->testAttribute(Qt::WA_Moved))
                    centre(shown);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
