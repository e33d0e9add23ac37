#include "vekcryptothread_batch.h"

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
#include "volumeinfo.h"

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

namespace {

// Whether the local file is the one the job's caller saw, just before it is replaced.
bool stillAsSeen(const VEKCryptoThread::Job &job, const QString &path)
{
    if (!job.checkSeen)
        return true;
    struct stat now = {};
    if (::lstat(QFile::encodeName(path).constData(), &now) != 0)
        return false;
    const qint64 modified = qint64(now.st_mtim.tv_sec) * 1000 + now.st_mtim.tv_nsec / 1000000;
    return !job.seenAbsent && now.st_size == job.seenSize && modified == job.seenModified
           && quint64(now.st_ino) == job.seenInode;
}

// Whether the path lies on FAT, whose files end below 4 GiB. A type nobody could tell is written
// to: a refusal would name a limit that may not be there.
bool onFat(const QString &path)
{
    MountEntry volume;
    int error = 0;
    return VolumeInfo::volumeFor(path, volume, error) && VolumeInfo::isFatFileSystem(volume.fileSystemType);
}

} // namespace

void VEKCryptoThread::Batch::prepareDecrypt(const QList<int> &indexes)
{
    VEKFileSystem *root = VEKFileSystem::getInstance();
    try {
        HeldLock lock(root->lockItem(folderOf(jobs.at(indexes.first()).itemPath), false, VEKItem::LockTimeout));
        auto *folder = lock ? dynamic_cast<VEKItemContainer *>(lock->getItem()) : nullptr;
        VEKItem *vaultItem = nullptr;
        if (!folder || getVault(folder, vaultItem) != 0) {
            for (int index : indexes)
                settle(jobSlots[size_t(index)], folder ? int(VEKException::VaultNotFound) : int(VEKException::ItemNotFound));
            return;
        }
        auto *vault = static_cast<VEKVault *>(vaultItem);
        folder->ensureLoaded();
        const QString vaultFolder = vault->getPhysicalPath_imp();
        KeyLeases *keys = leasesFor(vault->getKey());
        for (int index : indexes) {
            Slot &slot = jobSlots[size_t(index)];
            VEKItem *item = folder->childByName(jobs.at(index).itemPath.section(QLatin1Char('/'), -1));
            if (!isFileItem(item)) {
                settle(slot, VEKException::ItemNotFound);
                continue;
            }
            if (!FileUtils::isValidFileName(item->getName()) || !VEKItem::isSafeName(item->getName())) {
                settle(slot, VEKException::BadFileName);
                continue;
            }
            // Opened under the folder's lock: a replace or delete after it leaves these bytes
            // readable.
            const QString idText = FileUtils::fileNameFromUuid(item->getId());
            auto source = std::make_unique<VEKStoredFile>(dataFolder(vaultFolder, idText, false), idText);
            if (!source->open(QIODevice::ReadOnly)) {
                if (!VEKStoredFile::isRegularFile(source->path(), vaultFolder) && !QFileInfo::exists(source->path())) {
                    settle(slot, VEKException::FileNotFound);
                    continue;
                }
                const QString text = tr("Cannot open file for read %1\nError: %2").arg(source->path(), source->errorString());
                run->tell([text](VEKCryptoThread *owner) { emit owner->VEKFileAccessDeny(text); });
                settle(slot, VEKException::AccessDenied);
                continue;
            }
            slot.source = std::move(source);
            slot.cipherId = vault->getCipherType();
            slot.keys = keys;
            slot.vaultFolder = vaultFolder;
            slot.created = item->getCreatedStored();
            slot.modified = item->getModifiedStored();
            slot.size = slot.source->openedSize();
            struct stat data = {};
            if ((item->getFileSize_imp() != slot.size || item->getSize_imp() != slot.size - HeaderSize)
                && ::fstat(int(slot.source->handle()), &data) == 0) {
                slot.followsDataFile = true;
                slot.id = item->getId();
                slot.dataDevice = data.st_dev;
                slot.dataInode = data.st_ino;
            }
        }
    } catch (const VEKException &e) {
        for (int index : indexes) {
            if (jobSlots[size_t(index)].result < 0 && !jobSlots[size_t(index)].source)
                settle(jobSlots[size_t(index)], e.result());
        }
    }
}

