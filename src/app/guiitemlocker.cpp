#include "guiitemlocker.h"

#include "guiwait.h"
#include "vekexception.h"
#include "vekitem.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"

#include <QCoreApplication>
#include <QPointer>

GuiItemLocker::GuiItemLocker(VEKItem *item, bool write, int boundMs)
{
    const QPointer<VEKItem> guarded(item);
    int failure = VEKException::NoError;
    bool busy = false;
    // One attempt each time: the window goes on between them.
    const auto attempt = [&] {
        // An item that left the tree meanwhile is freed after the wait; it counts as gone now.
        if (!guarded || (!guarded->isRoot() && !guarded->getParent())) {
            failure = VEKException::InvalidPointer;
            return true;
        }
        try {
            m_locker = std::make_unique<VEKItemTryLocker>(item, write, 0);
            return true;
        } catch (const VEKException &e) {
            if (e.code() != VEKException::ItemLocked) {
                failure = e.code();
                return true;
            }
            if (!busy && boundMs != 0)
                VEKLOG(VEKLogger::Debug) << "waiting for an item in use:" << static_cast<const void *>(item);
            busy = true;
            return false;
        }
    };
    if (boundMs == 0) {
        if (!attempt())
            throw VEKException(VEKException::ItemLocked);
    } else {
        GuiWait wait(QCoreApplication::translate("GuiWait", "Waiting for an item that is in use..."),
                     boundMs < 0 ? VEKItem::LockTimeout : boundMs);
        if (wait.until(attempt) == GuiWait::Result::TimedOut) {
            VEKLOG(VEKLogger::Warning) << "Lock timeout: an item stayed in use";
            throw VEKException(VEKException::ItemLocked);
        }
    }
    if (failure != VEKException::NoError) {
        m_locker.reset();
        throw VEKException(failure);
    }
}

GuiItemLocker::~GuiItemLocker() = default;

void GuiItemLocker::release()
{
    m_locker.reset();
}
