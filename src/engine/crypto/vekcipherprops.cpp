#include "vekcipherprops.h"

#include "veklogger.h"

VEKCipherProps::VEKCipherProps(int id)
{
    switch (id) {
    case AES128:
        name = QStringLiteral("AES128");
        bits = 128;
        break;
    case AES256:
        name = QStringLiteral("AES256");
        bits = 256;
        break;
    case AES512:
        name = QStringLiteral("AES512");
        bits = 512;
        break;
    case AES1024:
        name = QStringLiteral("AES1024");
        bits = 1024;
        break;
    default:
        VEKLOG(VEKLogger::Error) << "unknown cipher" << id;
        break;
    }
}
