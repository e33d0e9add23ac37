#ifndef VEKSAVEFILE_H
#define VEKSAVEFILE_H

#include <QSaveFile>

// QSaveFile whose commit also fails when the last buffered bytes or the flush to disk fail;
// QSaveFile::commit() alone lets both errors pass and renames an incomplete file into place.
class VEKSaveFile : public QSaveFile
{
    Q_OBJECT
public:
    explicit VEKSaveFile(const QString &name);

    // Writes out the buffer and flushes the temporary file to disk; false on any error.
    bool flushToDisk();
    // flushToDisk(), then renames the file over the target.
    // On failure the temporary file is removed and the target is left as it was.
    bool commitToDisk();
};

#endif // VEKSAVEFILE_H
