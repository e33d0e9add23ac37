// config.dat: the settings map of names to variant values.
#include "fuzzsupport.h"

#include "veksettings.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::init();
    const QString path = FuzzSupport::scratchPath(QStringLiteral("config.dat"));
    if (!FuzzSupport::writeFile(path, FuzzSupport::bytes(data, size)))
        std::abort();

    VEKSettings settings;
    settings.setFileName(path);
    const int result = settings.read();
    settings.value(QStringLiteral("MinuteOfTimeOut"), 10).toInt();
    settings.value(QStringLiteral("encryptionMethod"), 1).toInt();
    settings.value(QStringLiteral("passwordhint")).toString();
    if (result != 0) {
        // A damaged file is left alone by a write that changes nothing.
        if (settings.write() != 0 || QFile(path).size() != qint64(size))
            std::abort();
        return 0;
    }

    // What was read writes back and reads again.
    const QString copyPath = FuzzSupport::scratchPath(QStringLiteral("config-copy.dat"));
    settings.setFileName(copyPath);
    settings.setValue(QStringLiteral("fuzz"), 1);
    if (settings.write() != 0)
        std::abort();
    VEKSettings reread;
    reread.setFileName(copyPath);
    if (reread.read() != 0 || reread.value(QStringLiteral("fuzz")).toInt() != 1)
        std::abort();
    return 0;
}
