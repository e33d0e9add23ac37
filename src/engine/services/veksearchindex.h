#ifndef VEKSEARCHINDEX_H
#define VEKSEARCHINDEX_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <mutex>
#include <vector>

class VEKItem;
class VEKItemContainer;

// Finds vault items by the beginning of their lower-cased names, most recently added first.
//
// Instead of a key per prefix, the lower-cased names sit in one buffer and an array of
// entries is kept sorted by name, so every item whose name starts with a text lies in one
// range found by binary search. Items added after the last sort wait in a short unsorted
// tail that lookups scan. Items are held through QPointer and freed only on the main thread
// (VEKItemReaper), so lookups run there: an item that a reload or a delete took out of the
// tree drops out of the answers, and the items returned stay valid until control returns to
// the event loop.
class VEKSearchIndex : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VEKSearchIndex)

public:
    static VEKSearchIndex *getInstance();

    void addItem(VEKItem *item);
    void clear();
    QList<VEKItem *> lookup(const QString &text) const;

    // Rebuilds from the whole item tree on the caller's thread; a rebuild started later
    // cancels this one and waits for it.
    void rebuildSearchIndex();
    // Stops a running rebuild and empties the index.
    void truncateSearchIndex();
    void cancel();

    // Adds every child of the container; a walk of the tree calls it for each container.
    void addChildren(VEKItemContainer *container);

    int itemCount() const;
    // The number of distinct prefixes of the indexed names, i.e. the keys a hash of every
    // prefix would hold; counted when the tail is sorted in, so complete after a rebuild.
    qint64 keyCount() const;

protected:
    VEKSearchIndex();

private:
    struct Entry {
        quint64 head; // the first four UTF-16 units of the name, for a cheap first compare
        quint32 seq;  // position in adding order
    };

    void appendLocked(VEKItem *item);
    void clearLocked();
    // Sorts the tail into the entries.
    void mergeTailLocked();
    bool walk(VEKItemContainer *container);

    int compareNames(quint32 a, quint32 b) const;
    int compareWithText(quint32 seq, const ushort *text, int length) const;
    bool startsWith(quint32 seq, const ushort *text, int length) const;
    const ushort *nameData(quint32 seq) const { return m_names.data() + m_nameStart[seq]; }
    int nameLength(quint32 seq) const { return int(m_nameStart[seq + 1] - m_nameStart[seq]); }

    // Standard mutexes, which thread checkers see through (Qt's own is not instrumented).
    // Held by a rebuild or truncation for its whole length: the newest request wins.
    std::mutex m_buildMutex;
    // Guards the data below; held only for short steps, so lookups never wait for a build.
    mutable std::mutex m_dataMutex;
    std::atomic<bool> m_cancel{false};
    bool m_building = false;

    std::vector<QPointer<VEKItem>> m_items; // by seq
    std::vector<ushort> m_names;            // lower-cased names, back to back
    std::vector<quint32> m_nameStart;       // by seq, plus one past the end
    std::vector<Entry> m_sorted;            // seqs below m_sorted.size(), sorted by name
    std::vector<quint32> m_rank;            // by seq: position in m_sorted
    qint64 m_keyCount = 0;
};

// Adds every child of the container to the search index; a walk with
// VEKItemContainer::forEachContainer can pass it.
void addToSearchIndexCallback(VEKItemContainer *container);

#endif // VEKSEARCHINDEX_H
