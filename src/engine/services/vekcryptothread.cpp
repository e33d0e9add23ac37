#include "vekcryptothread.h"

#include "fileutils.h"
#include "utils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekfilesystem.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekstoredfile.h"
#include "vekvault.h"
#include "windowsutils.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <openssl/rand.h>

#include <QtConcurrent/QtConcurrentMap>

#include <memory>
#include <numeric>
#include <vector>

using Hollin::FileUtils;

namespace {

struct LockerRelease
{
    void operator()(VEKItemTryLocker *locker) const { releaseItemLocker(locker); }
};
using HeldLock = std::unique_ptr<VEKItemTryLocker, LockerRelease>;

VEKVault *vaultOf(VEKItem *item)
{
    VEKItem *vault = nullptr;
    if (getVault(item, vault) != 0) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return nullptr;
    }
    return static_cast<VEKVault *>(vault);
}

} // namespace

VEKCryptoThread::VEKCryptoThread() = default;

VEKCryptoThread::~VEKCryptoThread()
{
    // A QThread may not be destroyed while it runs.
    m_cancel = true;
    wait();
}

void VEKCryptoThread::progress_canceled()
{
    m_cancel = true;
    // The run stops after its current chunk; but it may be waiting on a lock or a stalled
    // drive, and the caller's own wait loop keeps processing events, so do not block here.
    if (QThread::currentThread() != this)
        wait(CancelWaitMs);
}

void VEKCryptoThread::run()
{
    m_result = VEKException::NoError;
    m_existed = false;
    // The cancel flag is not reset here: Cancel may be pressed before this thread runs.
    if (m_cancel) {
        m_result = VEKException::Cancelled;
        return;
    }
    try {
        switch (m_mode) {
        case Encrypt:
            m_result = encryptRun();
            break;
        case Decrypt:
            m_result = decryptRun();
            break;
        default:
            VEKLOG(VEKLogger::Error) << "unknown crypto function:" << m_mode;
            m_result = VEKException::GeneralError;
            break;
        }
    } catch (const VEKException &e) {
        m_result = e.code();
    }
    // The vault key stays with the vault, not with a finished run.
    m_key = VEKKey::fromMaterial(QByteArray());
}

