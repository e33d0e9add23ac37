#ifndef RECORDINGWINDOW_H
#define RECORDINGWINDOW_H

#include "itemextractor.h"
#include "mainwindowbase.h"
#include "testfiles.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekfilesystemmodel.h"
#include "vekitemcontainer.h"

#include <QDir>
#include <QTemporaryDir>

// A main window for the views' tests: it records what the views ask of it. Extraction is real
// (so a test sees the files); drops and removals are only recorded; the answers of the boxes, the
// delete confirmation and the lock are set by the test.
class RecordingWindow : public MainWindowBase
{
public:
    QStringList calls;
    QList<int> answers;          // showMessage answers, in order; 0 when none is left
    QStringList messages;        // texts of the boxes
    bool confirmAnswer = true;
    bool locked = false;
    bool lockDuringExtract = false;
    bool pellmor = false;
    bool copyResult = true;

    bool decryptItems(const QList<VEKItem *> &items, const QString &folder, QStringList *extracted) override
    {
        VaultItemRefs refs;
        for (VEKItem *item : items)
            refs << VaultItemRef::of(item);
        calls << QStringLiteral("decrypt %1").arg(folder);
        bool all = true;
        for (const ItemExtractor::Entry &entry : ItemExtractor().extract(refs, folder)) {
            if (entry.complete && extracted)
                *extracted << entry.ref.path;
            all = all && entry.complete;
        }
        locked = locked || lockDuringExtract;
        return all;
    }
    bool copyLocalItems(const QStringList &paths, const QString &folder, bool move) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(move ? "move" : "copy", paths.join(QLatin1Char(',')), folder);
        return copyResult;
    }
    bool confirmFileDelete() override
    {
        calls << QStringLiteral("confirm");
        return confirmAnswer;
    }
    void unloadVaultsIfLocked() override { calls << QStringLiteral("unloadIfLocked"); }
    int showMessage(int, const QString &, const QString &text, const QStringList &) override
    {
        messages << text;
        return answers.isEmpty() ? 0 : answers.takeFirst();
    }
    bool isLocked() const override { return locked; }
    bool isPellmorDevice() const override { return pellmor; }
    void showContainer(VEKItemContainer *container) override
    {
        VEKFileSystemModel::getInstance()->setContainer(container);
    }
    // What the window's controller does with drops is its own tests' business: here they are
    // only recorded.
    void dropVaultItems(const QStringList &paths, const QString &target, bool move) override
    {
        calls << QStringLiteral("dropItems %1 %2 %3").arg(target, paths.join(QLatin1Char(',')), move ? "move" : "copy");
    }
    void dropLocalFiles(const QStringList &paths, const QString &target, bool move) override
    {
        calls << QStringLiteral("dropFiles %1 %2 %3").arg(target, paths.join(QLatin1Char(',')), move ? "move" : "copy");
    }
    QVector<ItemExtractor::Entry> extractForTransfer(const VaultItemRefs &refs, const QString &folder,
                                                     const std::shared_ptr<std::atomic<bool>> &cancel) override
    {
        return ItemExtractor(cancel.get()).extract(refs, folder);
    }
    int removeVaultItems(const VaultItemRefs &refs) override
    {
        QStringList paths;
        for (const VaultItemRef &ref : refs)
            paths << ref.path;
        calls << QStringLiteral("remove ") + paths.join(QLatin1Char(','));
        return refs.size();
    }
    void refreshLocalFileList(const QString &) override {}
    void selectCurrentDirViewItem() override {}

    int count(const QString &prefix) const
    {
        int n = 0;
        for (const QString &call : calls)
            n += call.startsWith(prefix) ? 1 : 0;
        return n;
    }
};

// A file with that content in the container, added through the engine.
inline VEKFile *storeFile(VEKItemContainer *folder, const QString &name, const QByteArray &content,
                          const QString &scratch)
{
    const QString dir = scratch + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    writeAll(path, content);
    VEKFile *file = folder->addFile(path);
    file->encrypt(path);
    return file;
}

// The plain content of the vault file at the path, or a null array.
inline QByteArray vaultContent(const QString &path, const QString &scratch)
{
    VEKItem *item = VEKFileSystem::getInstance()->findContainer(path);
    if (!isFileItem(item))
        return QByteArray();
    const QString target = scratch + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::Id128);
    static_cast<VEKFile *>(item)->decrypt(target);
    return readAll(target);
}

#endif // RECORDINGWINDOW_H
