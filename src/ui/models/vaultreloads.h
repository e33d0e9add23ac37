#ifndef VAULTRELOADS_H
#define VAULTRELOADS_H

class VEKVault;

// Lets the vault models forget the items below a container whose children a reload, an unload
// or a delete replaces: connects the vault's containerReloading to their forgetItems. From a
// worker the notice is queued and the worker goes on; the items it concerns are freed on the
// models' thread only after the notice was handled there (VEKItemReaper), so nothing waits.
void followVaultReloads(VEKVault *vault);

#endif // VAULTRELOADS_H
