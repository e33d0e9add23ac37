#ifndef DIALOGRESOURCES_H
#define DIALOGRESOURCES_H

// Registers the dialogs' images (":/res/...") once. They live in this static library, whose
// resource object the linker would drop unless something calls into it.
void initDialogResources();

#endif // DIALOGRESOURCES_H
