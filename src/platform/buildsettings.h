#ifndef BUILDSETTINGS_H
#define BUILDSETTINGS_H

#include <QByteArray>
#include <QString>

// Values chosen when the program is built (CMake cache variables), not written in the code.
class BuildSettings
{
public:
    // USB vendor id of the brand's drives, "0x" and four hexadecimal digits.
    static QString brandVendorId();
    // USB product id of the special device, same form.
    static QString specialProductId();
    // DER (SubjectPublicKeyInfo) of the Ed25519 key that signs downloaded code; empty
    // when the build has none, and then nothing downloaded passes the check.
    static QByteArray signingPublicKey();
};

#endif // BUILDSETTINGS_H
