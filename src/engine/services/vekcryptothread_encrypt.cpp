#include "vekcryptothread_batch.h"

#include "filetimes.h"
#include "fileutils.h"
#include "utils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekitemcontainer.h"
#include "vekitemreaper.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "veklogger.h"
#include "vekstoredfile.h"
#include "vekstoredtime.h"
#include "vekvault.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <openssl/rand.h>

#include <cstring>
#include <deque>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <vector>

using Hollin::FileUtils;
using namespace VEKCryptoRun;

VEKCryptoThread::Batch::Target *VEKCryptoThread::Batch::targetFor(const QString &path)
{
    auto known = targetIndex.constFind(path);
    if (known != targetIndex.constEnd())
        return known.value();
    targets.push_back(std::make_unique<Target>());
    Target &target = *targets.back();
    targetIndex.insert(path, &target);
    target.path = path;
    readTarget(target);
    return &target;
}

void VEKCryptoThread::Batch::readTarget(Target &target)
{
    const QString path = target.path;
    target.names.clear();
    target.added.clear();
    try {
        // Read under the folder's lock; the files are written without it and the folder is
        // looked up again when they join it.
        HeldLock lock(VEKFileSystem::getInstance()->lockItem(path, false, VEKItem::LockTimeout));
        auto *folder = lock ? dynamic_cast<VEKItemContainer *>(lock->getItem()) : nullptr;
        VEKItem *vaultItem = nullptr;
        if (!folder) {
            target.error = VEKException::NoDestination;
        } else if (getVault(folder, vaultItem) != 0) {
            VEKLOG(VEKLogger::Error) << "getVault failed";
            target.error = VEKException::VaultNotFound;
        } else if (!folder->canAddFile()) {
            target.error = VEKException::InvalidPointer;
        } else {
            auto *vault = static_cast<VEKVault *>(vaultItem);
            folder->ensureLoaded();
            target.folderId = folder->getId();
            target.vaultName = vault->getName();
            target.vaultFolder = vault->getPhysicalPath_imp();
            target.vaultPath = folder->getVaultPath_imp();
            target.cipherId = vault->getCipherType();
            target.largeFiles = vault->supportsLargeFiles();
            target.keys = leasesFor(vault->getKey());
            for (VEKItem *child : folder->getChildren())
                target.names.insert(child->getName().toCaseFolded(),
                                    qMakePair(child->getId(), child->className() == VEKItem::FileClass));
        }
    } catch (const VEKException &e) {
        target.error = e.result();
    }
}

int VEKCryptoThread::Batch::prepareEncrypt(int index, Slot &slot, QHash<QString, quint64> &freeLeft)
{
    const Job &job = jobs.at(index);
    slot.name = FileUtils::getFileName(job.localPath);
    if (slot.name.isEmpty())
        return VEKException::FileNotFound;
    if (!FileUtils::isValidFileName(slot.name) || !VEKItem::isSafeName(slot.name))
        return VEKException::BadFileName;
    slot.target = targetFor(run->targetFolders.isEmpty() ? run->targetFolder : run->targetFolders.value(index));
    Target &target = *slot.target;
    if (target.error)
        return target.error;

    const QString key = slot.name.toCaseFolded();
    if (target.added.contains(key))
        return NameTakenByBatch;
    const auto existing = target.names.constFind(key);
    // An item that came or went since the caller looked is a change made meanwhile.
    if (job.checkSeen && job.seenAbsent != (existing == target.names.constEnd()))
        return VEKException::FileExists;
    if (existing != target.names.constEnd()) {
        {
            QMutexLocker lock(&run->mutex);
            run->existed = true;
        }
        if (!run->replace)
            return VEKException::FileExists;
        // Only a file replaces a file.
        if (!existing->second)
            return VEKException::InvalidPointer;
        slot.replaces = true;
        slot.id = existing->first;
    } else {
        slot.id = QUuid::createUuid();
    }
    target.added.insert(key);

    // The free space is asked once per vault and counted down by the sizes the jobs give; a
    // new data file is complete before it replaces anything, so a file needs its whole size.
    const quint64 dataSize = quint64(qMax<qint64>(0, job.size)) + HeaderSize;
    auto left = freeLeft.find(target.vaultFolder);
    if (left == freeLeft.end()) {
        quint64 freeBytes = 0;
        if (!Utils::getFreeDisk(target.vaultFolder, freeBytes))
            return VEKException::CannotEncrypt;
        left = freeLeft.insert(target.vaultFolder, freeBytes);
    }
    if (dataSize > left.value())
        return VEKException::DiskFull;
    if (!target.largeFiles && dataSize > Fat32MaxFileSize)
        return VEKException::CannotEncrypt;
    left.value() -= dataSize;
    return VEKException::NoError;
}

