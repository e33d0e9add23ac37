#include "desktopfileopener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopFileOpener::open(const QString &absolutePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}