int VEKCryptoThread::encryptRun()
{
    const QString localPath = m_job.localPath;
    const QFileInfo local(localPath);
    if (!local.exists() || local.isDir())
        return VEKException::FileNotFound;
    const QString name = FileUtils::getFileName(localPath);
    if (!FileUtils::isValidFileName(name) || !VEKItem::isSafeName(name))
        return VEKException::BadFileName;

    // The folder stays readable (and cannot be removed or reloaded) while its file is written.
    VEKFileSystem *root = VEKFileSystem::getInstance();
    HeldLock targetLock(root->lockItem(m_targetFolder, false, VEKItem::LockTimeout));
    auto *target = targetLock ? dynamic_cast<VEKItemContainer *>(targetLock->getItem()) : nullptr;
    if (!target)
        return VEKException::NoDestination;
    VEKVault *vault = vaultOf(target);
    if (!vault)
        return VEKException::VaultNotFound;

    VEKItem *existing = target->childByName(name);
    if (existing) {
        if (!m_replace)
            return VEKException::FileExists;
        m_existed = true;
        // Only a file replaces a file.
        if (!isFileItem(existing))
            return VEKException::InvalidPointer;
    } else if (!target->canAddFile()) {
        return VEKException::InvalidPointer;
    }

    m_key = vault->getKey();
    m_cipherId = vault->getCipherType();

    // The new data file is complete before it replaces anything, so it needs its whole size.
    const quint64 dataSize = quint64(local.size()) + HeaderSize;
    quint64 freeBytes = 0;
    if (!Utils::getFreeDisk(vault->getPhysicalPath_imp(), freeBytes))
        return VEKException::CannotEncrypt;
    if (dataSize > freeBytes)
        return VEKException::DiskFull;
    if (!vault->supportsLargeFiles() && dataSize > Fat32MaxFileSize)
        return VEKException::CannotEncrypt;

    // A new item joins the folder only after its data file is in place.
    std::unique_ptr<VEKFile> fresh;
    std::unique_ptr<VEKItemTryLocker> fileLock;
    VEKFile *file = nullptr;
    if (existing) {
        file = static_cast<VEKFile *>(existing);
        fileLock = std::make_unique<VEKItemTryLocker>(file, true, VEKItem::LockTimeout);
    } else {
        fresh = std::make_unique<VEKFile>(target);
        fresh->setName_imp(name);
        file = fresh.get();
    }
    const QString dataPath = file->getFullPhysicalFileName_imp();
    const QString headerName = file->getVaultPath_imp();
    if (dataPath.isEmpty())
        return VEKException::VaultNotFound;
    FileUtils::mkpath(FileUtils::getAbsolutePath(dataPath));

    VEKLOG(VEKLogger::Debug) << "threaded encrypting" << localPath << "to" << dataPath;
    VEKStoredFile source(localPath);
    if (!source.open(QIODevice::ReadOnly)) {
        emit VEKFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(localPath, source.errorString()));
        return VEKException::AccessDenied;
    }
    VEKStoredFile output(dataPath, vault->getPhysicalPath_imp());
    if (!output.open(QIODevice::WriteOnly)) {
        emit VEKCryptToError(tr("Cannot open file for write %1\nError: %2").arg(dataPath, output.errorString()));
        return VEKException::WriteError;
    }
    qint64 plainBytes = 0;
    int result = encryptFile(source, output, headerName, plainBytes);
    source.close();
    if (result == VEKException::NoError && m_cancel)
        result = VEKException::Cancelled;
    if (result != VEKException::NoError) {
        output.discard();
        return result;
    }

    if (existing) {
        // The old data file is replaced in one step while the item is locked.
        if (output.commit() != VEKStoredFile::Ok) {
            VEKLOG(VEKLogger::Error) << "error writing file" << output.errorString();
            return VEKException::WriteError;
        }
        file->setSize(plainBytes);
        file->setFileSize(FileUtils::getFileSize(dataPath));
        file->setCreated(FileUtils::getCreationTime(localPath));
        file->setModified(FileUtils::getModificationTime(localPath));
        target->setChanged_imp();
        return VEKException::NoError;
    }

    // Attach under the folder's write lock; the folder is looked up again because it was
    // only read-locked while the data was written.
    targetLock.reset();
    HeldLock writeLock(root->lockItem(m_targetFolder, true, VEKItem::LockTimeout));
    if (!writeLock || writeLock->getItem() != target) {
        output.discard();
        return VEKException::NoDestination;
    }
    if (target->childByName(name)) {
        output.discard();
        return VEKException::FileExists;
    }
    if (output.commit() != VEKStoredFile::Ok) {
        VEKLOG(VEKLogger::Error) << "error writing file" << output.errorString();
        return VEKException::WriteError;
    }
    VEKFile *added = fresh.release();
    added->setSize(plainBytes);
    added->setFileSize(FileUtils::getFileSize(dataPath));
    added->setCreated(FileUtils::getCreationTime(localPath));
    target->addChild(added);
    added->setModified(FileUtils::getModificationTime(localPath));
    return VEKException::NoError;
}

int VEKCryptoThread::decryptRun()
{
    HeldLock lock(VEKFileSystem::getInstance()->lockItem(m_job.itemPath, false, VEKItem::LockTimeout));
    if (!lock || !isFileItem(lock->getItem()))
        return VEKException::ItemNotFound;
    auto *file = static_cast<VEKFile *>(lock->getItem());
    VEKVault *vault = vaultOf(file);
    if (!vault)
        return VEKException::VaultNotFound;
    if (!FileUtils::isValidFileName(file->getName()) || !VEKItem::isSafeName(file->getName()))
        return VEKException::BadFileName;
    m_key = vault->getKey();
    m_cipherId = vault->getCipherType();
    const QString dataPath = file->getFullPhysicalFileName_imp();
    const QString localPath = m_job.localPath;

    VEKLOG(VEKLogger::Debug) << "threaded decrypting" << dataPath << "to" << localPath;
    int result = VEKException::NoError;
    VEKStoredFile source(dataPath, vault->getPhysicalPath_imp());
    if (!source.exists()) {
        result = VEKException::FileNotFound;
    } else if (!source.open(QIODevice::ReadOnly)) {
        emit VEKFileAccessDeny(tr("Cannot open file for read %1\nError: %2").arg(dataPath, source.errorString()));
        result = VEKException::AccessDenied;
    } else {
        char nonce[16] = {};
        QDateTime headerTime;
        QString headerName;
        if (VEKCrypto::readFileHeader(&source, nonce, headerTime, headerName, m_cipherId, m_key) != 0) {
            VEKLOG(VEKLogger::Error) << "Error during readFileHeader";
            result = VEKException::ReadError;
        } else {
            result = decryptTo(source, localPath, nonce);
        }
    }
    // Only a complete copy takes the item's times; a failed or cancelled run leaves the
    // user's file as it was.
    if (result == VEKException::NoError) {
        file->followDataFile(source.size());
        setFileTimes(localPath, file->getCreated(), file->getModified());
    }
    return result;
}

