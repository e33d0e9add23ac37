#ifndef LINKOPENER_H
#define LINKOPENER_H

#include <QFuture>
#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class QLabel;
class QWidget;

// Opens the program's web links (privacy statement, support page, vendor site). Where the
// desktop has no browser the user is told so and shown the address to copy, instead of a
// click that does nothing.
//
// The desktop's opener asks helper programs first, and a hanging helper takes seconds: it
// runs on the pool while the window waits through the wait the program installs.
class LinkOpener : public QObject
{
    Q_OBJECT

public:
    // Waits for the opener's answer with the window going on; nothing when the wait ran out.
    using Wait = std::function<std::optional<bool>(const QFuture<bool> &answer)>;
    // The program's wait; without one (a tool, a test of a single dialog) the answer is
    // awaited in place.
    static void setWait(const Wait &wait);

    // Through the installed FileOpener (the desktop's), or Qt's desktop services without one.
    // False, after the box, when no browser took the address.
    static bool open(QWidget *parent, const QUrl &url);
    // The two halves of open(): the attempt, and the box when it failed.
    static bool tryOpen(const QUrl &url);
    static void tellNoBrowser(QWidget *parent, const QUrl &url);
    // The label's links open through open() instead of Qt's silent external opening.
    static void connectLabel(QLabel *label);
};

#endif // LINKOPENER_H
