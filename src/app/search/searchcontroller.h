#ifndef SEARCHCONTROLLER_H
#define SEARCHCONTROLLER_H

#include <QFuture>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

class MainWindow;

// The search field: the index over the open vaults, built on the pool when first needed, and
// its hits in the vault views.
class SearchController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchController)

public:
    explicit SearchController(MainWindow *window);

    // Every change of the text searches at once; the first search after the tree changed
    // builds the index while a wait box runs.
    void textChanged(const QString &text);
    // The lock and shut-down: a running build stops and the window waits for it (bounded), so
    // no item it holds is freed under it. False when it did not stop in time.
    bool cancelBuildAndWait();
    // Rebuilds the index on the pool while the window waits and paints.
    void rebuildNow();
    // The hits of the text in both vault views, which then take no drags or drops and offer
    // no adding.
    void showHits(const QString &text);
    // The window's end: the cancelled build has ended before the vaults go.
    void waitForBuild() { m_future.waitForFinished(); }
    // From the start of a build until its end was handled.
    bool buildRunning() const { return m_future.isStarted() && !m_future.isFinished(); }

private:
    // Builds the index on the worker pool while the wait box runs; the search follows in
    // buildFinished.
    void buildIndex();
    // The build ended: the wait box closes and the field's text is searched.
    void buildFinished();

    MainWindow *m_window;
    QFuture<void> m_future;
    QFutureWatcher<void> *m_watcher = nullptr;
    QPointer<QMessageBox> m_waitBox;
    // The build was stopped before its end: the index is partial, nothing is searched.
    bool m_buildCancelled = false;
    // From the start of a build until buildFinished ran for it.
    bool m_buildPending = false;
};

#endif // SEARCHCONTROLLER_H
