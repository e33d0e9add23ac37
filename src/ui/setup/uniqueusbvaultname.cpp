#include "uniqueusbvaultname.h"

#include "vekfilesystem.h"

#include <QCoreApplication>

QString uniqueUsbVaultName(const VEKItem *leaving)
{
    const QString base = QCoreApplication::translate("MainWindowClass", "USB Flash Drive");
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QString candidate = base;
    // The base is taken afresh each round, so numbers never pile up.
    const auto taken = [&](const QString &name) {
        const VEKItem *holder = root->childByName(name);
        return holder && holder != leaving;
    };
    for (int counter = 1; taken(candidate); ++counter)
        candidate = base + QString::number(counter);
    return candidate;
}
