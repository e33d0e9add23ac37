#ifndef VEKITEMREAPER_H
#define VEKITEMREAPER_H

#include <QList>

class QThread;
class VEKItem;

// Frees the vault items that left the tree (a reload, an unload, a delete), and frees them only
// on the thread that owns the tree: the application's main thread.
//
// Why: the window, its models, the search index and the watcher keep item pointers outside the
// item locks. A pool thread that reloads an index must not free an item the window is painting.
// Items that leave the tree on another thread wait here and are freed by an event the main
// thread handles after every event posted before it; so the containerReloading notice, queued
// to the receivers on the main thread before the items were retired, always arrives first, and
// a QPointer read on the main thread tells the truth. Items that leave on the main thread are
// freed at once, after their holders there were told directly.
//
// Code on the main thread that keeps an item pointer across a wait that runs events (the
// window's one wait holds one) holds a Hold meanwhile, or finds the
// item again by path or id afterwards. A worker that keeps an item (its vault, to save it)
// beyond the item locks pins it (VEKItemPin) while it still holds a lock on it.
class VEKItemReaper
{
public:
    // Takes items that no container lists any more and whose parent link is cleared; each takes
    // its own subtree with it.
    static void retire(const QList<VEKItem *> &items);
    // Frees every retired item now, unless a Hold is active. Main thread only.
    static void reap();
    // Items waiting to be freed.
    static int pending();
    // The thread that frees items (the main thread; the calling thread without an application).
    static QThread *ownerThread();

    // While one lives on the main thread, nothing is freed there; reaping resumes when the last
    // one goes.
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };

private:
    friend class VEKItemPin;
    VEKItemReaper() = delete;
};

// Keeps an item from being freed while it lives: a retired item that is pinned waits with the
// reaper until its last pin goes. Take it while holding a lock on the item (or on one below
// it), so the item cannot have been freed already. It keeps the item itself; of its subtree
// only what still hangs below it when it is freed.
class VEKItemPin
{
public:
    explicit VEKItemPin(VEKItem *item);
    ~VEKItemPin();
    VEKItemPin(const VEKItemPin &) = delete;
    VEKItemPin &operator=(const VEKItemPin &) = delete;
    VEKItem *item() const { return m_item; }

private:
    VEKItem *m_item;
};

#endif // VEKITEMREAPER_H
