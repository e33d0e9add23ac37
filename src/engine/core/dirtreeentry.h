#ifndef DIRTREEENTRY_H
#define DIRTREEENTRY_H

#include <QString>

// One element of the flat work list that Utils::expandDirTree builds from a selection.
struct DirTreeEntry
{
    QString sourcePath;
    QString targetPath;
    bool isFolder = false;
    qint64 size = 0; // 0 for folders
};

#endif // DIRTREEENTRY_H