int VEKCryptoThread::Batch::decryptOne(int index, Slot &slot, bool large, LocalFolders &folders)
{
    const QString localPath = jobs.at(index).localPath;
    const auto dropSource = qScopeGuard([&slot] { slot.source.reset(); });
    // Refused before its first byte, as the add does: FAT would end the copy at 4 GiB.
    if (slot.size - HeaderSize > qint64(Fat32MaxFileSize) && onFat(localPath))
        return VEKException::TooLargeForDrive;
    const KeyLease lease(*slot.keys);
    char nonce[16] = {};
    // A small file is read whole, header and body at once; one byte more than its size tells a
    // file that grew meanwhile. A large one goes on block by block behind its header.
    QByteArray bytes(large ? int(HeaderSize) : int(qBound<qint64>(0, slot.size, BlockSize)) + 1, Qt::Uninitialized);
    const auto wipeBytes = qScopeGuard([&bytes] { VEKKey::wipe(bytes); });
    const qint64 got = slot.source->read(bytes.data(), bytes.size());
    if (got < 0 || VEKCrypto::checkFileHeader(bytes.constData(), got, nonce, slot.cipherId) != 0) {
        VEKLOG(VEKLogger::Error) << "Error during readFileHeader";
        return VEKException::ReadError;
    }
    const qint64 plainBytes = got - HeaderSize;
    if (!large) {
        if (got >= bytes.size())
            return VEKException::CannotEncrypt;
        if (VEKCrypto::cryptAt(bytes.data() + HeaderSize, plainBytes, HeaderSize, nonce, slot.cipherId, lease.key()) != 0)
            return VEKException::EncryptionError;
    }
    // A new local file, like an existing one replaced, takes its name only once it is complete;
    // until then it has none, or one that says it is unfinished.
    const QString folder = folderOf(localPath);
    auto out = std::make_unique<VEKStoredFile>(folders.at(folder), localPath.mid(folder.size() + 1));
    out->setUserCopy(true);
    slot.replaces = false;
    const Job &job = jobs.at(index);
    bool opened = out->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (opened && job.checkSeen && !job.seenAbsent) {
        // The file the caller saw went meanwhile: that is a change too.
        out->discard();
        return VEKException::FileExists;
    }
    if (!opened && out->existed()) {
        if (job.checkSeen && job.seenAbsent)
            return VEKException::FileExists;
        slot.replaces = true;
        opened = out->open(QIODevice::WriteOnly);
    }
    if (!opened) {
        const QString text = tr("Cannot open file for write %1\nError: %2").arg(localPath, out->errorString());
        run->tell([text](VEKCryptoThread *owner) { emit owner->VEKCryptToError(text); });
        return VEKException::WriteError;
    }
    int result = VEKException::NoError;
    if (large) {
        qint64 copied = 0;
        result = transfer(*slot.source, *out, nonce, slot.size, copied, slot.cipherId, lease.key(), true);
    } else if (out->write(bytes.constData() + HeaderSize, plainBytes) != plainBytes) {
        VEKLOG(VEKLogger::Error) << "error writing file" << out->errorString();
        result = VEKException::writeFailure(*out);
    }
    if (result == VEKException::NoError && run->cancel)
        result = VEKException::Cancelled;
    if (result != VEKException::NoError)
        return result;
    // Dated here, on the threads that write, before the copy takes its name; an unnamed copy
    // has no other way to be reached.
    const qint64 modified = slot.modified.toMSecsSinceEpoch();
    if (slot.modified.isNull() || !out->setTimes(modified, modified))
        VEKLOG(VEKLogger::Warning) << "cannot set the times of a decrypted file:" << std::strerror(errno);
    if (out->finish(syncEach) != VEKStoredFile::Ok)
        return VEKException::writeFailure(*out);
    slot.out = std::move(out);
    return VEKException::NoError;
}