int VEKCryptoThread::Batch::openLocal(int index, Slot &slot, LocalFolders &folders)
{
    const QString localPath = jobs.at(index).localPath;
    const QString folder = folderOf(localPath);
    auto source = std::make_unique<VEKStoredFile>(folders.at(folder), localPath.mid(folder.size() + 1));
    if (!source->open(QIODevice::ReadOnly) || !statOpen(int(source->handle()), slot.local)) {
        const QFileInfo info(localPath);
        if (!info.exists() || info.isDir())
            return VEKException::FileNotFound;
        const QString text = tr("Cannot open file for read %1\nError: %2").arg(localPath, source->errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKFileAccessDeny(text); });
        return VEKException::AccessDenied;
    }
    if (!slot.target->largeFiles && quint64(slot.local.size) + HeaderSize > Fat32MaxFileSize)
        return VEKException::CannotEncrypt;
    // Before the first read: a write the reads could miss shows in the watch.
    slot.watch = sourceWatch.watch(int(source->handle()), localPath, slot.local.device);
    slot.source = std::move(source);
    return VEKException::NoError;
}

int VEKCryptoThread::Batch::encryptOne(Slot &slot, bool large, const char *givenNonce)
{
    Target &target = *slot.target;
    const QString idText = FileUtils::fileNameFromUuid(slot.id);
    // Written beside its final name: a kill leaves a temporary that the next load removes, never
    // a cut-short data file that a repair would take for an item.
    auto out = std::make_unique<VEKStoredFile>(dataFolder(target.vaultFolder, idText, true), idText);
    out->setNamedWhenWhole(true);
    if (!out->open(slot.replaces ? QIODevice::WriteOnly : QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const QString text = tr("Cannot open file for write %1\nError: %2").arg(out->path(), out->errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKCryptToError(text); });
        return VEKException::WriteError;
    }
    const KeyLease lease(*target.keys);
    char nonce[16] = {};
    if (givenNonce) {
        std::memcpy(nonce, givenNonce, VEKCrypto::NonceSize);
    } else if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce), VEKCrypto::NonceSize) != 1) {
        VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
        return VEKException::EncryptionError;
    }
    // No valid time: the header carries the "no time" value.
    const QString headerName = target.vaultPath + QLatin1Char('/') + slot.name;
    qint64 plainBytes = 0;
    int result = VEKException::NoError;
    if (large) {
        const int header = VEKCrypto::writeFileHeader(out.get(), nonce, QDateTime(), headerName, target.cipherId,
                                                      lease.key());
        if (header != 0) {
            VEKLOG(VEKLogger::Error) << "error during writeFileHeader";
            return header == VEKException::EncryptionError ? header : VEKException::writeFailure(*out);
        }
        result = transfer(*slot.source, *out, nonce, slot.local.size + HeaderSize, plainBytes, target.cipherId,
                          lease.key(), true);
    } else {
        // Header and body in one buffer and one write; one byte more than the size tells a
        // file that grew meanwhile.
        QByteArray bytes(HeaderSize + int(qBound<qint64>(0, slot.local.size, BlockSize)) + 1, Qt::Uninitialized);
        const auto wipeBytes = qScopeGuard([&bytes] { VEKKey::wipe(bytes); });
        beforeSourceRead(slot.source->path(), 0);
        plainBytes = slot.source->read(bytes.data() + HeaderSize, bytes.size() - HeaderSize);
        if (plainBytes < 0) {
            VEKLOG(VEKLogger::Error) << "error reading file" << slot.source->errorString();
            result = VEKException::ReadError;
        } else if (plainBytes >= bytes.size() - HeaderSize) {
            result = VEKException::SourceChanged; // grown since its open
        } else if (VEKCrypto::makeFileHeader(bytes.data(), nonce, QDateTime(), headerName, target.cipherId, lease.key())
                       != 0
                   || VEKCrypto::cryptAt(bytes.data() + HeaderSize, plainBytes, HeaderSize, nonce, target.cipherId,
                                         lease.key())
                       != 0) {
            VEKLOG(VEKLogger::Error) << "error during writeFileHeader";
            result = VEKException::EncryptionError;
        } else if (out->write(bytes.constData(), HeaderSize + plainBytes) != HeaderSize + plainBytes) {
            VEKLOG(VEKLogger::Error) << "error writing file" << out->errorString();
            result = VEKException::writeFailure(*out);
        }
    }
    // Read to its end: the file must still be the one its open found, and no write may have come
    // meanwhile, or the item would hold part of one file and part of another.
    if (result == VEKException::NoError
        && (!unchangedSince(int(slot.source->handle()), slot.source->path(), slot.local) || slot.watch.changed()))
        result = VEKException::SourceChanged;
    if (result == VEKException::SourceChanged)
        VEKLOG(VEKLogger::Warning) << "a file changed while it was being added:" << slot.source->path();
    slot.source.reset();
    slot.watch.end();
    if (result == VEKException::NoError && run->cancel)
        result = VEKException::Cancelled;
    if (result != VEKException::NoError)
        return result; // out removes the new file or the temporary
    if (out->finish(syncEach) != VEKStoredFile::Ok)
        return VEKException::writeFailure(*out);
    slot.plainBytes = plainBytes;
    slot.storedBytes = plainBytes + HeaderSize;
    slot.created = VEKStoredTime::fromLocalMSecs(slot.local.born);
    slot.modified = VEKStoredTime::fromLocalMSecs(slot.local.modified);
    slot.out = std::move(out);
    return VEKException::NoError;
}

