#include "veksearchindex.h"

#include "vekexception.h"
#include "vekfilesystem.h"
#include "vekitem.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"

#include <QThread>

#include <algorithm>
#include <cstring>

namespace {

// The rebuild runs at the lowest priority so it does not compete with the window; the
// thread (usually a pool worker) gets its old priority back afterwards.
class LowPriorityScope
{
public:
    LowPriorityScope()
        : m_thread(QThread::currentThread())
        , m_old(m_thread->priority())
    {
        if (m_thread->isRunning())
            m_thread->setPriority(QThread::LowestPriority);
    }
    ~LowPriorityScope()
    {
        if (m_thread->isRunning())
            m_thread->setPriority(m_old == QThread::InheritPriority ? QThread::NormalPriority : m_old);
    }
    Q_DISABLE_COPY_MOVE(LowPriorityScope)

private:
    QThread *m_thread;
    QThread::Priority m_old;
};

int compareUnits(const ushort *a, int aLength, const ushort *b, int bLength)
{
    const int n = qMin(aLength, bLength);
    for (int i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
}

} // namespace

VEKSearchIndex::VEKSearchIndex()
{
    m_nameStart.push_back(0);
}

VEKSearchIndex *VEKSearchIndex::getInstance()
{
    static VEKSearchIndex *instance = new VEKSearchIndex;
    return instance;
}

void VEKSearchIndex::addItem(VEKItem *item)
{
    if (!item)
        return;
    std::lock_guard<std::mutex> lock(m_dataMutex);
    appendLocked(item);
    // Outside a rebuild, keep the unsorted tail short so lookups stay one binary search
    // plus a short scan; the merges cost amortised O(1) sorted moves per item.
    const int tail = int(m_items.size()) - int(m_sorted.size());
    if (!m_building && tail > 64 + int(m_sorted.size()) / 32)
        mergeTailLocked();
}

void VEKSearchIndex::addChildren(VEKItemContainer *container)
{
    if (!container)
        return;
    // The read lock keeps the children alive until each is held by a QPointer.
    VEKItemTryLocker itemLock(container, false, VEKItem::LockTimeout);
    const QList<VEKItem *> children = container->getChildren();
    std::lock_guard<std::mutex> lock(m_dataMutex);
    for (VEKItem *child : children) {
        if (m_building && m_cancel.load(std::memory_order_relaxed))
            break;
        appendLocked(child);
    }
}

void VEKSearchIndex::appendLocked(VEKItem *item)
{
    const QString lowered = item->getName().toLower();
    m_items.push_back(QPointer<VEKItem>(item));
    const ushort *units = lowered.utf16();
    m_names.insert(m_names.end(), units, units + lowered.size());
    m_nameStart.push_back(quint32(m_names.size()));
}

void VEKSearchIndex::clear()
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    clearLocked();
}

void VEKSearchIndex::clearLocked()
{
    // Swap with empty containers so the memory of a large index is given back.
    std::vector<QPointer<VEKItem>>().swap(m_items);
    std::vector<ushort>().swap(m_names);
    std::vector<quint32>(1, 0).swap(m_nameStart);
    std::vector<Entry>().swap(m_sorted);
    std::vector<quint32>().swap(m_rank);
    m_keyCount = 0;
}

int VEKSearchIndex::itemCount() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return int(m_items.size());
}

qint64 VEKSearchIndex::keyCount() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_keyCount;
}

int VEKSearchIndex::compareNames(quint32 a, quint32 b) const
{
    return compareUnits(nameData(a), nameLength(a), nameData(b), nameLength(b));
}

int VEKSearchIndex::compareWithText(quint32 seq, const ushort *text, int length) const
{
    return compareUnits(nameData(seq), nameLength(seq), text, length);
}

bool VEKSearchIndex::startsWith(quint32 seq, const ushort *text, int length) const
{
    return nameLength(seq) >= length && std::memcmp(nameData(seq), text, size_t(length) * sizeof(ushort)) == 0;
}

void VEKSearchIndex::mergeTailLocked()
{
    const int sortedCount = int(m_sorted.size());
    const int count = int(m_items.size());
    if (sortedCount == count)
        return;

    m_sorted.reserve(size_t(count));
    for (int seq = sortedCount; seq < count; ++seq) {
        const ushort *name = nameData(quint32(seq));
        const int length = nameLength(quint32(seq));
        quint64 head = 0;
        for (int i = 0; i < 4; ++i)
            head = (head << 16) | (i < length ? name[i] : 0);
        m_sorted.push_back(Entry{head, quint32(seq)});
    }
    // The heads order most pairs; only names that share their first four units are
    // compared in full. A name shorter than four units pads with 0, which sorts before
    // every unit, so head order agrees with name order.
    const auto less = [this](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        return compareNames(a.seq, b.seq) < 0;
    };
    std::sort(m_sorted.begin() + sortedCount, m_sorted.end(), less);
    std::inplace_merge(m_sorted.begin(), m_sorted.begin() + sortedCount, m_sorted.end(), less);

    m_rank.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        m_rank[m_sorted[size_t(i)].seq] = quint32(i);

    // Each name adds the prefixes it does not share with its neighbour in sorted order.
    m_keyCount = 0;
    for (int i = 0; i < count; ++i) {
        const quint32 seq = m_sorted[size_t(i)].seq;
        const int length = nameLength(seq);
        int common = 0;
        if (i > 0) {
            const quint32 prev = m_sorted[size_t(i - 1)].seq;
            const int limit = qMin(length, nameLength(prev));
            const ushort *a = nameData(seq);
            const ushort *b = nameData(prev);
            while (common < limit && a[common] == b[common])
                ++common;
        }
        m_keyCount += length - common;
    }
}

