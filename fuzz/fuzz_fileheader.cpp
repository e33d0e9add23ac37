// The 512-byte header of data files and headed index files, read from a device and from a
// path, and a data file decrypted whole.
#include "fuzzsupport.h"

#include "filecipher.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekkey.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include <cstdlib>

namespace {

void readHeaders(const QByteArray &input)
{
    const VEKKey &key = FuzzSupport::key();
    QByteArray copy = input;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const int storedId = input.size() > 9 ? quint8(input[9]) : 1;
    for (int expected : {storedId, 1, 0}) {
        char nonce[VEKCrypto::NonceSize];
        QDateTime time;
        QString name;
        const int result = VEKCrypto::readFileHeader(&buffer, nonce, time, name, expected, key);
        if (result == 0 && (buffer.pos() != VEKCrypto::HeaderSize || name.size() > VEKCrypto::MaxNameBytes))
            std::abort();
    }

    const QString path = FuzzSupport::scratchPath(QStringLiteral("header.bin"));
    if (!FuzzSupport::writeFile(path, input))
        std::abort();
    QDateTime time;
    QString name;
    int cipherId = 0;
    const int result = VEKCrypto::readFileHeader(path, time, name, cipherId, key);
    if (result != 0)
        return;

    const QString target = FuzzSupport::scratchPath(QStringLiteral("plain.bin"));
    try {
        if (FileCipher::decryptFile(path, target, cipherId, key) == FileCipher::Ok
            && QFile(target).size() != qMax(0, input.size() - VEKCrypto::HeaderSize))
            std::abort();
    } catch (const VEKException &) {
    }
    QFile::remove(target);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    const QByteArray input = FuzzSupport::bytes(data, size);
    readHeaders(input);
    // The same bytes as the writer's plain fields, so that times and names reach the decoder.
    QByteArray plain = input;
    FuzzSupport::encryptHeaderFields(plain);
    if (plain != input)
        readHeaders(plain);
    return 0;
}
