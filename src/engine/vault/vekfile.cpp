#include "vekfile.h"

#include "filecipher.h"
#include "fileutils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekitemcontainer.h"
#include "vekitemtrylocker.h"
#include "vekkey.h"
#include "veklogger.h"
#include "vekstoredfile.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <openssl/rand.h>

#include <cstring>

using Hollin::FileUtils;

VEKFile::VEKFile(VEKItemContainer *container)
    : VEKItem(QStringLiteral("file"))
{
    if (!container)
        throw VEKException(QStringLiteral("File without a container."));
    parentContainer = container;
}

VEKFile::VEKFile(VEKItemContainer *container, const QString &localPath)
    : VEKItem(FileUtils::getFileName(localPath))
{
    initFromLocalPath(container);
}

VEKFile::VEKFile(VEKItemContainer *container, FromRecord tag)
    : VEKItem(QStringLiteral("file"), tag)
{
    parentContainer = container;
}

VEKFile::~VEKFile()
{
    if (stream)
        stream->close();
}

void VEKFile::initFromLocalPath(VEKItemContainer *container)
{
    if (!container)
        throw VEKException(QStringLiteral("File without a container."));
    parentContainer = container;
    if (!FileUtils::isValidFileName(name) || !isSafeName(name))
        throw VEKException(VEKException::BadFileName);
    if (container->childByName(name)) {
        VEKLOG(VEKLogger::Error) << "Name already exists";
        name = container->getUniqueName(name);
    }
    const QString dataFile = getFullPhysicalFileName_imp();
    if (!dataFile.isEmpty() && !FileUtils::mkpath(FileUtils::getAbsolutePath(dataFile)))
        VEKLOG(VEKLogger::Error) << "cannot create the data folder of" << dataFile;
    created = VEKStoredTime::fromLocalMSecs(QDateTime::currentMSecsSinceEpoch());
    modified = created;
}

int VEKFile::className() const
{
    return FileClass;
}

bool VEKFile::isRoot() const
{
    return false;
}

bool VEKFile::canAddFolder() const
{
    return false;
}

bool VEKFile::canAddFile() const
{
    return false;
}

bool VEKFile::isVault() const
{
    return false;
}

bool VEKFile::isOpen()
{
    return true;
}

void VEKFile::readFrom(QDataStream &, quint32)
{
    // The index reader fills the record fields itself.
}

QString VEKFile::getFullPhysicalFileName()
{
    VEKItemTryLocker locker(this, false, LockTimeout);
    return getFullPhysicalFileName_imp();
}

QString VEKFile::getFullPhysicalFileName_imp()
{
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getFullPhysicalFileName_imp failed";
        return QString();
    }
    const QString idText = FileUtils::fileNameFromUuid(id);
    return vault->getPhysicalPath_imp() + QLatin1Char('/') + idText.left(2) + QLatin1Char('/') + idText;
}

void VEKFile::followDataFile(qint64 dataFileSize)
{
    if (dataFileSize < VEKCrypto::HeaderSize)
        return;
    const qint64 plainSize = dataFileSize - VEKCrypto::HeaderSize;
    if (fileSize == dataFileSize && size == plainSize)
        return;
    VEKLOG(VEKLogger::Warning) << "the sizes in the index differ from the data file; the data file's hold";
    fileSize = dataFileSize;
    setSize(plainSize);
    if (VEKItemContainer *parent = getParent())
        parent->setChanged_imp();
}

void VEKFile::encrypt(const QString &localPath)
{
    if (!QFileInfo::exists(localPath))
        throw VEKException(QCoreApplication::translate("VEKFile", "File %1 does not exist").arg(localPath));
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        throw VEKException(VEKException::VaultNotFound);
    }
    const QString dataFile = getFullPhysicalFileName_imp();
    FileUtils::mkpath(FileUtils::getAbsolutePath(dataFile));
    const int result = FileCipher::encryptFile(localPath, dataFile, getVaultPath_imp(), vault->getCipherType(),
                                               vault->getKey(), vault->getPhysicalPath_imp());
    if (result != FileCipher::Ok) {
        VEKLOG(VEKLogger::Error) << "encrypting into" << dataFile << "failed with" << result;
        throw VEKException(FileCipher::errorCode(result));
    }
    setStoredContent_imp(FileUtils::getFileSize(localPath), FileUtils::getFileSize(dataFile),
                         VEKStoredTime::fromDateTime(FileUtils::getCreationTime(localPath)),
                         VEKStoredTime::fromDateTime(FileUtils::getModificationTime(localPath)));
}

void VEKFile::setStoredContent_imp(qint64 plainSize, qint64 storedSize, const VEKStoredTime &createdTime,
                                   const VEKStoredTime &modifiedTime)
{
    setSize(plainSize);
    fileSize = storedSize;
    setCreatedStored(createdTime);
    setModifiedStored(modifiedTime);
    if (VEKItemContainer *parent = getParent())
        parent->setChanged_imp();
}

