#include "vaultreloads.h"

#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekvault.h"

void followVaultReloads(VEKVault *vault)
{
    QObject::connect(vault, &VEKVault::containerReloading, VEKFileSystemModel::getInstance(),
                     &VEKFileSystemModel::forgetItems, Qt::UniqueConnection);
    QObject::connect(vault, &VEKVault::containerReloading, VEKFileSystemTreeModel::getInstance(),
                     &VEKFileSystemTreeModel::forgetItems, Qt::UniqueConnection);
}
