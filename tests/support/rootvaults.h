#ifndef ROOTVAULTS_H
#define ROOTVAULTS_H

#include "vekfilesystem.h"
#include "vekkey.h"
#include "vekvault.h"

#include <QDir>
#include <QThreadPool>

// Vaults made through the engine in a test folder and placed in the root, as an unlock leaves
// them: loaded, with their index written.

inline VEKVault *addRootVault(const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    if (!QDir().mkpath(path))
        return nullptr;
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(name, path, 1, VEKKey());
    vault->setLoaded(true);
    vault->setLocationType(VEKVault::LocalDisk);
    return vault->save() == 0 ? vault : nullptr;
}

// Frees every vault of the root; whoever shows items lets go of them first.
inline void clearRootVaults()
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    while (root->getItemCount() > 0)
        root->detachChild_imp(root->getItemAt(0));
    QThreadPool::globalInstance()->waitForDone();
}

#endif // ROOTVAULTS_H