void VEKFile::decrypt(const QString &localPath)
{
    const QString dataFile = getFullPhysicalFileName_imp();
    if (dataFile.isEmpty() || !QFileInfo::exists(dataFile))
        throw VEKException(QStringLiteral("Encrypted file doesn't exist."));
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed d";
        throw VEKException(VEKException::VaultNotFound);
    }
    // The copy replaces an existing file only once it is complete.
    const int result = FileCipher::decryptFile(dataFile, localPath, vault->getCipherType(), vault->getKey(),
                                               vault->getPhysicalPath_imp());
    if (result != FileCipher::Ok) {
        VEKLOG(VEKLogger::Error) << "decrypting" << dataFile << "failed with" << result;
        throw VEKException(FileCipher::errorCode(result));
    }
    followDataFile(FileUtils::getFileSize(dataFile));
    if (FileUtils::setModificationTime(localPath, getModified()) != 0)
        VEKLOG(VEKLogger::Warning) << "cannot set the modification time of the decrypted copy";
}

bool VEKFile::open(QIODevice::OpenMode mode)
{
    const QString dataFile = getFullPhysicalFileName_imp();
    std::memset(nonce, 0, sizeof(nonce));
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return false;
    }
    if (stream)
        stream->close();
    stream = std::make_unique<VEKStoredFile>(dataFile, vault->getPhysicalPath_imp());
    const VEKKey key = vault->getKey();
    const qint64 existing = QFileInfo(dataFile).size();
    if (existing == 0) {
        if (!(mode & QIODevice::WriteOnly)) {
            VEKLOG(VEKLogger::Error) << "Something wrong here, no valid header found";
            return false;
        }
        // Written in place: the stream has no temporary to commit.
        if (!stream->open((mode & ~QIODevice::Truncate) | QIODevice::ReadOnly)) {
            VEKLOG(VEKLogger::Error) << "cannot open file" << dataFile;
            throw VEKException(tr("cannot open file %1").arg(dataFile));
        }
        if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce), VEKCrypto::NonceSize) != 1) {
            VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
            stream->close();
            return false;
        }
        if (VEKCrypto::writeFileHeader(stream.get(), nonce, QDateTime::currentDateTime(), getVaultPath_imp(),
                                       vault->getCipherType(), key)
            != 0) {
            VEKLOG(VEKLogger::Error) << "error during writeFileHeader";
            stream->close();
            return false;
        }
    } else {
        if (existing < VEKCrypto::HeaderSize) {
            VEKLOG(VEKLogger::Error) << "Something wrong here, no valid header found";
            return false;
        }
        if (!stream->open(QIODevice::ReadOnly)) {
            VEKLOG(VEKLogger::Error) << "cannot open file" << dataFile;
            throw VEKException(tr("cannot open file %1").arg(dataFile));
        }
        QDateTime time;
        QString storedName;
        if (VEKCrypto::readFileHeader(stream.get(), nonce, time, storedName, vault->getCipherType(), key) != 0) {
            VEKLOG(VEKLogger::Error) << "Error during readFileHeader";
            stream->close();
            return false;
        }
        followDataFile(existing);
        if (mode & QIODevice::WriteOnly) {
            // Reopen for writing behind the checked header; never truncate it.
            stream->close();
            if (!stream->open((mode & ~QIODevice::Truncate) | QIODevice::ReadOnly)) {
                VEKLOG(VEKLogger::Error) << "cannot open file" << dataFile;
                throw VEKException(tr("cannot open file %1").arg(dataFile));
            }
            stream->seek(VEKCrypto::HeaderSize);
        }
    }
    position = VEKCrypto::HeaderSize;
    return true;
}

qint64 VEKFile::read(char *data, qint64 maxLength)
{
    VEKVault *vault = vaultOf(this);
    if (!vault) {
        VEKLOG(VEKLogger::Error) << "getVault failed";
        return 0;
    }
    if (!stream || !stream->isOpen())
        return -1;
    const qint64 offset = stream->pos();
    const qint64 count = stream->read(data, maxLength);
    if (count <= 0)
        return count;
    position += count;
    if (VEKCrypto::decryptAt(data, count, offset, nonce, vault->getCipherType(), vault->getKey()) != 0) {
        // Never hand out bytes that were not decrypted.
        std::memset(data, 0, size_t(count));
        return -1;
    }
    return count;
}

void VEKFile::close(const QDateTime &modifiedTime, const QDateTime &createdTime)
{
    if (!stream)
        return;
    const bool wasWriting = stream->openMode() & (QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate);
    stream->close();
    const QString dataFile = stream->fileName();
    stream.reset();
    if (!wasWriting)
        return;
    const qint64 storedSize = FileUtils::getFileSize(dataFile);
    fileSize = storedSize;
    setSize(storedSize > VEKCrypto::HeaderSize ? storedSize - VEKCrypto::HeaderSize : 0);
    if (modifiedTime.isValid())
        setModified(modifiedTime);
    if (createdTime.isValid())
        setCreated(createdTime);
    if (VEKVault *vault = vaultOf(this))
        vault->setSaveNeeded();
}

bool VEKFile::isStreamOpen() const
{
    return stream && stream->isOpen();
}
