#ifndef SHOWNVAULTS_H
#define SHOWNVAULTS_H

#include "rootvaults.h"
#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"

// The vault models let go of every item before the root's vaults are freed, as the program
// does at lock time, and then show the empty root.
inline void clearShownVaults()
{
    VEKFileSystemModel *model = VEKFileSystemModel::getInstance();
    VEKFileSystemTreeModel *tree = VEKFileSystemTreeModel::getInstance();
    model->setContainer(VEKFileSystem::getInstance());
    tree->refresh();
    clearRootVaults();
    model->setContainer(VEKFileSystem::getInstance());
    tree->refresh();
}

#endif // SHOWNVAULTS_H