void VEKCryptoThread::Batch::decryptAll()
{
    const VEKStoredTime::ZoneScope zones;
    QList<int> pending;
    // A run of one file is read block by block here, with its progress; a batch looks its
    // files up side by side and leaves the large ones to this thread.
    if (jobs.size() == 1) {
        Slot &slot = jobSlots[0];
        prepareDecrypt({ 0 });
        if (slot.result < 0) {
            LocalFolders folders;
            settle(slot, decryptOne(0, slot, true, folders));
        }
        pending << 0;
        seal(pending);
        commitGroups();
        syncNewNames();
        return;
    }
    for (int i = 0; i < jobs.size() && !stopping(); ++i) {
        addToChunk(i);
        pending << i;
        if (timeToSeal(pending, 0))
            seal(pending);
    }
    seal(pending);
    commitGroups();
    syncNewNames();
}

void VEKCryptoThread::Batch::syncNewNames()
{
    // Each folder of a few files, else each file system once; a copy that every reader sees
    // already stays when that fails.
    QList<QPair<QString, QString>> places;
    for (const QString &folder : qAsConst(namedIn))
        places << qMakePair(folder, QString());
    if (!flushPlaces(places, syncEach).isEmpty())
        VEKLOG(VEKLogger::Warning) << "the names of finished copies may not have reached the disk";
    namedIn.clear();
}

void VEKCryptoThread::Batch::commitDecrypted(const QList<int> &batch, const QSet<QString> &unflushed)
{
    const bool durable = unflushed.isEmpty();
    // Complete copies given their names.
    for (int i : batch) {
        Slot &slot = jobSlots[size_t(i)];
        if (slot.skipped)
            continue;
        if (!slot.out) {
            if (slot.result < 0)
                slot.result = run->cancel ? int(VEKException::Cancelled) : int(VEKException::GeneralError);
            finishJob(i, slot.result);
            continue;
        }
        const QString localPath = slot.out->path();
        if (run->cancel && jobs.size() == 1) {
            slot.out->discard();
            slot.out.reset();
            finishJob(i, VEKException::Cancelled);
            continue;
        }
        if (slot.replaces && !stillAsSeen(jobs.at(i), localPath)) {
            // Changed since the caller looked: the newer content stays.
            slot.out->discard();
            slot.out.reset();
            finishJob(i, VEKException::FileExists);
            continue;
        }
        if (!durable) {
            slot.out->discard();
            slot.out.reset();
            finishJob(i, VEKException::WriteError);
            continue;
        }
        if (slot.out->replace() != VEKStoredFile::Ok) {
            // A new copy whose name a file took meanwhile: that file stays.
            const bool appeared = slot.out->existed();
            slot.out.reset();
            finishJob(i, appeared ? VEKException::FileExists : VEKException::WriteError);
            continue;
        }
        if (!slot.replaces)
            namedIn.insert(folderOf(localPath));
        if (slot.followsDataFile)
            followDataFile(i, slot);
        slot.out.reset();
        finishJob(i, VEKException::NoError);
    }
}

void VEKCryptoThread::Batch::followDataFile(int index, const Slot &slot)
{
    const QString itemPath = jobs.at(index).itemPath;
    try {
        // Under the folder's read lock, as when the item is read; the sizes are atomic.
        HeldLock lock(VEKFileSystem::getInstance()->lockItem(folderOf(itemPath), false, VEKItem::LockTimeout));
        auto *folder = lock ? dynamic_cast<VEKItemContainer *>(lock->getItem()) : nullptr;
        VEKItem *item = folder ? folder->childByName(itemPath.section(QLatin1Char('/'), -1)) : nullptr;
        if (!isFileItem(item) || item->getId() != slot.id)
            return;
        auto *file = static_cast<VEKFile *>(item);
        // A replace since the copy began brought a data file of its own, with its own sizes.
        struct stat data = {};
        if (::lstat(QFile::encodeName(file->getFullPhysicalFileName_imp()).constData(), &data) != 0
            || data.st_dev != slot.dataDevice || data.st_ino != slot.dataInode)
            return;
        file->followDataFile(slot.size);
    } catch (const VEKException &e) {
        VEKLOG(VEKLogger::Warning) << "the sizes of item" << slot.id << "could not follow its data file:" << e.code();
    }
}