QList<VEKItem *> VEKSearchIndex::lookup(const QString &text) const
{
    QList<VEKItem *> result;
    const QString lowered = text.toLower();
    if (lowered.isEmpty())
        return result;
    const ushort *q = lowered.utf16();
    const int qLength = lowered.size();

    std::lock_guard<std::mutex> lock(m_dataMutex);
    const auto take = [&result](const QPointer<VEKItem> &item) {
        VEKItem *alive = item.data();
        if (alive && !alive->isRetired())
            result.append(alive);
    };

    // The tail holds the newest items.
    const int sortedCount = int(m_sorted.size());
    for (int seq = int(m_items.size()) - 1; seq >= sortedCount; --seq) {
        if (startsWith(quint32(seq), q, qLength))
            take(m_items[size_t(seq)]);
    }

    const auto first = std::partition_point(m_sorted.cbegin(), m_sorted.cend(), [&](const Entry &e) {
        return compareWithText(e.seq, q, qLength) < 0;
    });
    const auto last = std::partition_point(first, m_sorted.cend(), [&](const Entry &e) {
        return startsWith(e.seq, q, qLength);
    });
    const int lo = int(first - m_sorted.cbegin());
    const int hi = int(last - m_sorted.cbegin());
    const int hits = hi - lo;
    if (hits == 0)
        return result;
    result.reserve(result.size() + hits);

    std::vector<quint32> seqs(size_t(hits) + 1);
    if (hits < sortedCount / 64) {
        // Few hits: sorting them by adding order beats a pass over every item.
        std::transform(first, last, seqs.begin(), [](const Entry &e) { return e.seq; });
        seqs.resize(size_t(hits));
        std::sort(seqs.begin(), seqs.end(), std::greater<quint32>());
    } else {
        // Many hits: one pass over the adding order, without branches on the scattered hits.
        size_t n = 0;
        const quint32 width = quint32(hits);
        for (int seq = sortedCount - 1; seq >= 0; --seq) {
            seqs[n] = quint32(seq);
            n += (m_rank[size_t(seq)] - quint32(lo)) < width ? 1 : 0;
        }
        seqs.resize(n);
    }
    for (quint32 seq : seqs)
        take(m_items[seq]);
    return result;
}

void VEKSearchIndex::cancel()
{
    m_cancel.store(true);
}

void VEKSearchIndex::rebuildSearchIndex()
{
    cancel();
    LowPriorityScope lowPriority;
    std::lock_guard<std::mutex> build(m_buildMutex);

    VEKLOG(VEKLogger::Debug) << "Search index rebuild started";
    m_cancel.store(false);
    {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        clearLocked();
        m_building = true;
    }
    VEKLOG(VEKLogger::Debug) << "Search index cleared";

    walk(VEKFileSystem::getInstance());

    qint64 keys = 0;
    {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        m_building = false;
        mergeTailLocked();
        keys = m_keyCount;
    }
    if (m_cancel.load())
        VEKLOG(VEKLogger::Debug) << "Search index build terminated";
    else
        VEKLOG(VEKLogger::Debug).noquote().nospace() << "Search index build complete. Keys: " << keys;
}

// The walk of VEKItemContainer::forEachContainer (children before their parent, so the
// deepest items are added first), stopping at the next child once the flag is set. The
// read lock on each container is held while its subtree is walked: nobody can free a
// child under us, since removing one needs the container's write lock.
// Returns false when cancelled.
bool VEKSearchIndex::walk(VEKItemContainer *container)
{
    try {
        // Loading needs the write lock, so it comes before our read lock.
        container->ensureLoaded();
        VEKItemTryLocker itemLock(container, false, VEKItem::LockTimeout);
        const QList<VEKItem *> children = container->getChildren();
        for (VEKItem *child : children) {
            if (m_cancel.load())
                return false;
            const int kind = child->className();
            if (kind == VEKItem::FolderClass || kind == VEKItem::VaultClass) {
                if (!walk(static_cast<VEKItemContainer *>(child)))
                    return false;
            }
        }
        addChildren(container);
    } catch (const VEKException &e) {
        // One unreadable or busy container must not keep the others out of the index.
        VEKLOG(VEKLogger::Error) << "Search index skips folder" << container->getId() << ", error" << e.code();
    }
    return !m_cancel.load();
}

void addToSearchIndexCallback(VEKItemContainer *container)
{
    VEKSearchIndex::getInstance()->addChildren(container);
}

void VEKSearchIndex::truncateSearchIndex()
{
    cancel();
    LowPriorityScope lowPriority;
    std::lock_guard<std::mutex> build(m_buildMutex);
    m_cancel.store(false);
    clear();
    VEKLOG(VEKLogger::Debug) << "Search index cleared";
}
