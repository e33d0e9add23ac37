#ifndef DIALOGDRIVER_H
#define DIALOGDRIVER_H

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drives a modal dialog that a test cannot reach from its own stack: a zero-delay timer looks
// for a visible window with the object name (the dialog's modal loop keeps timers running)
// and hands it to the action once it shows. The timer gives up after the time-out, so a
// dialog that never comes does not hang the test; wasRun() tells whether it came.
class DialogDriver : public QObject
{
public:
    using Action = std::function<void(QWidget *)>;

    DialogDriver(const QString &objectName, Action action, int timeoutMs = 10000)
        : m_name(objectName)
        , m_action(std::move(action))
        , m_timeout(timeoutMs)
    {
        m_clock.start();
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    bool wasRun() const { return m_run; }
    int runs() const { return m_runs; }

    // Keeps watching after the first run and drives every new dialog of that name (one asked
    // again and again), until the driver goes.
    void setRepeating(bool repeating) { m_repeating = repeating; }

    // Clicks the child button of that name.
    static void click(QWidget *window, const QString &buttonName)
    {
        if (auto *button = window->findChild<QAbstractButton *>(buttonName))
            button->click();
    }

private:
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == m_name && widget != m_last) {
                if (!m_repeating)
                    m_timer.stop();
                m_run = true;
                ++m_runs;
                m_last = widget;
                m_action(widget);
                return;
            }
        }
        if (!m_repeating && m_clock.elapsed() > m_timeout)
            m_timer.stop();
    }

    QString m_name;
    Action m_action;
    int m_timeout;
    QElapsedTimer m_clock;
    QTimer m_timer;
    bool m_run = false;
    bool m_repeating = false;
    int m_runs = 0;
    QPointer<QWidget> m_last;
};

#endif // DIALOGDRIVER_H
