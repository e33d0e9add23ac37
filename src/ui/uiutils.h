#ifndef UIUTILS_H
#define UIUTILS_H

#include <QIcon>
#include <QString>

class QAbstractButton;
class QAction;

// Helpers of the windows that need Gui: the synchronisation button, whose icon carries the
// number of pending changes as a badge.
class UiUtils
{
public:
    static void getSyncIcon(QAction *action, int pending);
    static void getSyncIcon(QAbstractButton *button, int pending);

    static QIcon syncIcon(int pending);
    static QString syncToolTip(int pending);

private:
    UiUtils() = delete;
};

#endif // UIUTILS_H
