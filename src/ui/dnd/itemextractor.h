#ifndef ITEMEXTRACTOR_H
#define ITEMEXTRACTOR_H

#include "vaultitemref.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <functional>

class VEKItem;

// Decrypts vault items into a local folder: files with their stored modification times,
// folders with their contents. Runs on any thread; each container stays read-locked while
// its children are written, so no reload or delete frees them meanwhile.
class ItemExtractor
{
    Q_DECLARE_TR_FUNCTIONS(ItemExtractor)

public:
    struct Entry
    {
        VaultItemRef ref;
        QString localPath; // the top-level entry in the folder
        bool complete = false;
        QString error;     // why the entry is not complete
    };

    // cancel, when given, is read between files.
    explicit ItemExtractor(const std::atomic<bool> *cancel = nullptr);

    // Called after each file with the plain bytes written so far.
    void setProgress(const std::function<void(qint64)> &progress) { m_progress = progress; }

    // Plain bytes below the items, for a progress range; 0 for what cannot be read now.
    static qint64 totalSize(const VaultItemRefs &refs);

    // One entry per item, in order. An item that no longer resolves, whose id changed or that
    // fails part-way is not complete; what was written of it is removed again.
    QVector<Entry> extract(const VaultItemRefs &refs, const QString &folder);

private:
    bool extractItem(VEKItem *item, const QString &target, QString &error);

    const std::atomic<bool> *m_cancel;
    std::function<void(qint64)> m_progress;
    qint64 m_done = 0;
};

#endif // ITEMEXTRACTOR_H