int VEKCryptoThread::decryptTo(QFile &source, const QString &localPath, const char *nonce)
{
    // The local file appears, or is replaced, only once the copy is complete.
    VEKStoredFile output(localPath);
    if (!output.open(QIODevice::WriteOnly)) {
        emit VEKCryptToError(tr("Cannot open file for write %1\nError: %2").arg(localPath, output.errorString()));
        return VEKException::WriteError;
    }
    int result = decryptFile(source, output, nonce);
    if (result == VEKException::NoError && m_cancel)
        result = VEKException::Cancelled;
    if (result != VEKException::NoError) {
        output.discard();
    } else if (output.commit() != VEKStoredFile::Ok) {
        VEKLOG(VEKLogger::Error) << "error writing file" << output.errorString();
        result = VEKException::WriteError;
    }
    return result;
}

int VEKCryptoThread::encryptFile(QFile &source, QFileDevice &target, const QString &headerName, qint64 &plainBytes)
{
    char nonce[16] = {};
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce), VEKCrypto::NonceSize) != 1) {
        VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
        return VEKException::EncryptionError;
    }
    // No valid time: the header carries the "no time" value.
    const int header = VEKCrypto::writeFileHeader(&target, nonce, QDateTime(), headerName, m_cipherId, m_key);
    if (header != 0) {
        VEKLOG(VEKLogger::Error) << "error during writeFileHeader";
        return header == VEKException::EncryptionError ? header : int(VEKException::WriteError);
    }
    return transfer(source, target, nonce, source.size() + HeaderSize, plainBytes);
}

int VEKCryptoThread::decryptFile(QFile &source, QFileDevice &target, const char *nonce)
{
    qint64 plainBytes = 0;
    return transfer(source, target, nonce, source.size(), plainBytes);
}

int VEKCryptoThread::transfer(QFile &source, QFileDevice &target, const char *nonce, qint64 total,
                              qint64 &plainBytes)
{
    // The keystream is taken at the data file's offsets; the body starts behind the header in
    // both directions, so encrypting and decrypting are the same loop. The pieces of a block
    // are ciphered side by side, each with its own copy of the key and so its own schedule;
    // a few large pieces, as waking pool threads is not free.
    QByteArray buffer(BlockSize, Qt::Uninitialized);
    // It holds plain bytes on every way out.
    const auto wipeBuffer = qScopeGuard([&buffer] { VEKKey::wipe(buffer); });
    const int pieceCount = qBound(1, QThread::idealThreadCount(), 8);
    const qint64 pieceSize = BlockSize / pieceCount;
    std::vector<VEKKey> keys(pieceCount, m_key);
    std::vector<int> pieces(pieceCount);
    qint64 position = HeaderSize;
    plainBytes = 0;
    emit progress(0);
    int lastPercent = 0;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const qint64 read = source.read(buffer.data(), BlockSize);
        if (read < 0) {
            VEKLOG(VEKLogger::Error) << "error reading file" << source.errorString();
            return VEKException::ReadError;
        }
        const int count = int((read + pieceSize - 1) / pieceSize);
        std::atomic<bool> cipherFailed{false};
        auto cipher = [&](int piece) {
            const qint64 offset = qint64(piece) * pieceSize;
            const qint64 length = qMin<qint64>(pieceSize, read - offset);
            if (VEKCrypto::cryptAt(buffer.data() + offset, length, position + offset, nonce, m_cipherId, keys[piece])
                != 0)
                cipherFailed = true;
        };
        if (count <= 1) {
            if (count == 1)
                cipher(0);
        } else {
            pieces.resize(count);
            std::iota(pieces.begin(), pieces.end(), 0);
            QtConcurrent::blockingMap(pieces, cipher);
        }
        if (cipherFailed)
            return VEKException::EncryptionError;
        if (target.write(buffer.constData(), read) != read) {
            VEKLOG(VEKLogger::Error) << "error writing file" << target.errorString();
            return VEKException::WriteError;
        }
        position += read;
        plainBytes += read;
        const int percent = total > 0 ? int(quint64(qMin(position, total)) * 100 / quint64(total)) : 100;
        if (percent != lastPercent && (clock.elapsed() > ProgressIntervalMs || percent == 100)) {
            emit progress(percent);
            lastPercent = percent;
            clock.restart();
        }
        if (m_cancel)
            return VEKException::Cancelled;
        if (read < BlockSize)
            return VEKException::NoError;
    }
}
