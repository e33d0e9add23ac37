#ifndef OPENEDCOPIES_H
#define OPENEDCOPIES_H

#include "fileopener.h"
#include "fileutils.h"
#include "processvalues.h"
#include "transferfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

// Stands in for the desktop: opens nothing, says it did.
class SilentOpener final : public FileOpener
{
public:
    bool open(const QString &) override { return true; }
};

// Whether plain text of a vault is left outside it: an opened copy, a transfer folder that is
// still held, or one left in the temporary folder.
inline bool plaintextLeft()
{
    // Opened copies lie in folders below the run's folder, beside its own lock file.
    QDirIterator it(tempCopiesPath, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        if (QFileInfo(it.next()).absolutePath() != QFileInfo(tempCopiesPath).absoluteFilePath())
            return true;
    }
    return !TransferFolder::all().isEmpty()
        || !QDir(Hollin::FileUtils::tempPath()).entryList({"transfer-*"}, QDir::Dirs | QDir::Hidden).isEmpty();
}

#endif // OPENEDCOPIES_H
