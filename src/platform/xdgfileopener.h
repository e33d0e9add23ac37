#ifndef XDGFILEOPENER_H
#define XDGFILEOPENER_H

#include "fileopener.h"

#include <QStringList>

// Opens files through the desktop's file associations. The desktop is asked for the file
// type's default program first: without one, xdg-open would fall back to a browser or a
// text viewer, and the caller would never learn that nothing can edit the file. The path goes
// to the tools as an argument, never through a shell string. Safe on any thread.
class XdgFileOpener final : public FileOpener
{
public:
    bool open(const QString &absolutePath) override;
    // Only web addresses, and only when the desktop names a browser for them: xdg-open would
    // otherwise fail where nobody sees it.
    bool openUrl(const QUrl &url) override;

    // The desktop file of the default program for the file's type, empty when there is none.
    static QString defaultHandler(const QString &absolutePath);

private:
    // The tool's trimmed standard output, empty when it failed.
    static QString query(const QStringList &arguments);
};

#endif // XDGFILEOPENER_H
