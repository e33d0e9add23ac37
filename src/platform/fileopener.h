#ifndef FILEOPENER_H
#define FILEOPENER_H

#include <QString>

class QUrl;

// "Open this file in the program the desktop associates with it". The program installs the
// desktop's own (XdgFileOpener) at start-up; tests install a recording one.
class FileOpener
{
public:
    virtual ~FileOpener();

    // True when the desktop accepted the request.
    virtual bool open(const QString &absolutePath) = 0;
    // Opens a web address in the desktop's browser; false when there is none (this base has
    // none).
    virtual bool openUrl(const QUrl &url);

    // The installed opener, null while there is none. Not owned: it must outlive its use.
    static FileOpener *instance();
    static void setInstance(FileOpener *opener);
};

#endif // FILEOPENER_H
