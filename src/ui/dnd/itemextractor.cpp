#include "itemextractor.h"

#include "fileutils.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <climits>

using Hollin::FileUtils;

namespace {

bool isContainer(const VEKItem *item)
{
    const int kind = item->className();
    return kind == VEKItem::FolderClass || kind == VEKItem::VaultClass || kind == VEKItem::ContainerClass;
}

qint64 sizeBelow(VEKItem *item)
{
    VEKItemTryLocker locker(item, false, VEKItem::LockTimeout);
    if (item->className() == VEKItem::FileClass)
        return item->getSize_imp();
    if (!isContainer(item))
        return 0;
    auto *container = static_cast<VEKItemContainer *>(item);
    container->ensureLoaded();
    qint64 total = 0;
    for (VEKItem *child : container->getChildren())
        total += sizeBelow(child);
    return total;
}

} // namespace

ItemExtractor::ItemExtractor(const std::atomic<bool> *cancel)
    : m_cancel(cancel)
{
}

qint64 ItemExtractor::totalSize(const VaultItemRefs &refs)
{
    qint64 total = 0;
    for (const VaultItemRef &ref : refs) {
        try {
            LockedItemRef locked(ref, false);
            if (locked.item())
                total += sizeBelow(locked.item());
        } catch (const VEKException &) {
            // Counted as nothing: the extraction reports the item itself.
        }
    }
    return total;
}

QVector<ItemExtractor::Entry> ItemExtractor::extract(const VaultItemRefs &refs, const QString &folder)
{
    QVector<Entry> entries;
    for (const VaultItemRef &ref : refs) {
        Entry entry;
        entry.ref = ref;
        const QString name = ref.path.section(QLatin1Char('/'), -1);
        entry.localPath = folder + QLatin1Char('/') + name;
        // Search hits may share a name: a later one goes into a numbered sub-folder of its own,
        // else it would replace the earlier copy, or delete it when it failed.
        if (QFileInfo::exists(entry.localPath)) {
            int n = 2;
            while (QFileInfo::exists(folder + QLatin1Char('/') + QString::number(n)))
                ++n;
            const QString place = folder + QLatin1Char('/') + QString::number(n);
            entry.localPath = place + QLatin1Char('/') + name;
            if (!QDir().mkdir(place)) {
                entry.error = tr("The folder %1 could not be created.").arg(place);
                entries << entry;
                continue;
            }
        }
        try {
            LockedItemRef locked(ref, false);
            if (!locked.item())
                entry.error = tr("%1 is no longer in the vault.").arg(ref.path);
            else
                entry.complete = extractItem(locked.item(), entry.localPath, entry.error);
        } catch (const VEKException &error) {
            entry.error = error.message();
        }
        if (!entry.complete) {
            // Half an entry is no entry: the receiver would take it for the whole item.
            if (QFileInfo(entry.localPath).isDir())
                FileUtils::removeDir(entry.localPath, true);
            else
                FileUtils::removeFile(entry.localPath, true);
        }
        entries << entry;
    }
    return entries;
}

bool ItemExtractor::extractItem(VEKItem *item, const QString &target, QString &error)
{
    if (m_cancel && m_cancel->load()) {
        error = tr("Cancelled.");
        return false;
    }
    VEKItemTryLocker locker(item, false, VEKItem::LockTimeout);
    const QString name = item->getName();
    if (QFile::encodeName(name).size() > NAME_MAX) {
        error = tr("The name %1 is too long for a file name here.").arg(name);
        return false;
    }
    if (item->className() == VEKItem::FileClass) {
        auto *file = static_cast<VEKFile *>(item);
        try {
            file->decrypt(target);
        } catch (const VEKException &failure) {
            error = tr("%1 could not be decrypted: %2").arg(name, failure.message());
            return false;
        }
        m_done += file->getSize_imp();
        if (m_progress)
            m_progress(m_done);
        return true;
    }
    if (!isContainer(item)) {
        error = tr("%1 is neither a file nor a folder.").arg(name);
        return false;
    }
    auto *container = static_cast<VEKItemContainer *>(item);
    container->ensureLoaded();
    if (!QDir().mkdir(target)) {
        error = tr("The folder %1 could not be created.").arg(target);
        return false;
    }
    for (VEKItem *child : container->getChildren()) {
        if (!extractItem(child, target + QLatin1Char('/') + child->getName(), error))
            return false;
    }
    // After the contents, which would move it again.
    if (FileUtils::setModificationTime(target, item->getModified()) != 0)
        VEKLOG(VEKLogger::Warning) << "cannot set the modification time of an extracted folder";
    return true;
}
