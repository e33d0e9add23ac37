#ifndef UIRESOURCES_H
#define UIRESOURCES_H

// The images of the user interface under ":/res/" live in this static library; its resource
// registration must be pulled in by name before the first image is used.
class UiResources
{
public:
    static void init();
};

#endif // UIRESOURCES_H
