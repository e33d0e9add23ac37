#ifndef UNIQUEUSBVAULTNAME_H
#define UNIQUEUSBVAULTNAME_H

#include <QString>

// The name under which the vault of the program's own drive enters the vault tree: the
// translated "USB Flash Drive", or that text followed by the first number from 1 that no
// vault bears (names compared without regard to case). Reads the root container only.
QString uniqueUsbVaultName();

#endif // UNIQUEUSBVAULTNAME_H
