#ifndef RWTRYLOCKER_H
#define RWTRYLOCKER_H

class RecursiveRWLock;

// Takes one item lock for the length of a scope, or throws VEKException code 13 when the
// lock does not come free within the time-out.
class RWTryLocker
{
public:
    RWTryLocker(RecursiveRWLock *lock, bool write, int timeout);
    ~RWTryLocker();

    bool isLocked() const { return locked; }

private:
    RWTryLocker(const RWTryLocker &) = delete;
    RWTryLocker &operator=(const RWTryLocker &) = delete;

    RecursiveRWLock *lock;
    bool locked;
};

#endif // RWTRYLOCKER_H