void VEKCryptoThread::Batch::encryptAll()
{
    // Dates of the local files become stored dates with one zone lookup per day.
    const VEKStoredTime::ZoneScope zones;
    QHash<QString, quint64> freeLeft;
    QList<int> pending;
    qint64 pendingBytes = 0;
    // A run of one file is ciphered block by block here, with its progress.
    const bool alone = jobs.size() == 1;
    LocalFolders folders;
    for (int i = 0; i < jobs.size() && !stopping(); ++i) {
        Slot &slot = jobSlots[size_t(i)];
        int prepared = prepareEncrypt(i, slot, freeLeft);
        if (prepared == NameTakenByBatch) {
            // Two files of one name for one folder: the first goes in before the second is
            // looked at, as when they came one by one.
            seal(pending);
            commitGroups();
            pendingBytes = 0;
            readTarget(*slot.target);
            slot = Slot();
            prepared = prepareEncrypt(i, slot, freeLeft);
        }
        if (prepared != VEKException::NoError) {
            // The files written before go in first; then the batch may end here.
            if (endsTheBatch(prepared)) {
                seal(pending);
                commitGroups();
            }
            finishJob(i, prepared);
            continue;
        }
        if (alone || jobs.at(i).size >= BlockSize) {
            // A large file goes alone, after the small ones before it.
            drain();
            int result = openLocal(i, slot, folders);
            if (result == VEKException::NoError)
                result = encryptOne(slot, true);
            if (result != VEKException::NoError) {
                settle(slot, result);
                seal(pending);
                commitGroups();
                finishJob(i, result);
                continue;
            }
        } else {
            addToChunk(i);
        }
        pending << i;
        pendingBytes += jobs.at(i).size;
        if (timeToSeal(pending, pendingBytes)) {
            seal(pending);
            pendingBytes = 0;
        }
    }
    seal(pending);
    commitGroups();
}

