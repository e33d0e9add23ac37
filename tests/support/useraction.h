#ifndef USERACTION_H
#define USERACTION_H

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

// What a user can reach of a window's commands, and a trigger that goes only where a user can:
// QAction::trigger() fires a disabled or hidden action too, which hides a command that nobody
// can use.
namespace UserAction {

namespace Detail {

inline bool menuReachable(const QWidget *window, const QMenu *menu, int depth = 0)
{
    const QAction *entry = menu->menuAction();
    if (depth > 8 || !entry->isVisible() || !entry->isEnabled())
        return false;
    for (const QWidget *widget : entry->associatedWidgets()) {
        if (auto *bar = qobject_cast<const QMenuBar *>(widget); bar && bar->isVisibleTo(window) && bar->isEnabledTo(window))
            return true;
        if (auto *parent = qobject_cast<const QMenu *>(widget); parent && menuReachable(window, parent, depth + 1))
            return true;
    }
    return false;
}

} // namespace Detail

// The ways to the action that the window offers as it stands, leaving out its context menus:
// "menu <title>", "toolbar", "button", "shortcut". Empty when the action is hidden.
inline QStringList staticWays(const QWidget *window, const QAction *action)
{
    QStringList ways;
    if (!action->isVisible())
        return ways;
    for (const QWidget *widget : action->associatedWidgets()) {
        if (auto *menu = qobject_cast<const QMenu *>(widget)) {
            if (Detail::menuReachable(window, menu))
                ways << QStringLiteral("menu ") + menu->title();
        } else if (auto *bar = qobject_cast<const QToolBar *>(widget)) {
            if (bar->isVisibleTo(window))
                ways << QStringLiteral("toolbar");
        } else if (auto *button = qobject_cast<const QToolButton *>(widget)) {
            if (button->isVisibleTo(window))
                ways << QStringLiteral("button");
        } else if (widget == window && !action->shortcut().isEmpty()) {
            ways << QStringLiteral("shortcut");
        }
    }
    return ways;
}

// Opens each context menu that a right click on a shown widget of the window would open, as
// the user sees it, and hands over the entries shown in it (hidden ones are left out) by the
// object name of the widget clicked.
inline QMap<QString, QList<QAction *>> contextMenus(QWidget *window)
{
    QMap<QString, QList<QAction *>> menus;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : qAsConst(widgets)) {
        if (widget->contextMenuPolicy() != Qt::CustomContextMenu || !widget->isVisibleTo(window)
            || !widget->isEnabledTo(window))
            continue;
        QList<QAction *> shown;
        // Destroyed before the request returns: it never reaches a popup of someone else.
        QTimer capture;
        capture.setSingleShot(true);
        QObject::connect(&capture, &QTimer::timeout, [&shown] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                for (QAction *entry : popup->actions()) {
                    if (!entry->isSeparator() && entry->isVisible())
                        shown << entry;
                }
                popup->close();
            }
        });
        capture.start(0);
        emit widget->customContextMenuRequested(QPoint(1, 1));
        if (!shown.isEmpty())
            menus.insert(widget->objectName(), shown);
    }
    return menus;
}

// The object names of the window's actions that the user can trigger now: enabled and
// reachable through a menu, the tool bar, a button, a shortcut or a context menu. Sorted.
inline QStringList triggerable(QWidget *window)
{
    QStringList names;
    for (QAction *action : window->findChildren<QAction *>()) {
        if (!action->objectName().isEmpty() && action->isEnabled() && !staticWays(window, action).isEmpty())
            names << action->objectName();
    }
    const QMap<QString, QList<QAction *>> menus = contextMenus(window);
    for (const QList<QAction *> &entries : menus) {
        for (QAction *entry : entries) {
            if (entry->isEnabled() && !entry->objectName().isEmpty())
                names << entry->objectName();
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Triggers the action as a user would, or fails the test (at file and line) when the user could
// not: the action is disabled, hidden, or in no shown menu, tool bar, button, window shortcut
// or context menu of its window.
inline bool trigger(QAction *action, const char *file, int line)
{
    if (!action) {
        QTest::qFail("no such action", file, line);
        return false;
    }
    const QByteArray name = action->objectName().toUtf8();
    auto *window = qobject_cast<QWidget *>(action->parent());
    while (window && !window->isWindow())
        window = window->parentWidget();
    if (!window) {
        QTest::qFail(QByteArray(name + " belongs to no window").constData(), file, line);
        return false;
    }
    if (!action->isEnabled()) {
        QTest::qFail(QByteArray(name + " is disabled").constData(), file, line);
        return false;
    }
    bool reachable = !staticWays(window, action).isEmpty();
    if (!reachable) {
        const QMap<QString, QList<QAction *>> menus = contextMenus(window);
        for (const QList<QAction *> &entries : menus)
            reachable = reachable || (entries.contains(action) && action->isEnabled());
    }
    if (!reachable) {
        QTest::qFail(QByteArray(name + " is out of the user's reach (hidden, or in nothing shown)").constData(),
                     file, line);
        return false;
    }
    action->trigger();
    return true;
}

} // namespace UserAction

// Triggers the action as a user would; a disabled or unreachable action fails the test.
#define USER_TRIGGER(action)                                                                                 \
    do {                                                                                                     \
        if (!UserAction::trigger((action), __FILE__, __LINE__))                                              \
            return;                                                                                          \
    } while (false)

#endif // USERACTION_H
