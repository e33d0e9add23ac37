#include "filecipher.h"

#include "fileutils.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekkey.h"
#include "veklogger.h"
#include "vekstoredfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include <openssl/rand.h>

namespace {

void openSource(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly)) {
        VEKLOG(VEKLogger::Error) << "cannot open file for read:" << file.errorString();
        throw VEKException(QStringLiteral("cannot open file for read ") + file.fileName());
    }
}

// The target is written under a temporary name beside it and renamed into place by commit(),
// so a failure leaves an existing target untouched.
void openTarget(VEKStoredFile &file)
{
    if (!file.open(QIODevice::WriteOnly)) {
        VEKLOG(VEKLogger::Error) << "cannot open file for write:" << file.errorString();
        throw VEKException(QStringLiteral("cannot open file for write ") + file.fileName());
    }
}

// Reads, transforms at the running file offset and writes until the source ends.
int copyBody(QIODevice &source, QIODevice &target, qint64 offset, const char *nonce, int cipherId, const VEKKey &key,
             QByteArray &buffer)
{
    char *data = buffer.data();
    for (;;) {
        const qint64 count = source.read(data, FileCipher::ChunkSize);
        if (count < 0) {
            VEKLOG(VEKLogger::Error) << "read error:" << source.errorString();
            return FileCipher::ReadFailed;
        }
        if (count == 0)
            return FileCipher::Ok;
        if (VEKCrypto::cryptAt(data, count, offset, nonce, cipherId, key) != 0)
            return FileCipher::CipherFailed;
        if (target.write(data, count) != count) {
            VEKLOG(VEKLogger::Error) << "write error:" << target.errorString();
            return FileCipher::WriteFailed;
        }
        offset += count;
    }
}

int commit(VEKStoredFile &target)
{
    if (!VEKStoredFile::replaced(target.commit())) {
        VEKLOG(VEKLogger::Error) << "cannot put the written file in place:" << target.errorString();
        return FileCipher::WriteFailed;
    }
    return FileCipher::Ok;
}

} // namespace

int FileCipher::encryptFile(const QString &source, const QString &target, const QString &name, int cipherId,
                            const VEKKey &key, const QString &vaultFolder)
{
    VEKStoredFile in(source);
    openSource(in);
    VEKLOG(VEKLogger::Debug) << "encrypting" << in.size() << "bytes with cipher" << cipherId;
    VEKStoredFile out(target, vaultFolder);
    openTarget(out);
    const int result = encryptInto(in, out, Hollin::FileUtils::getCreationTime(source), name, cipherId, key);
    return result != Ok ? result : commit(out);
}

int FileCipher::encryptInto(QIODevice &source, QIODevice &target, const QDateTime &headerTime, const QString &name,
                            int cipherId, const VEKKey &key)
{
    char nonce[VEKCrypto::NonceSize];
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce), sizeof(nonce)) != 1) {
        VEKLOG(VEKLogger::Error) << "Could not create random bytes.";
        return NoNonce;
    }
    if (VEKCrypto::writeFileHeader(&target, nonce, headerTime, name, cipherId, key) != 0) {
        VEKLOG(VEKLogger::Error) << "error during writeFileHeader";
        return HeaderWriteFailed;
    }
    QByteArray buffer(ChunkSize, '\0');
    const int result = copyBody(source, target, VEKCrypto::HeaderSize, nonce, cipherId, key, buffer);
    VEKKey::wipe(buffer);
    return result;
}

int FileCipher::decryptFile(const QString &source, const QString &target, int cipherId, VEKKey key,
                            const QString &vaultFolder)
{
    VEKStoredFile in(source, vaultFolder);
    openSource(in);
    VEKLOG(VEKLogger::Debug) << "decrypting" << in.size() << "bytes with cipher" << cipherId;
    VEKStoredFile out(target);
    openTarget(out);

    char nonce[VEKCrypto::NonceSize];
    QDateTime time;
    QString name;
    if (VEKCrypto::readFileHeader(&in, nonce, time, name, cipherId, key) != 0) {
        VEKLOG(VEKLogger::Error) << "Error during readFileHeader";
        return BadHeader;
    }
    QByteArray buffer(ChunkSize, '\0');
    const int result = copyBody(in, out, VEKCrypto::HeaderSize, nonce, cipherId, key, buffer);
    // The buffer held plain bytes of the file.
    VEKKey::wipe(buffer);
    return result != Ok ? result : commit(out);
}

int FileCipher::errorCode(int result)
{
    switch (result) {
    case WriteFailed:
    case HeaderWriteFailed:
        return VEKException::WriteError;
    case ReadFailed:
        return VEKException::ReadError;
    default:
        return VEKException::EncryptionError;
    }
}
