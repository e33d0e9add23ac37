#ifndef DIALOGDRIVER_H
#define DIALOGDRIVER_H

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the modal dialog that the next exec() opens: from a zero-delay timer, which first
// fires inside that dialog's own event loop. *found tells whether one with this object name
// was there (a test that expects none checks it stays false).
inline void whenModalShown(const QString &objectName, const std::function<void(QWidget *)> &act,
                           bool *found = nullptr)
{
    QTimer::singleShot(0, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool match = modal && modal->objectName() == objectName;
        if (found)
            *found = match;
        if (match)
            act(modal); // a failed check inside returns early
        // Never leave a test waiting on a dialog that is still open.
        if (modal && QApplication::activeModalWidget() == modal)
            modal->close();
    });
}

#endif // DIALOGDRIVER_H
