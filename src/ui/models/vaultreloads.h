#ifndef VAULTRELOADS_H
#define VAULTRELOADS_H

class VEKVault;

// Lets the vault models forget the items below a container before the vault's reload frees
// them: connects the vault's containerReloading to their forgetItems. The signal comes from the
// thread that reloads; from a worker the models act on their own thread while the worker waits.
void followVaultReloads(VEKVault *vault);

#endif // VAULTRELOADS_H