// Into one folder under its lock: replacements by rename, new items added. True when the folder
// took them, so that its vault needs a save.
bool VEKCryptoThread::Batch::commitIntoFolder(const Target &target, const QList<int> &group)
{
    bool took = false;
    QSet<QString> renamedFolders;
    try {
        HeldLock lock(VEKFileSystem::getInstance()->lockItem(target.path, true, VEKItem::LockTimeout));
        auto *folder = lock ? dynamic_cast<VEKItemContainer *>(lock->getItem()) : nullptr;
        const bool same = folder && folder->getId() == target.folderId;
        if (same)
            folder->ensureLoaded();
        QList<VEKItem *> added;
        VEKStoredTime newest;
        for (int i : group) {
            Slot &slot = jobSlots[size_t(i)];
            if (!same) {
                slot.out->discard();
                slot.result = VEKException::NoDestination;
                continue;
            }
            VEKItem *existing = folder->childByName(slot.name);
            if (slot.replaces) {
                // The file it replaces, still the same item, unlocked by anyone.
                if (!existing || existing->getId() != slot.id || !isFileItem(existing)) {
                    slot.out->discard();
                    slot.result = VEKException::InvalidPointer;
                    continue;
                }
                if (const auto &hook = beforeFileLock())
                    hook();
                // Its lock before the comparison: a write-back that holds it has stored its edit
                // by the time it is looked at.
                VEKItemTryLocker fileLock(existing, true, VEKItem::LockTimeout);
                // Stored again since the caller looked (a write-back): that content stays.
                const Job &job = jobs.at(i);
                if (job.checkSeen
                    && (existing->getSize_imp() != job.seenSize
                        || existing->getModifiedStored().toMSecsSinceEpoch() != job.seenModified)) {
                    slot.out->discard();
                    slot.result = VEKException::FileExists;
                    continue;
                }
                if (slot.out->replace() != VEKStoredFile::Ok) {
                    slot.result = VEKException::WriteError;
                    continue;
                }
                renamedFolders.insert(folderOf(slot.out->path()));
                static_cast<VEKFile *>(existing)->setStoredContent_imp(slot.plainBytes, slot.storedBytes,
                                                                       slot.created, slot.modified);
                newest = slot.modified;
                slot.result = VEKException::NoError;
                continue;
            }
            if (existing) {
                // A same-named item came meanwhile.
                slot.out->discard();
                slot.result = VEKException::FileExists;
                continue;
            }
            auto *file = new VEKFile(folder, VEKItem::FromRecord());
            file->setId(slot.id);
            file->setName_imp(slot.name);
            file->setSize(slot.plainBytes);
            file->setFileSize(slot.storedBytes);
            file->setCreatedStored(slot.created);
            file->setModifiedStored(slot.modified);
            added << file;
            newest = slot.modified;
            slot.result = VEKException::NoError;
        }
        if (same) {
            folder->addChildren_imp(added);
            // As when the files came one by one: the folder takes the last file's time.
            if (!newest.isNull())
                folder->setModifiedStored(newest);
            took = true;
        }
    } catch (const VEKException &e) {
        for (int i : group) {
            Slot &slot = jobSlots[size_t(i)];
            if (slot.result < 0) {
                slot.out->discard();
                slot.result = e.result();
            }
        }
    }
    for (const QString &folder : qAsConst(renamedFolders))
        VEKStoredFile::syncFolder(folder, target.vaultFolder);
    return took;
}

