#ifndef FILEOPENER_H
#define FILEOPENER_H

#include <QString>

// "Open this file in the program the desktop associates with it". The program installs the
// desktop's own (XdgFileOpener) at start-up; tests install a recording one.
class FileOpener
{
public:
    virtual ~FileOpener();

    // True when the desktop accepted the request.
    virtual bool open(const QString &absolutePath) = 0;

    // The installed opener, null while there is none. Not owned: it must outlive its use.
    static FileOpener *instance();
    static void setInstance(FileOpener *opener);
};

#endif // FILEOPENER_H
