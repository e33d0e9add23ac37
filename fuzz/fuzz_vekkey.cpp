// vekkey.dat: the key derivation record (version, salt, iteration count).
#include "fuzzsupport.h"

#include "vekkey.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    const QString folder = FuzzSupport::scratchDir();
    if (!FuzzSupport::writeFile(FuzzSupport::scratchPath(QStringLiteral("vekkey.dat")), FuzzSupport::bytes(data, size)))
        std::abort();

    int version = 0;
    QByteArray salt;
    int iterations = 0;
    VEKKey::readVEKKeyMetaData(folder, version, salt, iterations);

    // Only a record that a key can be derived from safely may pass.
    salt.clear();
    iterations = 0;
    if (VEKKey::getVEKKeyMetaData(folder, salt, iterations)
        && (salt.size() != VEKKey::SaltSize || iterations < 1 || iterations > VEKKey::MaxIterations))
        std::abort();
    return 0;
}
