#ifndef VEKITEMLOCKPAIR_H
#define VEKITEMLOCKPAIR_H

#include <memory>

class VEKItem;
class VEKItemTryLocker;

// Write locks on two items taken all or nothing, for the operations that change two places of
// the tree at once (a move between folders). It never holds one of them while it waits for the
// other, so two opposite moves, or a move against a save that holds read locks along the tree,
// never wait for each other. Throws VEKException code 13 after the time-out (-1: none), or at
// once when the calling thread holds a read lock that one of the requests would wait for.
class VEKItemLockPair
{
public:
    VEKItemLockPair(VEKItem *first, bool firstChildren, VEKItem *second, bool secondChildren, int timeout);
    ~VEKItemLockPair();
    VEKItemLockPair(const VEKItemLockPair &) = delete;
    VEKItemLockPair &operator=(const VEKItemLockPair &) = delete;

private:
    std::unique_ptr<VEKItemTryLocker> m_first;
    std::unique_ptr<VEKItemTryLocker> m_second;
};

#endif // VEKITEMLOCKPAIR_H
