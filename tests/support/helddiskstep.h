#ifndef HELDDISKSTEP_H
#define HELDDISKSTEP_H

#include "vekstoredfile.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <atomic>

// A slow disk without a sleep: once armed, the first write step (sync, rename or removal) made
// on a pool thread stops there until the test releases it. Steps on the GUI thread pass.
class HeldDiskStep
{
public:
    HeldDiskStep()
    {
        s_held = this;
        VEKStoredFile::setStepHook(&HeldDiskStep::step);
    }
    ~HeldDiskStep()
    {
        release();
        VEKStoredFile::setStepHook(nullptr);
        s_held = nullptr;
    }
    HeldDiskStep(const HeldDiskStep &) = delete;
    HeldDiskStep &operator=(const HeldDiskStep &) = delete;

    void arm() { m_armed = true; }
    // A pool thread stands at the held step.
    bool reached() const { return m_reached; }
    void release()
    {
        if (m_reached && !m_released.exchange(true))
            m_go.release();
    }

private:
    static int step(VEKStoredFile::Step)
    {
        HeldDiskStep *held = s_held;
        if (held && QThread::currentThread() != QCoreApplication::instance()->thread()
            && held->m_armed.exchange(false)) {
            held->m_reached = true;
            held->m_go.acquire();
        }
        return 0;
    }

    static inline HeldDiskStep *s_held = nullptr;
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_reached{false};
    std::atomic<bool> m_released{false};
    QSemaphore m_go;
};

#endif // HELDDISKSTEP_H
