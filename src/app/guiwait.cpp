#include "guiwait.h"

#include "vekclock.h"
#include "vekclocktimer.h"
#include "vekexception.h"
#include "vekitemreaper.h"
#include "veklogger.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

namespace {

// Eats user input meant for windows that were there when the outermost wait began, except the
// running waits' own dialogs.
class InputGate : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

struct WaitState
{
    int depth = 0;
    QStringList what;
    QList<QPointer<QWidget>> dialogs;
    QList<QPointer<QWidget>> blocked;
    QList<QPair<QPointer<QObject>, std::function<void(bool)>>> observers;
    InputGate gate;
};

WaitState &state()
{
    static WaitState instance;
    return instance;
}

// Set when the application's quit ends a wait's loop, cleared when the application's loop has
// ended (its end clears the quit) or a loop runs again.
std::atomic<bool> quitSeen{false};

void noteQuit(const QString &what)
{
    if (quitSeen.exchange(true))
        return;
    static const bool watched = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { quitSeen = false; });
    Q_UNUSED(watched)
    VEKLOG(VEKLogger::Warning) << "the program is quitting, waits run no event loop from now on: " << what;
}

// How often a wait looks at its work while the program quits.
constexpr unsigned long QuitPollMs = 5;

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool isBlockedWindow(const QWidget *window)
{
    const WaitState &s = state();
    for (const QPointer<QWidget> &dialog : s.dialogs) {
        if (dialog && dialog->window() == window)
            return false;
    }
    for (const QPointer<QWidget> &blocked : s.blocked) {
        if (blocked == window)
            return true;
    }
    return false;
}

bool InputGate::eventFilter(QObject *watched, QEvent *event)
{
    if (!isUserInput(event->type()))
        return false;
    if (auto *widget = qobject_cast<QWidget *>(watched))
        return isBlockedWindow(widget->window());
    // An action's shortcut comes to the action, not to a widget.
    if (auto *action = qobject_cast<QAction *>(watched)) {
        for (QWidget *widget : action->associatedWidgets()) {
            if (isBlockedWindow(widget->window()))
                return true;
        }
    }
    return false;
}

void tellObservers(bool waiting)
{
    auto &observers = state().observers;
    for (int i = observers.size() - 1; i >= 0; --i) {
        if (!observers.at(i).first)
            observers.removeAt(i);
    }
    const auto current = observers;
    for (const auto &observer : current) {
        if (observer.first)
            observer.second(waiting);
    }
}

// One wait on the stack: the outermost one closes the gate and tells the observers.
class Stacked
{
public:
    Stacked(const QString &what, QWidget *dialog)
    {
        WaitState &s = state();
        s.what << what;
        s.dialogs << dialog;
        if (s.depth++ > 0)
            return;
        // A dialog made earlier but shown only during the wait is one of its boxes.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() || !qobject_cast<QDialog *>(window))
                s.blocked << window;
        }
        qApp->installEventFilter(&s.gate);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        tellObservers(true);
    }

    ~Stacked()
    {
        WaitState &s = state();
        s.what.removeLast();
        s.dialogs.removeLast();
        if (--s.depth > 0)
            return;
        s.blocked.clear();
        qApp->removeEventFilter(&s.gate);
        QApplication::restoreOverrideCursor();
        tellObservers(false);
    }

    Stacked(const Stacked &) = delete;
    Stacked &operator=(const Stacked &) = delete;
};

} // namespace

GuiWait::GuiWait(const QString &what, int boundMs)
    : m_what(what)
    , m_bound(boundMs)
{
}

GuiWait::~GuiWait() = default;

void GuiWait::setDialog(QWidget *dialog)
{
    m_dialog = dialog;
}

GuiWait::Result GuiWait::until(const std::function<bool()> &done)
{
    return wait(done, nullptr, nullptr);
}

bool GuiWait::active()
{
    return state().depth > 0;
}

bool GuiWait::quitting()
{
    return quitSeen;
}

QStringList GuiWait::waitingFor()
{
    return state().what;
}

void GuiWait::addObserver(QObject *owner, const std::function<void(bool)> &observer)
{
    state().observers.append({QPointer<QObject>(owner), observer});
}

GuiWait::Result GuiWait::wait(const std::function<bool()> &done, const QObject *source, const Connect &connect,
                              const std::function<bool()> &ended)
{
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    Q_UNUSED(source)
    if (done())
        return Result::Finished;

    const Stacked stacked(m_what, m_dialog);
    // The caller keeps the item pointers it had before the wait.
    const VEKItemReaper::Hold hold;
    QEventLoop loop;
    bool timedOut = false;
    bool woken = false;
    const auto wake = [&loop, &woken] {
        woken = true;
        loop.quit();
    };

    Connections connections;
    QTimer poll;
    if (connect) {
        connections = connect(wake);
    } else {
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                wake();
        });
        poll.start();
    }

    VEKClockTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &VEKClockTimer::timeout, &loop, [&] {
        timedOut = true;
        wake();
    });
    bound.start(m_bound);
    qint64 boundStart = VEKClock::elapsed();
    QMetaObject::Connection progress;
    if (m_progress) {
        progress = m_progress(&loop, [&] {
            if (timedOut)
                return;
            bound.start(m_bound);
            boundStart = VEKClock::elapsed();
        });
    }

    std::unique_ptr<QProgressDialog> notice;
    VEKClockTimer noticeTimer;
    noticeTimer.setSingleShot(true);
    QObject::connect(&noticeTimer, &VEKClockTimer::timeout, &loop, [&] {
        if (m_dialog && m_dialog->isVisible())
            return;
        VEKLOG(VEKLogger::Info) << "still waiting: " << m_what;
        notice = std::make_unique<QProgressDialog>(m_what, QString(), 0, 0, QApplication::activeWindow());
        notice->setObjectName(QStringLiteral("guiWaitNotice"));
        notice->setWindowTitle(QCoreApplication::translate("GuiWait", "Please wait"));
        notice->setMinimumDuration(0);
        notice->show();
    });
    noticeTimer.start(NoticeDelay);

    // The loop may end for a wake that does not mean done (a signal whose condition fails).
    // One that ends without a wake, or returns at once (-1), was ended by the application's
    // quit: from then on every loop returns at once and runs no timer, so the wait goes on
    // without one or it would spin for ever.
    bool quitting = false;
    while (!done() && !timedOut && !quitting) {
        woken = false;
        const int code = loop.exec();
        quitting = code == -1 || !woken;
        if (!quitting)
            quitSeen = false;
    }

    for (const QMetaObject::Connection &connection : qAsConst(connections))
        QObject::disconnect(connection);
    QObject::disconnect(progress);
    if (quitting && !done()) {
        noteQuit(m_what);
        return waitWithoutLoop(done, m_workEnded ? m_workEnded : ended, boundStart);
    }
    if (timedOut && !done()) {
        VEKLOG(VEKLogger::Warning) << "wait timed out: " << m_what;
        return Result::TimedOut;
    }
    return Result::Finished;
}

GuiWait::Result GuiWait::waitWithoutLoop(const std::function<bool()> &done, const std::function<bool()> &ended,
                                         qint64 boundStart) const
{
    // Nothing else of the window can run now: blocking costs it nothing, and the work's end
    // comes while the program still holds its drive.
    if (ended) {
        while (!done() && !ended() && VEKClock::elapsed() - boundStart < m_bound)
            QThread::msleep(QuitPollMs);
        if (done() || ended())
            return Result::Finished;
    }
    return Result::TimedOut;
}
