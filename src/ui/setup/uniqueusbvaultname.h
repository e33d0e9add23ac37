#ifndef UNIQUEUSBVAULTNAME_H
#define UNIQUEUSBVAULTNAME_H

#include <QString>

class VEKItem;

// The name under which the vault of the program's own drive enters the vault tree: the
// translated "USB Flash Drive", or that text followed by the first number from 1 that no
// vault bears (names compared without regard to case). Reads the root container only.
// leaving: a vault about to be replaced, whose name counts as free.
QString uniqueUsbVaultName(const VEKItem *leaving = nullptr);

#endif // UNIQUEUSBVAULTNAME_H
