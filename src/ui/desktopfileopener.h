#ifndef DESKTOPFILEOPENER_H
#define DESKTOPFILEOPENER_H

#include "fileopener.h"

// Opens files through the desktop's file associations (xdg-open and friends, reached
// through QDesktopServices with the path as a URL, never through a shell string).
class DesktopFileOpener final : public FileOpener
{
public:
    bool open(const QString &absolutePath) override;
};

#endif // DESKTOPFILEOPENER_H
