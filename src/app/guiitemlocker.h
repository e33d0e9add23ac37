#ifndef GUIITEMLOCKER_H
#define GUIITEMLOCKER_H

#include <memory>

class VEKItem;
class VEKItemTryLocker;

// An item lock taken on the GUI thread. The engine's locker polls without letting the window
// work; this one tries once and then through GuiWait, so a worker holding the item never
// freezes the window. After the bound (the engine's time-out unless given) it throws code 13
// like the engine's locker; a bound of 0 tries once and throws 13 at once when the item is
// busy. An item freed or taken out of the tree meanwhile gives code 10.
class GuiItemLocker
{
public:
    GuiItemLocker(VEKItem *item, bool write, int boundMs = -1);
    ~GuiItemLocker();
    GuiItemLocker(const GuiItemLocker &) = delete;
    GuiItemLocker &operator=(const GuiItemLocker &) = delete;

    void release();

private:
    std::unique_ptr<VEKItemTryLocker> m_locker;
};

#endif // GUIITEMLOCKER_H
