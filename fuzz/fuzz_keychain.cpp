// keychain.dat: the named, wrapped keys of a vault, with and without the version field.
#include "fuzzsupport.h"

#include "vekkey.h"
#include "vekkeychain.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    const QString path = FuzzSupport::scratchPath(QStringLiteral("keychain.dat"));
    if (!FuzzSupport::writeFile(path, FuzzSupport::bytes(data, size)))
        std::abort();

    VEKKeyChain chain(path);
    const int result = chain.read();
    VEKKey master = VEKKey::fromMaterial(QByteArray());
    if (chain.getKey(QString(), &master) == 0) {
        if (master.getKeyBytes(VEKKey::KeySize * 8).size() != VEKKey::KeySize)
            std::abort();
        master.decryptKey(FuzzSupport::key());
    }
    if (result != 0)
        return 0;

    // A chain that was read writes back to bytes that read the same.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!chain.writeTo(&buffer))
        std::abort();
    const QString copyPath = FuzzSupport::scratchPath(QStringLiteral("keychain-copy.dat"));
    if (!FuzzSupport::writeFile(copyPath, buffer.data()))
        std::abort();
    VEKKeyChain reread(copyPath);
    VEKKey back = VEKKey::fromMaterial(QByteArray());
    const bool hadMaster = chain.getKey(QString(), &master) == 0;
    if (reread.count() != chain.count() || reread.getVersion() != chain.getVersion()
        || hadMaster != (reread.getKey(QString(), &back) == 0) || (hadMaster && back != master))
        std::abort();
    return 0;
}
