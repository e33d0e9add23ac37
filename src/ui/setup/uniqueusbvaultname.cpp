#include "uniqueusbvaultname.h"

#include "vekfilesystem.h"

#include <QCoreApplication>

QString uniqueUsbVaultName()
{
    const QString base = QCoreApplication::translate("MainWindowClass", "USB Flash Drive");
    VEKFileSystem *root = VEKFileSystem::getInstance();
    QString candidate = base;
    // The base is taken afresh each round, so numbers never pile up.
    for (int counter = 1; root->hasChild(candidate); ++counter)
        candidate = base + QString::number(counter);
    return candidate;
}
