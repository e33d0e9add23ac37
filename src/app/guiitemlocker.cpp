#include "guiitemlocker.h"

#include "guiwait.h"
#include "vekexception.h"
#include "vekitem.h"
#include "vekitemtrylocker.h"

#include <QCoreApplication>
#include <QPointer>

GuiItemLocker::GuiItemLocker(VEKItem *item, bool write)
{
    const QPointer<VEKItem> guarded(item);
    int failure = VEKException::NoError;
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
            if (e.code() == VEKException::ItemLocked)
                return false;
            failure = e.code();
            return true;
        }
    };
    GuiWait wait(QCoreApplication::translate("GuiWait", "Waiting for an item that is in use..."), VEKItem::LockTimeout);
    if (wait.until(attempt) == GuiWait::Result::TimedOut)
        throw VEKException(VEKException::ItemLocked);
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
