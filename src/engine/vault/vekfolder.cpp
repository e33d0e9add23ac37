#include "vekfolder.h"

VEKFolder::VEKFolder(VEKItemContainer *parent, const QString &name)
    : VEKItemContainer(name, parent)
{
}

VEKFolder::VEKFolder(VEKItemContainer *parent, FromRecord tag)
    : VEKItemContainer(QStringLiteral("load"), parent, tag)
{
}

int VEKFolder::className() const
{
    return FolderClass;
}

bool VEKFolder::isRoot() const
{
    return false;
}

bool VEKFolder::canAddFolder() const
{
    return true;
}

bool VEKFolder::canAddFile() const
{
    return true;
}

bool VEKFolder::isVault() const
{
    return false;
}

bool VEKFolder::isOpen()
{
    return true;
}
