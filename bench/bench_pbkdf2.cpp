// PBKDF2-HMAC-SHA256, 100,000 iterations, 128 bytes: the key derivation against one direct
// PKCS5_PBKDF2_HMAC call over the same inputs. Target: ratio at most 1.05.

#include "vekkey.h"

#include <QElapsedTimer>
#include <QString>

#include <openssl/evp.h>

#include <cstdio>

int main()
{
    const QString password = QStringLiteral("benchmark password");
    const QByteArray utf8 = password.toUtf8();
    const QByteArray salt("0123456789abcdef0123456789ABCDEF");
    const int iterations = 100000;
    const int length = 128;

    auto timeDirect = [&] {
        unsigned char out[128];
        QElapsedTimer t;
        t.start();
        PKCS5_PBKDF2_HMAC(utf8.constData(), utf8.size(), reinterpret_cast<const unsigned char *>(salt.constData()),
                          salt.size(), iterations, EVP_sha256(), length, out);
        return t.nsecsElapsed();
    };
    auto timeKey = [&] {
        QElapsedTimer t;
        t.start();
        const VEKKey key(password, iterations, salt, true);
        const qint64 ns = t.nsecsElapsed();
        return key.getKeyBytes(8).isEmpty() ? 0 : ns;
    };

    // Best of several runs in alternating order, so that frequency changes and other load
    // hit both sides alike.
    qint64 direct = -1;
    qint64 ours = -1;
    for (int round = 0; round < 8; ++round) {
        const bool directFirst = round % 2 == 0;
        const qint64 a = directFirst ? timeDirect() : timeKey();
        const qint64 b = directFirst ? timeKey() : timeDirect();
        const qint64 d = directFirst ? a : b;
        const qint64 o = directFirst ? b : a;
        direct = direct < 0 ? d : qMin(direct, d);
        ours = ours < 0 ? o : qMin(ours, o);
    }
    const double ratio = double(ours) / double(direct);
    std::printf("PBKDF2-HMAC-SHA256 %d iterations, %d bytes\n", iterations, length);
    std::printf("  direct PKCS5_PBKDF2_HMAC: %8.1f ms\n", direct / 1e6);
    std::printf("  VEKKey (PBKDF2):          %8.1f ms\n", ours / 1e6);
    std::printf("  ratio: %.3f (target <= 1.05) %s\n", ratio, ratio <= 1.05 ? "ok" : "MISSED");
    return 0;
}
