#ifndef UIRESOURCES_H
#define UIRESOURCES_H

// Registers the images of this library (":/res/...") once. The library is static, so its
// resources join the program only when something calls this; the models and views do.
void ensureUiResources();

#endif // UIRESOURCES_H
