#include "guiitemlocker.h"

#include "vekexception.h"
#include "vekitem.h"
#include "vekitemtrylocker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

namespace {
const int sliceMs = 50;
}

GuiItemLocker::GuiItemLocker(VEKItem *item, bool write)
{
    const QPointer<VEKItem> guarded(item);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!guarded)
            throw VEKException(VEKException::InvalidPointer);
        try {
            m_locker = std::make_unique<VEKItemTryLocker>(item, write, sliceMs);
            return;
        } catch (const VEKException &e) {
            if (e.code() != VEKException::ItemLocked || clock.elapsed() >= VEKItem::LockTimeout)
                throw;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, sliceMs);
    }
}

GuiItemLocker::~GuiItemLocker() = default;

void GuiItemLocker::release()
{
    m_locker.reset();
}
