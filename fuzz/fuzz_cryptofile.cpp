// The container file: its plain block, check value and encrypted payload.
// Input: one control byte, then the file. Control bit 0: the file starts with the 512-byte
// header; bit 1: the rest is plain and this target encrypts it with the fixed key (so the
// check value and the payload decrypt to the fuzzer's bytes); bits 2-4 pick the read size.
#include "fuzzsupport.h"

#include "vekcipherprops.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekkey.h"

#include <QtEndian>

#include <cstdlib>

namespace {

void encryptPlain(QByteArray &file, int headerSize)
{
    if (headerSize > 0)
        FuzzSupport::encryptHeaderFields(file);
    const int start = headerSize + VEKCryptoFile::BlockSize;
    if (file.size() <= start)
        return;
    char *block = file.data() + headerSize;
    const int cipherId = qFromLittleEndian<qint32>(block + 8);
    if (!VEKCipherProps::isValidId(cipherId))
        return;
    VEKCryptoFile::cryptContainer(file.data() + start, file.size() - start, start, block + 12, cipherId,
                                  FuzzSupport::key());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    if (size < 1)
        return 0;
    const int control = data[0];
    const bool headed = control & 1;
    const QByteArray plain = FuzzSupport::bytes(data + 1, size - 1);
    QByteArray file = plain;
    if (control & 2)
        encryptPlain(file, headed ? int(VEKCrypto::HeaderSize) : 0);

    const QString path = FuzzSupport::scratchPath(QStringLiteral("container.bin"));
    if (!FuzzSupport::writeFile(path, file))
        std::abort();

    VEKCryptoFile crypto(path);
    int cipherId = headed && file.size() > 9 ? quint8(file[9]) : 0;
    int version = 0;
    const int result = crypto.open(QIODevice::ReadOnly, cipherId, FuzzSupport::key(), version,
                                   headed ? QStringLiteral("index") : QString());
    if (result != VEKCryptoFile::Ok) {
        if (crypto.isOpen() || crypto.isEncrypting())
            std::abort();
        return 0;
    }
    if (!VEKCipherProps::isValidId(cipherId))
        std::abort();

    // The payload in pieces of an odd size, then once more from an unaligned offset.
    const qint64 payloadStart = crypto.pos();
    const int chunk = 1 + ((control >> 2) & 7) * 5;
    QByteArray payload;
    char piece[64];
    qint64 n = 0;
    while ((n = crypto.read(piece, chunk)) > 0)
        payload.append(piece, int(n));
    if (payload.size() != file.size() - payloadStart)
        std::abort();
    if (payload.size() > 3 && crypto.seek(payloadStart + 3)) {
        const QByteArray tail = crypto.read(payload.size());
        if (tail != payload.mid(3))
            std::abort();
    }
    // What this target encrypted must come back as it was.
    if ((control & 2) && payload != plain.mid(int(payloadStart)))
        std::abort();
    crypto.close();
    if (!headed && VEKCrypto::checkFileKey(path, FuzzSupport::key()) != VEKCryptoFile::Ok)
        std::abort();
    return 0;
}
