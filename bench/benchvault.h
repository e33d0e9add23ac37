#ifndef BENCHVAULT_H
#define BENCHVAULT_H

#include "vekfile.h"
#include "vekfolder.h"
#include "vekvault.h"

#include <QDateTime>

// The large vault of the benchmarks: 100,000 files in 1,000 folders, with names, sizes and
// dates like real ones.
const int folderCount = 1000;
const int filesPerFolder = 100;

inline void fillVault(VEKVault *vault)
{
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    for (int f = 0; f < folderCount; ++f) {
        VEKFolder *folder = vault->addFolder(QStringLiteral("Folder %1").arg(f, 4, 10, QLatin1Char('0')));
        for (int i = 0; i < filesPerFolder; ++i) {
            VEKFile *file = folder->addFile_imp();
            file->setName_imp(QStringLiteral("Document %1 of project %2.pdf").arg(i).arg(f));
            file->setSize(1000 + 37 * i + f);
            file->setFileSize(file->getSize_imp() + 512);
            file->setCreated(base.addSecs(f * 100 + i));
            file->setModified(base.addSecs(f * 100 + i + 60));
        }
    }
}

#endif // BENCHVAULT_H
