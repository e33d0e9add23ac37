#ifndef VEKFOLDER_H
#define VEKFOLDER_H

#include "vekitemcontainer.h"

// A folder inside a vault; its children live in its own index file.
class VEKFolder : public VEKItemContainer
{
public:
    VEKFolder(VEKItemContainer *parent, const QString &name);
    // A folder read from an index record: unloaded and unchanged.
    VEKFolder(VEKItemContainer *parent, FromRecord tag);

    int className() const override;
    bool isRoot() const override;
    bool canAddFolder() const override;
    bool canAddFile() const override;
    bool isVault() const override;
    bool isOpen() override;
};

#endif // VEKFOLDER_H