void VEKCryptoThread::Batch::nameNewFiles(const QList<int> &indexes)
{
    const auto name = [this](const QList<int> &part) {
        for (int i : part) {
            Slot &slot = jobSlots[size_t(i)];
            if (slot.out->replace() != VEKStoredFile::Ok)
                slot.result = VEKException::WriteError;
        }
    };
    // Many are renamed side by side: one after another they would hold up the batch's end.
    const int parts = indexes.size() < 2 * chunkFiles ? 1 : filePool()->maxThreadCount();
    if (parts == 1) {
        name(indexes);
        return;
    }
    std::vector<QFuture<void>> renames;
    const int each = (indexes.size() + parts - 1) / parts;
    for (int start = 0; start < indexes.size(); start += each) {
        const QList<int> part = indexes.mid(start, each);
        renames.push_back(QtConcurrent::run(filePool(), [&name, part] { name(part); }));
    }
    for (QFuture<void> &rename : renames)
        rename.waitForFinished();
}

void VEKCryptoThread::Batch::commitEncrypted(const QList<int> &batch, const QSet<QString> &unflushed)
{
    QList<int> ready;
    for (int i : batch) {
        Slot &slot = jobSlots[size_t(i)];
        if (!slot.out)
            continue;
        // The one file of a run is in flight until it is in place.
        if (run->cancel && jobs.size() == 1) {
            slot.out->discard();
            slot.result = VEKException::Cancelled;
            continue;
        }
        ready << i;
    }

    // 2. The new data files, whole and on disk, take their names, and the names reach the disk
    // before any index names them: the folders of a few files, each file system of many once.
    QList<int> named;
    QHash<QString, QString> toFlush; // a data folder or a vault folder: the vault's folder
    const auto placeOf = [this](const Slot &slot) {
        return syncEach ? folderOf(slot.out->path()) : slot.target->vaultFolder;
    };
    for (int i : qAsConst(ready)) {
        Slot &slot = jobSlots[size_t(i)];
        if (unflushed.contains(slot.target->vaultFolder)) {
            slot.out->discard();
            slot.result = VEKException::WriteError;
            continue;
        }
        if (!slot.replaces)
            named << i;
    }
    nameNewFiles(named);
    for (int i : qAsConst(named)) {
        const Slot &slot = jobSlots[size_t(i)];
        if (slot.result < 0)
            toFlush.insert(placeOf(slot), slot.target->vaultFolder);
    }
    QList<QPair<QString, QString>> places;
    for (auto place = toFlush.cbegin(); place != toFlush.cend(); ++place)
        places << qMakePair(place.key(), place.value());
    const QSet<QString> namesUnflushed = flushPlaces(places, syncEach);
    for (int i : qAsConst(named)) {
        Slot &slot = jobSlots[size_t(i)];
        if (slot.result < 0 && namesUnflushed.contains(placeOf(slot))) {
            slot.out->discard();
            slot.result = VEKException::WriteError;
        }
    }

    // 3. Into their folders, one lock per folder: replacements by rename, new items added.
    QMap<Target *, QList<int>> byTarget;
    for (int i : qAsConst(ready)) {
        const Slot &slot = jobSlots[size_t(i)];
        if (slot.result < 0)
            byTarget[slot.target] << i;
    }
    QSet<QString> vaults;
    for (auto group = byTarget.cbegin(); group != byTarget.cend(); ++group) {
        if (commitIntoFolder(*group.key(), group.value()))
            vaults.insert(group.key()->vaultName);
    }

    // 4. The indexes that name them, last: a file is stored only once the save that names it
    // succeeded. Its item stays in the folder, which stays marked for a later save.
    QHash<QString, int> saved;
    for (const QString &vault : qAsConst(vaults))
        saved.insert(vault, saveVault(vault));
    for (int i : batch) {
        Slot &slot = jobSlots[size_t(i)];
        slot.out.reset();
        if (slot.skipped)
            continue; // not run: the batch's end gives it its result
        if (slot.result < 0)
            slot.result = run->cancel ? int(VEKException::Cancelled) : int(VEKException::GeneralError);
        if (slot.result == VEKException::NoError && saved.value(slot.target->vaultName) != 0)
            slot.result = saved.value(slot.target->vaultName);
        finishJob(i, slot.result);
    }
}
