// The positional cipher (cryptAt) and the container-file cipher against plain EVP_aes_128_ctr
// over the same 64 MiB buffer in memory (R). Targets: cryptAt AES128 >= 0.8 R, two-AES
// ciphers >= 0.4 R; container cipher with p passes >= 0.8 R / p. Each figure is measured in
// turns with R, best of several turns each, so that other load on the machine hits both.

#include "vekcipherprops.h"
#include "vekcrypto.h"
#include "vekcryptofile.h"
#include "vekkey.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <openssl/evp.h>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

const qint64 bufferSize = 64 * 1024 * 1024;

double seconds(const std::function<void()> &run)
{
    QElapsedTimer t;
    t.start();
    run();
    return t.nsecsElapsed() / 1e9;
}

double mbps(double s)
{
    return bufferSize / 1048576.0 / s;
}

} // namespace

int main()
{
    QByteArray buffer(int(bufferSize), '\x5a');
    char *data = buffer.data();
    const VEKKey key;
    const char nonce[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    const QByteArray k = key.getKeyBytes(128);
    const unsigned char iv[16] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 32};
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    auto reference = [&] {
        int n = 0;
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ctr(), nullptr, reinterpret_cast<const unsigned char *>(k.constData()), iv);
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(data), &n, reinterpret_cast<unsigned char *>(data),
                          int(bufferSize));
    };
    // Best of 9 turns of (R, subject); returns the subject's MB/s and its ratio to R.
    auto compare = [&](const std::function<void()> &subject) {
        double bestReference = 1e9;
        double bestSubject = 1e9;
        for (int i = 0; i < 9; ++i) {
            bestReference = qMin(bestReference, seconds(reference));
            bestSubject = qMin(bestSubject, seconds(subject));
        }
        return std::make_pair(mbps(bestSubject), bestReference / bestSubject);
    };

    double r = 0;
    for (int i = 0; i < 5; ++i)
        r = qMax(r, mbps(seconds(reference)));
    std::printf("64 MiB in memory; R = EVP_aes_128_ctr: about %.0f MB/s\n\n", r);

    bool allMet = true;
    auto report = [&](const char *what, const QString &cipher, const char *how, std::pair<double, double> result,
                      double target) {
        const bool met = result.second >= target;
        allMet = allMet && met;
        std::printf("%-9s %-8s %-15s %8.0f MB/s  ratio %.2f  target %.2f %s\n", what, qPrintable(cipher), how,
                    result.first, result.second, target, met ? "ok" : "MISSED");
    };
    for (int id = 1; id <= 4; ++id) {
        const double target = id == 1 ? 0.8 : 0.4;
        const QString name = VEKCipherProps(id).getName();
        report("cryptAt", name, "one call",
               compare([&] { VEKCrypto::cryptAt(data, bufferSize, 512, nonce, id, key); }), target);
        report("cryptAt", name, "64 KiB chunks", compare([&] {
                   for (qint64 at = 0; at < bufferSize; at += 65536)
                       VEKCrypto::cryptAt(data + at, qint64(65536), 512 + at, nonce, id, key);
               }),
               target);
    }
    for (int id = 1; id <= 4; ++id) {
        const int passes = VEKCipherProps(id).passes();
        const QByteArray how = QByteArray("p=") + QByteArray::number(passes);
        report("container", VEKCipherProps(id).getName(), how.constData(),
               compare([&] { VEKCryptoFile::cryptContainer(data, bufferSize, 24, nonce, id, key); }), 0.8 / passes);
    }
    EVP_CIPHER_CTX_free(ctx);
    std::printf("\n%s\n", allMet ? "all targets met" : "some targets missed");
    return 0;
}
